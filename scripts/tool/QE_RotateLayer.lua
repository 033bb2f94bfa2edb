-- Rotate Layer: drag around the current layer's origin to turn the layer;
-- its Z rotation is keyed at the current frame. Shift turns in steps of the
-- angle set in the options bar (15 degrees unless changed).

ScriptName = "QE_RotateLayer"

QE_RotateLayer = { step = 15 }

local STEP_FIELD = VANU.MSG_BASE + 1

local function vec(x, y)
	local v = QE.Vector2:new_local()
	v:Set(x, y)
	return v
end

function QE_RotateLayer:Name() return "Rotate Layer" end
function QE_RotateLayer:Version() return "1.0" end
function QE_RotateLayer:UILabel() return "Rotate Layer" end
function QE_RotateLayer:Creator() return "Vanu" end
function QE_RotateLayer:Description()
	return "Drag around the layer's origin to turn the layer (Shift: in steps)"
end

function QE_RotateLayer:LoadPrefs(prefs)
	self.step = prefs:GetFloat(ToolUtil.PrefKey("QE_RotateLayer", "step"), 15)
end

function QE_RotateLayer:SavePrefs(prefs)
	prefs:SetFloat(ToolUtil.PrefKey("QE_RotateLayer", "step"), self.step)
end

function QE_RotateLayer:DoLayout(si, layout)
	layout:AddChild(QE.GUI.StaticText("Shift steps (degrees):"))
	self.stepField = QE.GUI.TextControl(48, "", STEP_FIELD, QE.GUI.FIELD_UFLOAT)
	layout:AddChild(self.stepField)
end

function QE_RotateLayer:UpdateWidgets(si)
	if self.stepField ~= nil then self.stepField:SetValue(self.step) end
end

function QE_RotateLayer:HandleMessage(si, view, msg)
	if msg == STEP_FIELD and self.stepField ~= nil then
		local step = self.stepField:FloatValue()
		if step > 0 and step <= 180 then self.step = step end
	end
end

function QE_RotateLayer:IsEnabled(si)
	return si.layer ~= nil
end

function QE_RotateLayer:OnMouseDown(si, event)
	self.start = nil
	local layer = si.layer
	local view = event.view or si.view
	if layer == nil or view == nil then return end
	ToolUtil.BeginEdit(self)
	self.frame = si.frame
	self.start = layer.fRotationZ.value
	-- The origin and the layer's handedness as the view shows them.
	local m = QE.Matrix:new_local()
	layer:GetFullTransform(si.frame, m, si.document)
	local o = layer:Origin()
	local c = QE.Vector3:new_local()
	c:Set(o.x, o.y, 0)
	m:Transform(c)
	local x = QE.Vector3:new_local()
	x:Set(o.x + 0.01, o.y, 0)
	m:Transform(x)
	local y = QE.Vector3:new_local()
	y:Set(o.x, o.y + 0.01, 0)
	m:Transform(y)
	local cross = (x.x - c.x) * (y.y - c.y) - (x.y - c.y) * (y.x - c.x)
	self.sign = 1
	if cross < 0 then self.sign = -1 end
	self.centre = vec(c.x, c.y)
	self.plain = QE.Matrix:new_local()
	self.turn = ToolUtil.StartTurn(self:AngleAt(view, event.pt))
end

function QE_RotateLayer:AngleAt(view, pt)
	local w = view:Point2Vec(pt, self.plain)
	return math.atan2(w.y - self.centre.y, w.x - self.centre.x)
end

function QE_RotateLayer:OnMouseMoved(si, event)
	if self.start ~= nil then self:Turn(si, event) end
end

function QE_RotateLayer:OnMouseUp(si, event)
	if self.start == nil then return end
	self:Turn(si, event)
	self.start = nil
end

function QE_RotateLayer:Turn(si, event)
	local view = event.view or si.view
	if si.frame ~= self.frame or view == nil then
		self.start = nil
		return
	end
	if not ToolUtil.HasTravelled(self, event) then return end
	local turn = ToolUtil.AddTurn(self.turn, self:AngleAt(view, event.pt))
	if event.shiftKey then
		local step = self.step * math.pi / 180
		turn = math.floor(turn / step + 0.5) * step
	end
	ToolUtil.PrepareEdit(self, si)
	si.layer.fRotationZ:SetValue(si.frame, self.start + self.sign * turn)
	si.layer:UpdateCurFrame()
	si:NewKeyframe(ToolUtil.CH_LAYER_ROTATION_Z)
	VANU.Redraw()
end

-- Translate Layer: drag to move the current layer; the spot under the
-- pointer follows it. The layer's translation is keyed at the current frame.
-- Shift keeps the move horizontal or vertical.

ScriptName = "QE_TranslateLayer"

QE_TranslateLayer = {}

local function vec(x, y)
	local v = QE.Vector2:new_local()
	v:Set(x, y)
	return v
end

-- Where the layer's own point lands in the view when its translation at the
-- current frame is (tx, ty) and its depth stays.
local function landing(si, own, tx, ty)
	local layer = si.layer
	local t = layer.fTranslation.value
	local keepX, keepY = t.x, t.y
	t.x = tx
	t.y = ty
	local m = QE.Matrix:new_local()
	layer:GetFullTransform(si.frame, m, si.document)
	t.x = keepX
	t.y = keepY
	local p = QE.Vector3:new_local()
	p:Set(own.x, own.y, 0)
	m:Transform(p)
	return vec(p.x, p.y)
end

function QE_TranslateLayer:Name() return "Translate Layer" end
function QE_TranslateLayer:Version() return "1.0" end
function QE_TranslateLayer:UILabel() return "Translate Layer" end
function QE_TranslateLayer:Creator() return "Vanu" end
function QE_TranslateLayer:Description()
	return "Drag to move the current layer (Shift: straight)"
end

function QE_TranslateLayer:IsEnabled(si)
	return si.layer ~= nil
end

function QE_TranslateLayer:OnMouseDown(si, event)
	self.start = nil
	local layer = si.layer
	local view = event.view or si.view
	if layer == nil or view == nil then return end
	ToolUtil.BeginEdit(self)
	local t = layer.fTranslation.value
	self.start = QE.Vector3:new_local()
	self.start:Set(t.x, t.y, t.z)
	self.frame = si.frame
	self.plain = QE.Matrix:new_local()
	self.press = view:Point2Vec(event.pt, self.plain)
	-- How the view moves per unit of translation, near the grabbed spot;
	-- its inverse turns the pointer's travel into translation.
	local own = vec(event.vec.x, event.vec.y)
	local o = landing(si, own, t.x, t.y)
	local ex = landing(si, own, t.x + 0.01, t.y)
	local ey = landing(si, own, t.x, t.y + 0.01)
	local a, b = (ex.x - o.x) / 0.01, (ey.x - o.x) / 0.01
	local c, d = (ex.y - o.y) / 0.01, (ey.y - o.y) / 0.01
	local det = a * d - b * c
	if math.abs(det) < 1e-12 then
		self.start = nil
		return
	end
	self.inverse = { d / det, -b / det, -c / det, a / det }
end

function QE_TranslateLayer:OnMouseMoved(si, event)
	if self.start ~= nil then self:Move(si, event) end
end

function QE_TranslateLayer:OnMouseUp(si, event)
	if self.start == nil then return end
	self:Move(si, event)
	self.start = nil
end

function QE_TranslateLayer:Move(si, event)
	local view = event.view or si.view
	if si.frame ~= self.frame or view == nil then
		self.start = nil
		return
	end
	if not ToolUtil.HasTravelled(self, event) then return end
	local now = view:Point2Vec(event.pt, self.plain)
	local dx, dy = now.x - self.press.x, now.y - self.press.y
	local k = self.inverse
	local tx, ty = k[1] * dx + k[2] * dy, k[3] * dx + k[4] * dy
	if event.shiftKey then
		if math.abs(tx) > math.abs(ty) then ty = 0 else tx = 0 end
	end
	local t = QE.Vector3:new_local()
	t:Set(self.start.x + tx, self.start.y + ty, self.start.z)
	ToolUtil.PrepareEdit(self, si)
	si.layer.fTranslation:SetValue(si.frame, t)
	si.layer:UpdateCurFrame()
	si:NewKeyframe(ToolUtil.CH_LAYER_TRANSLATION)
	VANU.Redraw()
end

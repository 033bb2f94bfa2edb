-- Translate Points: dragging moves the selected points and keys them at the
-- current frame. A press on a point that is not selected selects it first
-- (Shift adds it to the selection). Shift while dragging keeps the move
-- horizontal or vertical. One point dropped on another is welded to it
-- while "Auto-weld" is on; Space welds the one selected point to the
-- nearest other point. Delete or Backspace deletes the selected points.

ScriptName = "QE_TranslatePoints"
QE_TranslatePoints = {}

QE_TranslatePoints.autoWeld = true
QE_TranslatePoints.MSG_AUTOWELD = VANU.MSG_BASE + 1

function QE_TranslatePoints:Name() return "Translate Points" end
function QE_TranslatePoints:Version() return "1.0" end
function QE_TranslatePoints:Description()
	return "Drag to move the selected points (Shift keeps the move straight, Space welds)"
end
function QE_TranslatePoints:Creator() return "Vanu" end
function QE_TranslatePoints:UILabel() return "Translate Points" end

function QE_TranslatePoints:LoadPrefs(prefs)
	self.autoWeld = prefs:GetBool(ToolUtil.PrefKey("QE_TranslatePoints", "AutoWeld"), true)
end

function QE_TranslatePoints:SavePrefs(prefs)
	prefs:SetBool(ToolUtil.PrefKey("QE_TranslatePoints", "AutoWeld"), self.autoWeld)
end

function QE_TranslatePoints:IsEnabled(si)
	return ToolUtil.IsVectorLayer(si)
end

function QE_TranslatePoints:OnMouseDown(si, event)
	self.dragging = false
	self.moved = false
	local mesh = si:Mesh()
	if mesh == nil then return end
	local hit = ToolUtil.PickPoint(event)
	if hit >= 0 and not mesh:Point(hit).fSelected then
		ToolUtil.ClickSelect(mesh, hit, event.shiftKey)
		si:UpdateSelectedChannels()
	end
	if ToolUtil.CountSelectedPoints(mesh) == 0 then
		ToolUtil.Redraw(event)
		return
	end
	ToolUtil.BeginEdit(self)
	mesh:PrepMovePoints()
	self.startPos = ToolUtil.EventVec(si, event)
	self.dragging = true
	ToolUtil.Redraw(event)
end

function QE_TranslatePoints:MoveTo(si, event, mesh)
	local pos = ToolUtil.EventVec(si, event)
	local dx = pos.x - self.startPos.x
	local dy = pos.y - self.startPos.y
	if event.shiftKey then
		if math.abs(dx) > math.abs(dy) then dy = 0 else dx = 0 end
	end
	if not self.moved and dx == 0 and dy == 0 then return end
	ToolUtil.PrepareEdit(self, si)
	self.moved = true
	mesh:TranslatePoints(ToolUtil.Vector(dx, dy))
	ToolUtil.KeySelectedPoints(si)
end

function QE_TranslatePoints:OnMouseMoved(si, event)
	local mesh = si:Mesh()
	if not self.dragging or mesh == nil then return end
	self:MoveTo(si, event, mesh)
	ToolUtil.Redraw(event)
end

function QE_TranslatePoints:OnMouseUp(si, event)
	local mesh = si:Mesh()
	if not self.dragging or mesh == nil then return end
	self:MoveTo(si, event, mesh)
	self.dragging = false
	if not self.moved then return end
	local list, count = ToolUtil.SelectedPoints(mesh)
	if count == 1 then
		ToolUtil.WeldOnRelease(self, si, event, mesh, list[1])
	end
	ToolUtil.FinishEdit(si, ToolUtil.CH_POINT_MOTION)
end

function QE_TranslatePoints:OnKeyDown(si, event)
	if ToolUtil.DeleteSelectedPoints(si, event) then
		self.dragging = false
		return
	end
	ToolUtil.WeldOnSpace(self, si, event)
end

function QE_TranslatePoints:DoLayout(si, layout)
	ToolUtil.AutoWeldLayout(self, layout)
end

function QE_TranslatePoints:UpdateWidgets(si)
	ToolUtil.AutoWeldUpdate(self)
end

function QE_TranslatePoints:HandleMessage(si, view, msg)
	ToolUtil.AutoWeldMessage(self, msg)
end

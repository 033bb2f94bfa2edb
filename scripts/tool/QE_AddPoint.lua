-- Add Point: a press on empty canvas starts a new curve, on a curve's end
-- point extends it, on an inner point or a segment inserts a point into the
-- curve; dragging places the new point. A point dropped on another point is
-- welded to it while "Auto-weld" is on (a new curve dropped on an inner
-- point branches from it); Space welds the selected point to the nearest one.
-- Delete or Backspace deletes the selected points.

ScriptName = "QE_AddPoint"
QE_AddPoint = {}

QE_AddPoint.autoWeld = true
QE_AddPoint.MSG_AUTOWELD = VANU.MSG_BASE + 1

function QE_AddPoint:Name() return "Add Point" end
function QE_AddPoint:Version() return "1.0" end
function QE_AddPoint:Description()
	return "Click or drag to add points (Space to weld the new point to the nearest one)"
end
function QE_AddPoint:Creator() return "Vanu" end
function QE_AddPoint:UILabel() return "Add Point" end

function QE_AddPoint:LoadPrefs(prefs)
	self.autoWeld = prefs:GetBool(ToolUtil.PrefKey("QE_AddPoint", "AutoWeld"), true)
end

function QE_AddPoint:SavePrefs(prefs)
	prefs:SetBool(ToolUtil.PrefKey("QE_AddPoint", "AutoWeld"), self.autoWeld)
end

function QE_AddPoint:IsEnabled(si)
	return ToolUtil.IsVectorLayer(si)
end

function QE_AddPoint:OnMouseDown(si, event)
	self.moving = nil
	local mesh = si:Mesh()
	if mesh == nil then return end
	ToolUtil.BeginEdit(self)
	local pos = ToolUtil.EventVec(si, event)
	local hit = ToolUtil.PickPoint(event)
	local curve, segment = -1, -1
	if hit < 0 then
		curve, segment = ToolUtil.PickEdge(event)
	end
	ToolUtil.PrepareEdit(self, si)
	mesh:SelectNone()
	if hit >= 0 then
		mesh:AddPoint(pos, hit, si.frame)
	elseif curve >= 0 then
		mesh:AddPoint(pos, curve, segment, si.frame)
	else
		mesh:AddPoint(pos, -1, si.frame)
	end
	self.moving = mesh:CountPoints() - 1
	self.startPos = ToolUtil.Copy(mesh:Point(self.moving).fPos)
	mesh:PrepMovePoints()
	ToolUtil.KeySelectedPoints(si)
	ToolUtil.Redraw(event)
end

function QE_AddPoint:MoveTo(si, event, mesh)
	local pos = ToolUtil.EventVec(si, event)
	mesh:TranslatePoints(ToolUtil.Vector(pos.x - self.startPos.x, pos.y - self.startPos.y))
	ToolUtil.KeySelectedPoints(si)
end

function QE_AddPoint:OnMouseMoved(si, event)
	local mesh = si:Mesh()
	if self.moving == nil or mesh == nil then return end
	self:MoveTo(si, event, mesh)
	ToolUtil.Redraw(event)
end

function QE_AddPoint:OnMouseUp(si, event)
	local mesh = si:Mesh()
	if self.moving == nil or mesh == nil then return end
	self:MoveTo(si, event, mesh)
	ToolUtil.WeldOnRelease(self, si, event, mesh, self.moving)
	self.moving = nil
	ToolUtil.FinishEdit(si, ToolUtil.CH_POINT_MOTION)
end

function QE_AddPoint:OnKeyDown(si, event)
	if ToolUtil.DeleteSelectedPoints(si, event) then
		self.moving = nil
		return
	end
	ToolUtil.WeldOnSpace(self, si, event)
end

function QE_AddPoint:DoLayout(si, layout)
	ToolUtil.AutoWeldLayout(self, layout)
end

function QE_AddPoint:UpdateWidgets(si)
	ToolUtil.AutoWeldUpdate(self)
end

function QE_AddPoint:HandleMessage(si, view, msg)
	ToolUtil.AutoWeldMessage(self, msg)
end

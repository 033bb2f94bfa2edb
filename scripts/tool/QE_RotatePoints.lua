-- Rotate Points: dragging round the centre of the selected points turns them
-- about it, keyed at the current frame; Shift turns in steps of 15 degrees.
-- Delete or Backspace deletes the selected points.

ScriptName = "QE_RotatePoints"
QE_RotatePoints = {}

QE_RotatePoints.STEP = math.pi / 12

function QE_RotatePoints:Name() return "Rotate Points" end
function QE_RotatePoints:Version() return "1.0" end
function QE_RotatePoints:Description()
	return "Drag round the selected points to turn them (Shift turns in 15 degree steps)"
end
function QE_RotatePoints:Creator() return "Vanu" end
function QE_RotatePoints:UILabel() return "Rotate Points" end

function QE_RotatePoints:IsEnabled(si)
	return ToolUtil.IsVectorLayer(si)
end

function QE_RotatePoints:OnMouseDown(si, event)
	self.dragging = false
	self.moved = false
	local mesh = si:Mesh()
	if mesh == nil or ToolUtil.CountSelectedPoints(mesh) == 0 then return end
	ToolUtil.BeginEdit(self)
	mesh:PrepMovePoints()
	self.centre = mesh:SelectedCenter()
	self.startAngle = ToolUtil.Angle(self.centre, event.vec)
	self.dragging = true
end

function QE_RotatePoints:RotateTo(si, event, mesh)
	local angle = ToolUtil.WrapAngle(ToolUtil.Angle(self.centre, event.vec) - self.startAngle)
	if event.shiftKey then
		angle = math.floor(angle / self.STEP + 0.5) * self.STEP
	end
	if not self.moved and angle == 0 then return end
	ToolUtil.PrepareEdit(self, si)
	self.moved = true
	mesh:RotatePoints(angle, self.centre)
	ToolUtil.KeySelectedPoints(si)
end

function QE_RotatePoints:OnMouseMoved(si, event)
	local mesh = si:Mesh()
	if not self.dragging or mesh == nil then return end
	self:RotateTo(si, event, mesh)
	ToolUtil.Redraw(event)
end

function QE_RotatePoints:OnMouseUp(si, event)
	local mesh = si:Mesh()
	if not self.dragging or mesh == nil then return end
	self:RotateTo(si, event, mesh)
	self.dragging = false
	if self.moved then
		ToolUtil.FinishEdit(si, ToolUtil.CH_POINT_MOTION)
	end
end

function QE_RotatePoints:OnKeyDown(si, event)
	if ToolUtil.DeleteSelectedPoints(si, event) then self.dragging = false end
end

-- Scale Points: dragging away from or towards the centre of the selected
-- points scales them about that centre, keyed at the current frame; with
-- Shift the horizontal and vertical factors follow the pointer separately.
-- Delete or Backspace deletes the selected points.

ScriptName = "QE_ScalePoints"
QE_ScalePoints = {}

function QE_ScalePoints:Name() return "Scale Points" end
function QE_ScalePoints:Version() return "1.0" end
function QE_ScalePoints:Description()
	return "Drag to scale the selected points about their centre (Shift scales each axis on its own)"
end
function QE_ScalePoints:Creator() return "Vanu" end
function QE_ScalePoints:UILabel() return "Scale Points" end

function QE_ScalePoints:IsEnabled(si)
	return ToolUtil.IsVectorLayer(si)
end

function QE_ScalePoints:OnMouseDown(si, event)
	self.dragging = false
	self.moved = false
	local mesh = si:Mesh()
	if mesh == nil or ToolUtil.CountSelectedPoints(mesh) == 0 then return end
	ToolUtil.BeginEdit(self)
	mesh:PrepMovePoints()
	self.centre = mesh:SelectedCenter()
	self.start = ToolUtil.Copy(event.vec)
	self.dragging = true
end

-- The factor that takes the distance from the centre at the press to the
-- one now; 1 when the press was on the centre.
local function factor(from, to)
	if math.abs(from) < 1e-6 then return 1 end
	return to / from
end

function QE_ScalePoints:ScaleTo(si, event, mesh)
	local sx, sy
	if event.shiftKey then
		sx = factor(self.start.x - self.centre.x, event.vec.x - self.centre.x)
		sy = factor(self.start.y - self.centre.y, event.vec.y - self.centre.y)
	else
		sx = factor(ToolUtil.Distance(self.start, self.centre),
			ToolUtil.Distance(event.vec, self.centre))
		sy = sx
	end
	if not self.moved and sx == 1 and sy == 1 then return end
	ToolUtil.PrepareEdit(self, si)
	self.moved = true
	mesh:ScalePoints(sx, sy, self.centre)
	ToolUtil.KeySelectedPoints(si)
end

function QE_ScalePoints:OnMouseMoved(si, event)
	local mesh = si:Mesh()
	if not self.dragging or mesh == nil then return end
	self:ScaleTo(si, event, mesh)
	ToolUtil.Redraw(event)
end

function QE_ScalePoints:OnMouseUp(si, event)
	local mesh = si:Mesh()
	if not self.dragging or mesh == nil then return end
	self:ScaleTo(si, event, mesh)
	self.dragging = false
	if self.moved then
		ToolUtil.FinishEdit(si, ToolUtil.CH_POINT_MOTION)
	end
end

function QE_ScalePoints:OnKeyDown(si, event)
	if ToolUtil.DeleteSelectedPoints(si, event) then self.dragging = false end
end

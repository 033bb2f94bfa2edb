-- A drag in the editing view moves the selected points of the current vector
-- layer with the mouse and keys them at the current frame once the button
-- comes up; a click that does not move keys nothing.
ScriptName = "DragPoints"
DragPoints = {}

function DragPoints:UILabel() return "Drag Points" end
function DragPoints:Description() return "Drag to key the selected points" end

function DragPoints:OnMouseDown(si, event)
	self.moved = false
	local mesh = si:Mesh()
	if mesh ~= nil then mesh:PrepMovePoints() end
end

function DragPoints:OnMouseMoved(si, event)
	if event.pt.x ~= event.startPt.x or event.pt.y ~= event.startPt.y then
		self.moved = true
	end
	local mesh = si:Mesh()
	if self.moved and mesh ~= nil then
		local offset = QE.Vector2:new_local()
		offset:Set(event.vec.x - event.startVec.x, event.vec.y - event.startVec.y)
		mesh:TranslatePoints(offset)
	end
end

function DragPoints:OnMouseUp(si, event)
	if self.moved and si:CountSelectedPoints() > 0 then
		si:AddPointKeyframe(si.frame)
		si:UpdateUI()
		VANU.Redraw()
	end
	self.moved = false
end

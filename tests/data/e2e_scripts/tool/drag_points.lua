-- A drag in the editing view keys the selected points of the current vector
-- layer at the current frame once the button comes up; a click that does not
-- move keys nothing.
ScriptName = "DragPoints"
DragPoints = {}

function DragPoints:UILabel() return "Drag Points" end
function DragPoints:Description() return "Drag to key the selected points" end

function DragPoints:OnMouseDown(si, event)
	self.moved = false
end

function DragPoints:OnMouseMoved(si, event)
	if event.pt.x ~= event.startPt.x or event.pt.y ~= event.startPt.y then
		self.moved = true
	end
end

function DragPoints:OnMouseUp(si, event)
	if self.moved and si:CountSelectedPoints() > 0 then
		si:AddPointKeyframe(si.frame)
		si:UpdateUI()
	end
	self.moved = false
end

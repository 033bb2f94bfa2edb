-- A drag tool for the threads test: every entry point counts its calls, and
-- a drag moves the document through frames 100 to 103 (running its layer
-- scripts) and keys the selected points there.
ScriptName = "ThreadsDrag"
ThreadsDrag = {}
tool_calls = {down = 0, moved = 0, up = 0, draw = 0}

function ThreadsDrag:OnMouseDown(si, event)
	tool_calls.down = tool_calls.down + 1
	drag_points = si:CountSelectedPoints()
end

function ThreadsDrag:OnMouseMoved(si, event)
	tool_calls.moved = tool_calls.moved + 1
	si:SetCurFrame(100 + event.pt.x % 4)
	si:AddPointKeyframe(si.frame)
end

function ThreadsDrag:OnMouseUp(si, event)
	tool_calls.up = tool_calls.up + 1
end

function ThreadsDrag:DrawMe(si, view)
	tool_calls.draw = tool_calls.draw + 1
	drawn_shapes = si:CountShapes()
end

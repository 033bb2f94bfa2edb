-- A tool whose table has only OnMouseDown.
ScriptName = "OnlyMouseDown"
OnlyMouseDown = {}
function OnlyMouseDown:OnMouseDown(si, event)
	table.insert(trace, "down " .. event.pt.x .. "," .. event.pt.y)
end

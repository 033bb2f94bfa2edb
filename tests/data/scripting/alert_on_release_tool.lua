-- A tool that asks a question when the button is released; every entry
-- point is logged, so a test sees what reached the tool while it asked.
ScriptName = "AlertOnRelease"
AlertOnRelease = {}
tool_log = {}

function AlertOnRelease:OnMouseDown(si, event)
	table.insert(tool_log, "down")
end

function AlertOnRelease:OnMouseMoved(si, event)
	table.insert(tool_log, "moved")
end

function AlertOnRelease:OnMouseUp(si, event)
	table.insert(tool_log, "up")
	local answer = QE.GUI.Alert(QE.GUI.ALERT_QUESTION, "Keep the change?", nil, nil, "Keep",
		"Undo")
	table.insert(tool_log, "answered " .. answer)
end

-- A tool of the Tools window fixture. It is enabled unless the test has put
-- its file name into the global table Disabled.
ScriptName = "ToolWndPan"
ToolWndPan = {}

function ToolWndPan:UILabel()
	return "Pan"
end

function ToolWndPan:IsEnabled(si)
	return not (Disabled ~= nil and Disabled["pan"])
end

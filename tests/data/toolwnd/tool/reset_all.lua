-- A tool of the Tools window fixture. It is enabled unless the test has put
-- its file name into the global table Disabled.
ScriptName = "ToolWndResetAll"
ToolWndResetAll = {}

function ToolWndResetAll:UILabel()
	return "Reset All"
end

function ToolWndResetAll:IsEnabled(si)
	return not (Disabled ~= nil and Disabled["reset_all"])
end

-- A tool of the Tools window fixture. It is enabled unless the test has put
-- its file name into the global table Disabled.
ScriptName = "ToolWndSelectPoints"
ToolWndSelectPoints = {}

function ToolWndSelectPoints:UILabel()
	return "Select Points"
end

function ToolWndSelectPoints:IsEnabled(si)
	return not (Disabled ~= nil and Disabled["select_points"])
end

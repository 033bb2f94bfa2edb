-- A tool of the Tools window fixture. It is enabled unless the test has put
-- its file name into the global table Disabled.
ScriptName = "ToolWndZoom"
ToolWndZoom = {}

function ToolWndZoom:UILabel()
	return "Zoom"
end

function ToolWndZoom:IsEnabled(si)
	return not (Disabled ~= nil and Disabled["zoom"])
end

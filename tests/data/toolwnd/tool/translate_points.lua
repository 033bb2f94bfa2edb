-- A tool of the Tools window fixture. It is enabled unless the test has put
-- its file name into the global table Disabled.
ScriptName = "ToolWndTranslatePoints"
ToolWndTranslatePoints = {}

function ToolWndTranslatePoints:UILabel()
	return "Translate Points"
end

function ToolWndTranslatePoints:IsEnabled(si)
	return not (Disabled ~= nil and Disabled["translate_points"])
end

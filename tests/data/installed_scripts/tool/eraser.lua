-- A script of the Installed Scripts fixture: it only describes itself.
ScriptName = "ListedEraser"
ListedEraser = {}

function ListedEraser:Name() return "Eraser" end
function ListedEraser:Version() return "0.9" end
function ListedEraser:Creator() return "Ada Brush" end
function ListedEraser:Description() return "Removes the points under the pointer." end
function ListedEraser:UILabel() return "Eraser" end

-- A script of the Installed Scripts fixture: it only describes itself.
ScriptName = "ListedShine"
ListedShine = {}

function ListedShine:Name() return "Shine" end
function ListedShine:Version() return "1.1" end
function ListedShine:Creator() return "Dee Light" end
function ListedShine:Description() return "Makes the selected shapes shine." end
function ListedShine:UILabel() return "Shine" end

-- A script of the Installed Scripts fixture: it only describes itself.
ScriptName = "ListedTidy"
ListedTidy = {}

function ListedTidy:Name() return "Tidy Points" end
function ListedTidy:Version() return "3.0" end
function ListedTidy:Creator() return "Eve Order" end
function ListedTidy:Description() return "Moves the selected points onto the grid." end
function ListedTidy:UILabel() return "Tidy Points" end

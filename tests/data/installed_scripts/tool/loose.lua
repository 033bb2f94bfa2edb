-- A script of the Installed Scripts fixture: it only describes itself.
ScriptName = "ListedLoose"
ListedLoose = {}

function ListedLoose:Name() return "Loose Tool" end
function ListedLoose:Version() return "0.1" end
function ListedLoose:Creator() return "Nobody" end
function ListedLoose:Description() return "A tool that the toolbox list does not name." end
function ListedLoose:UILabel() return "Loose Tool" end

-- A script of the Installed Scripts fixture: it only describes itself.
ScriptName = "ListedGlow"
ListedGlow = {}

function ListedGlow:Name() return "Glow" end
function ListedGlow:Version() return "1.0" end
function ListedGlow:Creator() return "Dee Light" end
function ListedGlow:Description() return "Adds a soft glow to the current layer." end
function ListedGlow:UILabel() return "Glow" end

-- A script of the Installed Scripts fixture: it only describes itself.
ScriptName = "ListedPencil"
ListedPencil = {}

function ListedPencil:Name() return "Pencil" end
function ListedPencil:Version() return "1.2" end
function ListedPencil:Creator() return "Ada Brush" end
function ListedPencil:Description() return "Draws a freehand line through the points you drag over." end
function ListedPencil:UILabel() return "Pencil" end

-- A script of the Installed Scripts fixture: it only describes itself.
ScriptName = "ListedBucket"
ListedBucket = {}

function ListedBucket:Name() return "Paint Bucket" end
function ListedBucket:Version() return "2.0" end
function ListedBucket:Creator() return "Cole Fill" end
function ListedBucket:Description() return "Fills the shape under the pointer with the current style." end
function ListedBucket:UILabel() return "Paint Bucket" end

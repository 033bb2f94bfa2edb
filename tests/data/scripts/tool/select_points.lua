ScriptName = "SelectPoints"
SelectPoints = {}
function SelectPoints:UILabel() return "Select Points" end
function SelectPoints:Description() return "Click to select points" end

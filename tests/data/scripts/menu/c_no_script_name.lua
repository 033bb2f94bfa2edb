-- Sets no ScriptName: the name of the file before it must not be taken.
NoName = {}
function NoName:UILabel() return "Should not appear" end

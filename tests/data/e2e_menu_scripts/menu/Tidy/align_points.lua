-- A menu script of the "Tidy" submenu; it does nothing when run.
ScriptName = "AlignPoints"
AlignPoints = {}

function AlignPoints:UILabel() return "Align Points" end

function AlignPoints:Run(si)
end

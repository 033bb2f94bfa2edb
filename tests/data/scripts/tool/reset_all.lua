ScriptName = "ResetAll"
ResetAll = {}
function ResetAll:UILabel() return "Reset All" end
function ResetAll:Run(si) table.insert(trace, "ResetAll Run") end

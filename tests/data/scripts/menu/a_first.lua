ScriptName = "MenuFirst"
MenuFirst = {}
function MenuFirst:Name() return 42 end
function MenuFirst:Version() return "1.0" end
function MenuFirst:UILabel() return "First Item" end
function MenuFirst:IsEnabled(si) return nil end
function MenuFirst:Run(si) table.insert(trace, "MenuFirst Run") end

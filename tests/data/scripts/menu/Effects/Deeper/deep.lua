ScriptName = "TooDeep"
TooDeep = {}

ScriptName = "Broken"
Broken = {

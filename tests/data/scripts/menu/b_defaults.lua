-- Declares only its table: every text keeps its default.
ScriptName = "MenuDefaults"
MenuDefaults = {}

ScriptName = "TranslatePoints"
TranslatePoints = {}

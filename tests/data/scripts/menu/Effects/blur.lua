ScriptName = "EffectBlur"
EffectBlur = {}
function EffectBlur:UILabel() return "Blur" end

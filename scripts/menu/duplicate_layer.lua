-- Duplicate Layer: puts a copy of the current layer, with everything in it,
-- right after it and makes the copy current. The copy's name counts on from
-- the original's ("Layer 3" gives "Layer 4", "Arm" gives "Arm 2").

ScriptName = "QE_DuplicateLayer"

QE_DuplicateLayer = {}

function QE_DuplicateLayer:Name() return "Duplicate Layer" end
function QE_DuplicateLayer:Version() return "1.0" end
function QE_DuplicateLayer:UILabel() return "Duplicate Layer" end
function QE_DuplicateLayer:Creator() return "Vanu" end
function QE_DuplicateLayer:Description()
	return "Copies the current layer and makes the copy current"
end

function QE_DuplicateLayer:IsEnabled(si)
	return si.layer ~= nil
end

function QE_DuplicateLayer:Run(si)
	if si.layer ~= nil then si:DuplicateLayer(si.layer) end
end

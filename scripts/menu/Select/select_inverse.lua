-- Select Inverse: selects the points (or bones) that are not selected and
-- deselects the others.

ScriptName = "QE_SelectInverse"

QE_SelectInverse = {}

function QE_SelectInverse:Name() return "Select Inverse" end
function QE_SelectInverse:Version() return "1.0" end
function QE_SelectInverse:UILabel() return "Select Inverse" end
function QE_SelectInverse:Creator() return "Vanu" end
function QE_SelectInverse:Description() return "Selects the points (or bones) that are not selected and deselects the others" end

function QE_SelectInverse:IsEnabled(si)
	return si:Mesh() ~= nil or si:Skeleton() ~= nil
end

function QE_SelectInverse:Run(si)
	local mesh = si:Mesh()
	if mesh ~= nil then
		mesh:SelectInverse()
		return
	end
	local skel = si:Skeleton()
	if skel ~= nil then skel:SelectInverse() end
end

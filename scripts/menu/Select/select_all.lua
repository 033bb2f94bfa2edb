-- Select All: selects every point of the current vector layer, or every bone
-- of the current bone layer.

ScriptName = "QE_SelectAll"

QE_SelectAll = {}

function QE_SelectAll:Name() return "Select All" end
function QE_SelectAll:Version() return "1.0" end
function QE_SelectAll:UILabel() return "Select All" end
function QE_SelectAll:Creator() return "Vanu" end
function QE_SelectAll:Description() return "Selects every point of the current vector layer, or every bone of the current bone layer" end

function QE_SelectAll:IsEnabled(si)
	return si:Mesh() ~= nil or si:Skeleton() ~= nil
end

function QE_SelectAll:Run(si)
	local mesh = si:Mesh()
	if mesh ~= nil then
		mesh:SelectAll()
		return
	end
	local skel = si:Skeleton()
	if skel ~= nil then skel:SelectAll() end
end

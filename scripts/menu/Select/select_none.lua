-- Select None: deselects every point and shape of the current vector layer,
-- or every bone of the current bone layer.

ScriptName = "QE_SelectNone"

QE_SelectNone = {}

function QE_SelectNone:Name() return "Select None" end
function QE_SelectNone:Version() return "1.0" end
function QE_SelectNone:UILabel() return "Select None" end
function QE_SelectNone:Creator() return "Vanu" end
function QE_SelectNone:Description() return "Deselects every point and shape of the current vector layer, or every bone of the current bone layer" end

function QE_SelectNone:IsEnabled(si)
	return si:Mesh() ~= nil or si:Skeleton() ~= nil
end

function QE_SelectNone:Run(si)
	local mesh = si:Mesh()
	if mesh ~= nil then
		mesh:SelectNone()
		return
	end
	local skel = si:Skeleton()
	if skel ~= nil then skel:SelectNone() end
end

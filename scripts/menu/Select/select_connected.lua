-- Select Connected: adds every point joined by curves to a selected point, or
-- every bone in the tree of a selected bone.

ScriptName = "QE_SelectConnected"

QE_SelectConnected = {}

function QE_SelectConnected:Name() return "Select Connected" end
function QE_SelectConnected:Version() return "1.0" end
function QE_SelectConnected:UILabel() return "Select Connected" end
function QE_SelectConnected:Creator() return "Vanu" end
function QE_SelectConnected:Description() return "Adds every point joined by curves to a selected point, or every bone in the tree of a selected bone" end

function QE_SelectConnected:IsEnabled(si)
	return si:Mesh() ~= nil or si:Skeleton() ~= nil
end

function QE_SelectConnected:Run(si)
	local mesh = si:Mesh()
	if mesh ~= nil then
		mesh:SelectConnected()
		return
	end
	local skel = si:Skeleton()
	if skel ~= nil then skel:SelectConnected() end
end

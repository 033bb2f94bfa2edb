-- The interface's layer is cleared when that layer is destroyed.
ScriptName = "DeletedLayer"
DeletedLayer = {}
function DeletedLayer:Run(si)
	local loose = VANU.VanuLayer:new()
	si.layer = loose
	loose:delete()
	print("layer after delete: " .. tostring(si.layer))
	print("mesh after delete: " .. tostring(si:Mesh()))
end

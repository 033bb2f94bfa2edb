-- A layer that no document holds cannot become the current layer, so deleting
-- it afterwards leaves nothing dangling.
ScriptName = "UnplacedCurrent"
UnplacedCurrent = {}
function UnplacedCurrent:Run(si)
	local loose = VANU.VanuLayer:new()
	si:SetSelLayer(loose)
	loose:delete()
	print("unplaced current: done")
end

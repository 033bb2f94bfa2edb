-- A layer script that places a new layer behind its own each time it runs and
-- prints how many layers the document then has.
function LayerScript(si)
	si:PlaceLayerBehindAnother(VANU.VanuLayer:new_local(), si.layer)
	print("layers: " .. si.document:CountLayers())
end

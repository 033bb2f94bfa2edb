-- With the interface's document set to nil, every call that needs one says so
-- on the console and leaves everything as it was.
ScriptName = "NilDocument"
NilDocument = {}
function NilDocument:Run(si)
	local layer = si.layer
	si.document = nil
	si:SetCurFrame(2)
	si:CountPoints()
	si:NewShapeLineWidth()
	si:CreateNewLayer(1)
	si:DuplicateLayer(layer)
	si:ImportEPS("missing.eps")
	si:SetSelLayer(layer)
	si:CreateShape(false, 0, false)
	si:PixelToDoc(1)
	si:DocToPixel(1)
	si:PlaceLayerBehindAnother(layer, nil)
	si:PlaceLayerInGroup(layer, layer)
	print("nil document: done")
end

-- Bind Layer: for a layer inside a bone layer, click a bone to make the whole
-- layer follow that bone; click away from the bones to free the layer; Alt
-- and a click bind it to the whole skeleton (flexible binding). The bone the
-- layer follows is shown selected.

ScriptName = "QE_BindLayer"

QE_BindLayer = {}

local NONE = -1
local FLEXIBLE = -2

function QE_BindLayer:Name() return "Bind Layer" end
function QE_BindLayer:Version() return "1.0" end
function QE_BindLayer:UILabel() return "Bind Layer" end
function QE_BindLayer:Creator() return "Vanu" end
function QE_BindLayer:Description()
	return "Click a bone to bind the whole layer to it, or away from the bones to free it (Alt: bind flexibly)"
end

function QE_BindLayer:IsEnabled(si)
	return si:ParentSkeleton() ~= nil
end

function QE_BindLayer:OnMouseDown(si, event)
	local layer = si.layer
	local view = event.view or si.view
	if si:ParentSkeleton() == nil or view == nil then return end
	local bone = FLEXIBLE
	if not event.altKey then
		local bones = layer:Parent()
		local m = QE.Matrix:new_local()
		bones:GetFullTransform(si.frame, m, si.document)
		bone = view:PickBone(event.pt, view:Point2Vec(event.pt, m), bones, true)
		if bone < 0 then bone = NONE end
	end
	if bone == layer:LayerParentBone() then return end
	si.document:PrepUndo(layer)
	si.document:SetDirty()
	layer:SetLayerParentBone(bone)
	layer:UpdateCurFrame()
	VANU.Redraw()
end

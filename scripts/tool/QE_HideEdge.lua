-- Hide Edge: a click on a segment hides it from the outline (the fill stays);
-- a click on a hidden segment shows it again.

ScriptName = "QE_HideEdge"
QE_HideEdge = {}

function QE_HideEdge:Name() return "Hide Edge" end
function QE_HideEdge:Version() return "1.0" end
function QE_HideEdge:Description()
	return "Click a segment to hide its outline, or to show a hidden one again"
end
function QE_HideEdge:Creator() return "Vanu" end
function QE_HideEdge:UILabel() return "Hide Edge" end

function QE_HideEdge:IsEnabled(si)
	return ToolUtil.IsVectorLayer(si)
end

function QE_HideEdge:OnMouseDown(si, event)
	local mesh = si:Mesh()
	if mesh == nil then return end
	local c, segment = ToolUtil.PickEdge(event)
	if c < 0 then return end
	ToolUtil.BeginEdit(self)
	ToolUtil.PrepareEdit(self, si)
	local curve = mesh:Curve(c)
	curve:SetSegmentOn(segment, not curve:IsSegmentOn(segment))
	ToolUtil.FinishEdit(si, nil)
	ToolUtil.Redraw(event)
end

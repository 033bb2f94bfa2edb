-- The point and shape tools work on vector layers only: enabled there, and
-- disabled while a group or bone layer is current.

local tools = {"QE_AddPoint", "QE_SelectPoints", "QE_TranslatePoints", "QE_ScalePoints",
	"QE_RotatePoints", "QE_Curvature", "QE_CreateShape", "QE_SelectShape", "QE_PaintBucket",
	"QE_HideEdge"}
local vector = si().layer

cases({
	{"vector layer", nil, true},
	{"group layer", VANU.LT_GROUP, false},
	{"bone layer", VANU.LT_BONE, false},
}, function(row)
	local s = si()
	if row[2] == nil then s:SetSelLayer(vector) else s:CreateNewLayer(row[2]) end
	for _, name in ipairs(tools) do
		local tool = _G[name]
		eq(tool:IsEnabled(si()), row[3], name .. " on a " .. row[1])
	end
end)
si():SetSelLayer(vector)

-- What the editing view shows at frame 0 with the bone tools current: the
-- bones' regions, and no onion skins while Manipulate Bones tries a pose.

-- The bone regions of the skeleton: drawn around the bones at frame 0 with
-- the tools that change them, not with the others, not past frame 0.
local function region_shown(toolName, frame)
	local doc, v, layers = fixture("Skeleton", toolName)
	set_frame(doc, frame)
	draw_tool(v)
	-- Beside bone 0, inside its region (0.21 wide) but off its outline.
	local x, y = pixel_of(v, layers.Skeleton, 0.12, -0.55)
	local r, g, b = view_pixel(v, x, y)
	local fr, fg, fb = view_pixel(v, x + 100, y)
	return r ~= fr or g ~= fg or b ~= fb
end

cases({
	{ tool = "QE_BoneStrength", frame = 0, shown = true },
	{ tool = "QE_ManipulateBones", frame = 0, shown = true },
	{ tool = "QE_OffsetBone", frame = 0, shown = true },
	{ tool = "QE_AddBone", frame = 0, shown = false },
	{ tool = "QE_BoneStrength", frame = 12, shown = false },
}, function(row)
	eq(region_shown(row.tool, row.frame), row.shown,
		row.tool .. " at frame " .. row.frame .. ": bone regions")
end)

-- Onion skins: "Ground" holds a filled square moved aside at frame 12, an onion
-- skin frame; at frame 0 its faded outline shows there, except while
-- Manipulate Bones tries a pose.
local function onion_shown(toolName)
	local doc, v, layers = fixture("Ground", toolName)
	ToolUtil.InsertClosedCurve(interface(doc),
		{ { -0.1, -0.1 }, { 0.1, -0.1 }, { 0.1, 0.1 }, { -0.1, 0.1 } }, VANU.PEAKED)
	local t = QE.Vector3:new_local()
	t:Set(0.6, 0, 0)
	layers.Ground.fTranslation:SetValue(12, t)
	set_layer(doc, layers.Skeleton)
	set_onion(0, 12)
	set_frame(doc, 0)
	draw_tool(v)
	local x, y = pixel_of(v, layers.Ground, 0.7, 0)
	local r, g, b = view_pixel(v, x, y)
	local fr, fg, fb = view_pixel(v, x, y + 60)
	set_onion(0, -1)
	return r ~= fr or g ~= fg or b ~= fb
end

eq(onion_shown("QE_AddBone"), true, "onion skins show with Add Bone")
eq(onion_shown("QE_ManipulateBones"), false, "not while Manipulate Bones tries a pose")

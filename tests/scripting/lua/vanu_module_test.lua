-- Module VANU: class tables, constants, static construction, handles; and
-- what a new state offers.

eq(type(loadlib), "function", "loadlib")
eq(loadlib, package.loadlib, "loadlib is package.loadlib")
eq(os, nil, "the os library stays closed")
eq(io.popen, nil, "io.popen is removed")
eq(type(io.open), "function", "the rest of io is there")

cases({
	{"LT_3D", 8}, {"LT_UNKNOWN", 0}, {"LT_NOTE", 7}, {"MSG_BASE", -10000},
	{"SMOOTH", 0.30000001192092896}, {"PEAKED", 0.0010000000474974513},
	{"CHANNEL_VEC3", 6}, {"INTERP_POSE", 6}, {"MM_CLEAR_ADD_MASK", 6},
	{"BM_LUMINOSITY", 9}, {"GROUP_MASK_HIDE_ALL", 2}, {"FLEXI_BINDING", 1},
	{"REGION_BINDING", 2},
}, function(c) eq(VANU[c[1]], c[2], c[1]) end)

local constants, classes = 0, 0
for name, value in pairs(VANU) do
	if type(value) == "number" then constants = constants + 1 end
	if type(value) == "table" then classes = classes + 1 end
end
eq(constants, 48, "number of constants")
eq(classes, 34, "number of class tables")
cases({"XGraphics", "VanuView", "MouseEvent", "KeyEvent", "QE_FontPreview", "QE_MeshPreview",
	"AnimChannel", "AnimVec3", "VanuLayer", "ImageLayer", "GroupLayer", "SwitchLayer",
	"ParticleLayer", "Mesh3DLayer", "VanuDoc", "M_Point", "M_Mesh", "M_Skeleton", "M_Mesh3D",
	"ScriptInterface", "ScriptPrefs"}, function(name)
	eq(type(VANU[name]), "table", "class table " .. name)
end)

cases({"type", "takeownership", "releaseownership", "cast"}, function(name)
	eq(type(tolua[name]), "function", "tolua." .. name)
end)

-- Only VanuLayer's own class table makes layers.
local expectedLayer = "\n     argument #1 is 'class %s'; 'VanuLayer' expected.\n"
cases({"GroupLayer", "SwitchLayer", "ParticleLayer", "ImageLayer", "Mesh3DLayer"}, function(name)
	raises(function() return VANU[name]:new() end,
		"error in function 'new'." .. string.format(expectedLayer, name), name .. ":new()")
	raises(function() return VANU[name]:new_local() end,
		"error in function 'new'." .. string.format(expectedLayer, name), name .. ":new_local()")
end)
raises(function() return VANU.MouseEvent:new() end, "attempt to call method 'new' (a nil value)",
	"MouseEvent has no new")

local layer = VANU.VanuLayer:new()
eq(tolua.type(layer), "VanuLayer", "new makes a VanuLayer")

-- One handle per object; a cast to a subclass relabels that same handle,
-- a cast back to the base leaves the label.
local asGroup = tolua.cast(layer, "GroupLayer")
eq(rawequal(asGroup, layer), true, "the cast gives the same handle")
eq(tolua.type(layer), "GroupLayer", "relabelled to the subclass")
tolua.cast(layer, "VanuLayer")
eq(tolua.type(layer), "GroupLayer", "a cast to the base keeps the subclass label")
eq(layer == asGroup, true, "handles of one object are equal")

-- Private fields live as long as the handle.
layer.myData = {1, 2, 3}
eq(layer.myData[3], 3, "private field on a layer handle")

-- A deleted layer's handle no longer reaches it.
layer:delete()
raises(function() layer:delete() end, "invalid 'self' in function 'delete'",
	"delete of a deleted layer")
raises(function() VANU.VanuLayer.delete(nil) end, "invalid 'self' in function 'delete'",
	"delete of nil")

-- new_local hands the layer to the collector.
local owned = VANU.VanuLayer:new_local()
owned = nil
collectgarbage("collect")

-- The value types of QE: delete and the collector free an object once. A
-- value the collector owns leaves it on delete; the collector called by
-- hand frees only what it still owns; the program's own values are refused.
local function last_console_line()
	local lines = console_lines()
	return lines[#lines] and lines[#lines].text
end
cases({{"Vector2", "QE_Vector2"}, {"Vector3", "QE_Vector3"}, {"Matrix", "QE_Matrix"},
		{"ColorVector", "QE_ColorVector"}, {"Point", "QE_Point"}, {"Rect", "QE_Rect"},
		{"rgb_color", "rgb_color"}}, function(row)
	local class, type = QE[row[1]], row[2]
	local deleted = class:new_local()
	deleted:delete()
	collectgarbage("collect")
	raises(function() deleted:delete() end, "invalid 'self' in function 'delete'",
		type .. " deleted twice")

	local collected = class:new_local()
	local collector = getmetatable(collected)[".collector"]
	collector(collected)
	collector(collected)
	eq(last_console_line(), type .. ":collect - Lua's collector does not own this object",
		type .. " collector called twice")
	collected = nil
	collectgarbage("collect")

	local made = class:new()
	collector(made)
	eq(last_console_line(), type .. ":collect - Lua's collector does not own this object",
		type .. " collector of an object made with new")
	made:delete()
end)

local sum = QE.Vector2:new_local() + QE.Vector2:new_local()
sum:delete()	-- a result handed to the collector
collectgarbage("collect")

local programs = VANU.VanuLayer:new_local()
programs.fTranslation.value:delete()
eq(last_console_line(), "QE_Vector3:delete - the program owns this object",
	"delete of a layer's member")
eq(programs.fTranslation.value.x, 0, "the member is still there")
programs = nil
collectgarbage("collect")

-- Layer bindings: VanuLayer's methods, its 29 channel members, static
-- construction and deletion, and who owns a layer across the boundary.

local doc = document("layers.vanu")
local si = script_interface(doc)
local vector = doc:LayerByName("Vector")
local group = doc:LayerByName("Group")

local function last_red_line()
	local lines = console_lines()
	local line = lines[#lines]
	if line == nil or line.r ~= 255 or line.g ~= 0 or line.b ~= 0 then return nil end
	return line.text
end

local function vec2(x, y) local v = QE.Vector2:new_local() v:Set(x, y) return v end
local function vec3(x, y, z) local v = QE.Vector3:new_local() v:Set(x, y, z) return v end

-- A base layer made by new.
local made = VANU.VanuLayer:new()
eq(made:LayerType(), VANU.LT_UNKNOWN, "LayerType of a new base layer")
eq(made:IsGroupType(), false, "a base layer is no group")
eq(made:IsBoneType(), false, "a base layer is no bone layer")
made:SetName('say "hi" twice')
eq(made:Name(), "say hi twice", "SetName leaves out double quotes")
eq(made:Parent(), nil, "a free layer has no parent")

cases({
	{"Vector", VANU.LT_VECTOR, false, false, -1}, {"Group", VANU.LT_GROUP, true, false, -2},
	{"Switch", VANU.LT_SWITCH, true, true, -2}, {"Particles", VANU.LT_PARTICLE, true, false, -2},
	{"Picture", VANU.LT_IMAGE, false, false, -3}, {"Model", VANU.LT_3D, false, false, -3},
	{"Note", VANU.LT_NOTE, false, false, -2},
}, function(c)
	local l = doc:LayerByName(c[1])
	eq(l:LayerType(), c[2], "LayerType of " .. c[1])
	eq(l:IsGroupType(), c[3], "IsGroupType of " .. c[1])
	eq(l:IsBoneType(), c[4], "IsBoneType of " .. c[1])
	eq(l:LayerParentBone(), c[5], "LayerParentBone of " .. c[1])
	eq(l:Parent(), nil, "Parent of top-level " .. c[1])
end)

-- Parent hands out the group under GroupLayer: the same handle, relabelled.
local inner = si:LayerAsGroup(group):Layer(0)
local parent = inner:Parent()
eq(tolua.type(parent), "GroupLayer", "Parent is a GroupLayer")
eq(rawequal(parent, group), true, "the parent's handle is the group's handle")

-- Flags: every setter and getter pair.
cases({
	{"IsRenderOnly", "SetRenderOnly", false}, {"IsEditOnly", "SetEditOnly", false},
	{"HasScaleCompensation", "SetScaleCompensation", true},
	{"DoesRotateToFollow", "SetRotateToFollow", false},
	{"DoesFaceCamera", "SetFaceCamera", false}, {"IsImmuneToCamera", "SetImmuneToCamera", false},
	{"IsImmuneToDof", "SetImmuneToDof", false},
}, function(c)
	local get, set = c[1], c[2]
	eq(made[get](made), c[3], get .. " of a new layer")
	made[set](made, not c[3])
	eq(made[get](made), not c[3], set .. " turns it")
	made[set](made, c[3])
	eq(made[get](made), c[3], set .. " turns it back")
end)
cases({
	{"MaskingMode", "SetMaskingMode", VANU.MM_MASKED}, {"BlendingMode", "SetBlendingMode", VANU.BM_NORMAL},
	{"LayerParentBone", "SetLayerParentBone", -2},
}, function(c)
	eq(made[c[1]](made), c[3], c[1] .. " of a new layer")
	made[c[2]](made, 42.9)
	eq(made[c[1]](made), 42, c[2] .. " stores any number, truncated")
end)
made:SetHsvImage("hsv/ramp.png")
eq(made:HsvImage(), "hsv/ramp.png", "SetHsvImage and HsvImage")
made:ShowConstructionCurves(false)

-- Origin is a copy; SetOrigin copies the vector in.
local origin = made:Origin()
eq(tolua.type(origin), "QE_Vector2", "Origin gives a vector")
origin.x = 0.5
eq(made:Origin().x, 0, "changing the copy does not move the layer")
made:SetOrigin(origin)
eq(made:Origin().x, 0.5, "SetOrigin moves it")
made:SetOrigin(nil)
eq(made:Origin().x, 0.5, "a nil origin leaves it")

-- The 29 channel members with their classes and the values the constructor keys.
local third = 0.033333335071802139
cases({
	{"fTranslation", "AnimVec3", {0, 0, 0}}, {"fScale", "AnimVec3", {1, 1, 1}},
	{"fRotationX", "AnimVal", 0}, {"fRotationY", "AnimVal", 0}, {"fRotationZ", "AnimVal", 0},
	{"fFlipH", "AnimBool", false}, {"fFlipV", "AnimBool", false},
	{"fShear", "AnimVec3", {0, 0, 0}}, {"fVisibility", "AnimBool", true},
	{"fBlur", "AnimVal", 0}, {"fAlpha", "AnimVal", 1}, {"fLayerShadow", "AnimBool", false},
	{"fShadowAngle", "AnimVal", 5.4977871}, {"fShadowOffset", "AnimVal", third},
	{"fShadowBlur", "AnimVal", 1 / 60}, {"fShadowExpansion", "AnimVal", 0},
	{"fShadowColor", "AnimColor", {0, 0, 0, 128}}, {"fLayerShading", "AnimBool", false},
	{"fShadingAngle", "AnimVal", 5.4977871}, {"fShadingOffset", "AnimVal", third},
	{"fShadingBlur", "AnimVal", 1 / 15}, {"fShadingContraction", "AnimVal", 0},
	{"fShadingColor", "AnimColor", {0, 0, 0, 128}}, {"fMotionBlur", "AnimBool", false},
	{"fMotionBlurFrames", "AnimVal", 2}, {"fMotionBlurSkip", "AnimVal", 1},
	{"fMotionBlurAlphaStart", "AnimVal", 0.5}, {"fMotionBlurAlphaEnd", "AnimVal", 0.3},
	{"fMotionBlurRadius", "AnimVal", 1 / 60},
}, function(c)
	local fresh = VANU.VanuLayer:new_local()
	local channel = fresh[c[1]]
	eq(tolua.type(channel), c[2], c[1] .. " class")
	eq(rawequal(channel, fresh[c[1]]), true, c[1] .. " is the same handle on each read")
	local expected = c[3]
	if c[2] == "AnimVal" then
		near(channel:GetValue(0), expected, 1e-6, c[1] .. " at frame 0")
	elseif c[2] == "AnimBool" then
		eq(channel:GetValue(0), expected, c[1] .. " at frame 0")
	elseif c[2] == "AnimVec3" then
		local v = channel:GetValue(0)
		eq(v.x .. "," .. v.y .. "," .. v.z, table.concat(expected, ","), c[1] .. " at frame 0")
	else
		local v = channel.value
		eq(v.r .. "," .. v.g .. "," .. v.b .. "," .. v.a, table.concat(expected, ","),
			c[1] .. " at frame 0")
	end
end)

-- UpdateCurFrame recomputes the cached values from the keys.
vector.fAlpha.value = 0.25
vector:UpdateCurFrame()
eq(vector.fAlpha.value, 1, "UpdateCurFrame re-applies the frame")
vector.fAlpha.value = 0.25
vector:UpdateCurFrame(true)
eq(vector.fAlpha.value, 1, "UpdateCurFrame(true) at frame 0 re-applies it too")

-- Transforms write into the script's matrix; a nil matrix is left alone.
vector.fTranslation:SetValue(0, vec3(0.5, 0.25, 0))
local m = QE.Matrix:new_local()
vector:GetLayerTransform(0, m, nil)
local p = vec2(0, 0)
m:Transform(p)
near(p.x, 0.5, 1e-6, "GetLayerTransform moves by the translation")
near(p.y, 0.25, 1e-6, "GetLayerTransform moves by the translation (y)")
local full = QE.Matrix:new_local()
vector:GetFullTransform(0, full, nil)
local q = vec2(0, 0)
full:Transform(q)
near(q.x, 0.5, 1e-6, "a top-level layer's full transform without camera is its own")
local withCamera = QE.Matrix:new_local()
doc.fCameraZoom:SetValue(0, 2)
doc.fCameraZoom.value = 2
vector:GetLayerTransform(0, withCamera, doc)
doc.fCameraZoom:SetValue(0, 1)
doc.fCameraZoom.value = 1
local r = vec2(0, 0)
withCamera:Transform(r)
eq(math.abs(r.x - 0.5) > 1e-4 or math.abs(r.y - 0.25) > 1e-4, true,
	"with the document the camera is applied")
local parentMatrix = QE.Matrix:new_local()
inner:GetParentTransform(0, parentMatrix, nil)
local s = vec2(0.125, 0)
parentMatrix:Transform(s)
near(s.x, 0.125, 1e-6, "the parent transform of a sub-layer of an unmoved group")
vector:GetLayerTransform(0, nil, nil)
vector:GetFullTransform(0, nil, doc)
vector:GetParentTransform(0, nil, nil)
vector.fTranslation:SetValue(0, vec3(0, 0, 0))

-- Actions.
eq(vector:CurrentAction(), "", "the main timeline")
vector:ActivateAction("walk")
eq(vector:CurrentAction(), "walk", "ActivateAction makes and plays the action")
vector.fAlpha:SetValue(5, 0.5)
vector:InsertAction("walk", 20, false)
vector:ActivateAction(nil)
eq(vector:CurrentAction(), "", "ActivateAction(nil) returns to the main timeline")
eq(vector.fAlpha:HasKey(5), false, "keys made while the action played are the action's")
eq(vector.fAlpha:HasKey(20), false, "InsertAction of the action playing changes nothing")
vector:InsertAction("walk", 10, true)
eq(vector.fAlpha:HasKey(10), true, "InsertAction keys a reference to the action")
vector:InsertAction(nil, 30, true)
eq(vector.fAlpha:HasKey(30), false, "InsertAction with nil does nothing")

-- Messages of script names that differ from the operation's.
cases({{"CurrentAction", "CurrentPose", {}}, {"ActivateAction", "ActivatePose", {"walk"}},
	{"InsertAction", "InsertPose", {"walk", 1, true}}}, function(c)
	raises(function() VANU.VanuLayer[c[1]](nil, unpack(c[3])) end,
		"invalid 'self' in function '" .. c[2] .. "'", c[1] .. " with nil self")
	local args = {unpack(c[3])}
	table.insert(args, 5)
	local message = error_of(function() vector[c[1]](vector, unpack(args)) end)
	eq(string.match(message or "", "^(error in function '[^']*'%.)"),
		"error in function '" .. c[1] .. "'.", c[1] .. " argument error names the script name")
end)
raises(function() vector:Name(1) end,
	"error in function 'Name'.\n     argument #2 is 'number'; '[no object]' expected.\n",
	"an argument too many")
raises(function() vector:SetOrigin(3) end,
	"error in function 'SetOrigin'.\n     argument #2 is 'number'; 'QE_Vector2' expected.\n",
	"a number for a vector")
raises(function() VANU.VanuLayer.new(VANU.VanuLayer, 1) end,
	"error in function 'new'.\n     argument #2 is 'number'; '[no object]' expected.\n",
	"new takes no argument")
raises(function() VANU.VanuLayer.new_local(VANU.VanuLayer, 1) end,
	"error in function 'new'.\n     argument #2 is 'number'; '[no object]' expected.\n",
	"new_local reports as new")

-- Layers that a document or a group owns are not deleted by scripts.
local count = doc:CountLayers()
vector:delete()
eq(last_red_line(), "VanuLayer:delete - the layer belongs to a document or group",
	"delete of a top-level layer is refused in red")
eq(doc:CountLayers(), count, "the layer stays in the document")
eq(vector:Name(), "Vector", "and its handle still works")
inner:delete()
eq(last_red_line(), "VanuLayer:delete - the layer belongs to a document or group",
	"delete of a sub-layer is refused")
eq(inner:Name(), "Inner A", "the sub-layer stays")

-- A deleted layer's handles, its channels' handles included, raise the
-- invalid-self errors.
local doomed = VANU.VanuLayer:new()
local doomedAlpha = doomed.fAlpha
doomed:delete()
raises(function() doomed:Name() end, "invalid 'self' in function 'Name'", "method of a deleted layer")
raises(function() return doomed.fAlpha end, "invalid 'self' in accessing variable 'fAlpha'",
	"member of a deleted layer")
raises(function() doomedAlpha:CountKeys() end, "invalid 'self' in function 'CountKeys'",
	"channel of a deleted layer")
raises(function() doomed:delete() end, "invalid 'self' in function 'delete'", "delete twice")

-- tolua.takeownership: only for what a script made and still owns.
cases({
	{function() return vector end, "a document's layer"},
	{function() return inner end, "a group's sub-layer"},
	{function() return vector.fAlpha end, "a layer's channel"},
	{function() return doc end, "the document"},
	{function() return vector.fTranslation.value end, "a channel's cached vector"},
}, function(c)
	eq(tolua.takeownership(c[1]()), false, "takeownership of " .. c[2] .. " is refused")
	eq(last_red_line(), "tolua.takeownership - the program owns this object",
		"refusal message for " .. c[2])
end)
eq(vector:Name(), "Vector", "the refused layer stays")
local free = VANU.VanuLayer:new()
eq(tolua.takeownership(free), true, "takeownership of a layer made by new")
local vector2 = QE.Vector2:new()
eq(tolua.takeownership(vector2), true, "takeownership of a vector made by new")
free, vector2 = nil, nil
collectgarbage("collect")

-- A layer made with new_local and placed in the document is the program's
-- from then on: the collector leaves it.
local adopted = VANU.VanuLayer:new_local()
adopted:SetName("Adopted")
si:PlaceLayerInGroup(adopted, group)
eq(tolua.takeownership(adopted), false, "a placed layer cannot be taken back")
adopted = nil
collectgarbage("collect")
local found = si:LayerAsGroup(group):LayerByName("Adopted")
eq(found ~= nil and found:Name(), "Adopted", "the placed layer outlives its handle")
local behind = VANU.VanuLayer:new_local()
behind:SetName("Behind")
si:PlaceLayerBehindAnother(behind, vector)
behind = nil
collectgarbage("collect")
eq(doc:LayerByName("Behind") ~= nil and doc:LayerByName("Behind"):Name(), "Behind",
	"a layer placed behind another outlives its handle")

-- A new_local layer relabelled to a subclass is still deleted as a layer.
local relabelled = VANU.VanuLayer:new_local()
tolua.cast(relabelled, "GroupLayer")
relabelled = nil
collectgarbage("collect")

made:delete()

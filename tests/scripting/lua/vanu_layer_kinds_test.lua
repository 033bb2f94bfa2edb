-- Bindings of the image, group, switch, particle and 3D layers, on the
-- layers of data/layers.vanu handed out under their own classes.

local doc = document("layers.vanu")
local si = script_interface(doc)
local image = si:LayerAsImage(doc:LayerByName("Picture"))
local group = si:LayerAsGroup(doc:LayerByName("Group"))
local switch = si:LayerAsSwitch(doc:LayerByName("Switch"))
local particles = si:LayerAsParticle(doc:LayerByName("Particles"))
local model = si:LayerAs3D(doc:LayerByName("Model"))

local function red_lines()
	local count = 0
	for _, line in ipairs(console_lines()) do
		if line.r == 255 and line.g == 0 and line.b == 0 then count = count + 1 end
	end
	return count
end
local function last_red_line()
	local lines = console_lines()
	local line = lines[#lines]
	if line == nil or line.r ~= 255 or line.g ~= 0 or line.b ~= 0 then return nil end
	return line.text
end
local function vec3(x, y, z) local v = QE.Vector3:new_local() v:Set(x, y, z) return v end

cases({{image, "ImageLayer"}, {group, "GroupLayer"}, {switch, "SwitchLayer"},
	{particles, "ParticleLayer"}, {model, "Mesh3DLayer"}}, function(c)
	eq(tolua.type(c[1]), c[2], "handed out as " .. c[2])
	eq(type(c[1].Name), "function", c[2] .. " reaches VanuLayer's methods")
end)
eq(type(switch.CountLayers), "function", "SwitchLayer reaches GroupLayer's methods")
eq(type(particles.LayerByDepth), "function", "ParticleLayer reaches GroupLayer's methods")

-- ImageLayer.
eq(image:SourceImage(), "", "no image path in the fixture")
eq(image:PixelWidth(), -1, "PixelWidth without a picture")
eq(image:PixelHeight(), -1, "PixelHeight without a picture")
image:SetSourceImage("pictures/none.png")
eq(image:SourceImage(), "pictures/none.png", "SetSourceImage stores the path")
eq(image:PixelWidth(), -1, "nothing is loaded by SetSourceImage")

-- GroupLayer: sub-layers by index, by depth and by name.
eq(group:CountLayers(), 2, "two sub-layers")
eq(group:Layer(0):Name(), "Inner A", "Layer(0)")
eq(group:Layer(1.5):Name(), "Inner B", "an index is truncated")
cases({
	{function() return group:Layer(2) end, "GroupLayer:Layer - out of range"},
	{function() return group:Layer(-1) end, "GroupLayer:Layer - out of range"},
	{function() return group:LayerByDepth(2) end, "GroupLayer:LayerByDepth - out of range"},
}, function(c, i)
	eq(c[1](), nil, "out-of-range sub-layer " .. i .. " is nil")
	eq(last_red_line(), c[2], "message of out-of-range sub-layer " .. i)
end)
eq(group:LayerByName("Inner B"):Name(), "Inner B", "LayerByName")
local reds = red_lines()
eq(group:LayerByName("inner b"), nil, "LayerByName is case-sensitive")
eq(group:LayerByName("Vector"), nil, "LayerByName looks at the group's own sub-layers")
eq(red_lines(), reds, "LayerByName without a match prints nothing")
eq(group:IsExpanded(), false, "the fixture's group is folded")
group:Expand(true)
eq(group:IsExpanded(), true, "Expand")
eq(group:GetGroupMask(), VANU.GROUP_MASK_NONE, "no group mask")
group:SetGroupMask(VANU.GROUP_MASK_HIDE_ALL)
eq(group:GetGroupMask(), VANU.GROUP_MASK_HIDE_ALL, "SetGroupMask")

-- Depth sorting: Inner A lies nearer to the default camera than Inner B, so
-- B is drawn first; the document's camera, turned round to the other side,
-- sees them the other way.
local a, b = group:Layer(0), group:Layer(1)
a.fTranslation:SetValue(0, vec3(0, 0, 0.5))
b.fTranslation:SetValue(0, vec3(0, 0, -0.5))
a:UpdateCurFrame()
b:UpdateCurFrame()
group:FullDepthSort(doc)
eq(group:LayerByDepth(0):Name(), "Inner B", "the farther layer first, seen by the camera")
doc.fCameraTrack.value.z = -1.7320508
doc.fCameraPanTilt.value.x = math.pi
group:DepthSort(doc)
eq(group:LayerByDepth(0):Name(), "Inner A", "DepthSort for the turned camera")
group:FullDepthSort()
eq(group:LayerByDepth(0):Name(), "Inner A", "FullDepthSort without a document uses the one given before")
eq(group:Layer(0):Name(), "Inner A", "sorting leaves the group's own order")
raises(function() group:FullDepthSort(nil, 1) end,
	"error in function 'FullDepthSort'.\n     argument #3 is 'number'; '[no object]' expected.\n",
	"FullDepthSort takes one document at most")
doc.fCameraTrack.value.z = 1.7320508
doc.fCameraPanTilt.value.x = 0

-- SwitchLayer.
eq(switch:GetValue(0), "", "the fixture's switch names no sub-layer")
switch:SetValue(0, "Two")
eq(switch:GetValue(0), "Two", "SetValue keys the switch channel")
local values = switch:SwitchValues()
eq(tolua.type(values), "AnimString", "SwitchValues is the switch channel")
eq(rawequal(values, switch:SwitchValues()), true, "the same channel each time")
eq(values:GetValue(0), "Two", "the channel holds the key")
eq(switch:InterpMode(), false, "no switch interpolation")
switch:SetInterpMode(true)
eq(switch:InterpMode(), true, "SetInterpMode")
switch:SetInterpMode(false)
switch:SetSourceFile(data_path("switch.txt"))
eq(values:CountKeys(), 3, "a switch data file keys its frames")
eq(switch:GetValue(5), "Two", "the file's key at frame 4")
eq(switch:GetValue(9), "One", "the file's key at frame 8")
switch:SetSourceFile(data_path("layers.vanu"))
eq(values:CountKeys(), 1, "a file without the switch header keys nothing")

-- ParticleLayer: setters store, getters give back; in/out pairs follow the result.
particles:SetNumParticles(100, 500)
local count, preview = particles:GetNumParticles(0, 0)
eq(count, 100, "GetNumParticles: the count")
eq(preview, 100, "the preview count never exceeds the count")
eq(select("#", particles:GetNumParticles(7, 7)), 2, "two results for the in/out pair")
cases({
	-- the second number: given, and stored in single precision
	{"SetDirection", "GetDirection", 1.25, 0.1, 0.10000000149011612},
	{"SetVelocity", "GetVelocity", 3, 0.5, 0.5},
	{"SetAcceleration", "GetAcceleration", 4.5, 0.1, 0.10000000149011612},
}, function(c)
	particles[c[1]](particles, c[3], c[4])
	local first, second = particles[c[2]](particles, 0, 0)
	eq(first, c[3], c[2] .. " first number")
	eq(second, c[5], c[2] .. " second number")
end)
eq(select(2, particles:GetVelocity(0, 0)), 0.5, "in/out values given are ignored")
raises(function() particles:GetDirection(1) end,
	"error in function 'GetDirection'.\n     argument #3 is '[no object]'; 'number' expected.\n",
	"both in/out numbers must be passed")
cases({
	{"SetOrientation", "Orientation"}, {"SetFreeFloating", "FreeFloating"},
	{"SetEvenlySpaced", "EvenlySpaced"}, {"SetRandomStartTime", "RandomStartTime"},
	{"SetFullSpeedStart", "FullSpeedStart"},
}, function(c)
	local was = particles[c[2]](particles)
	particles[c[1]](particles, not was)
	eq(particles[c[2]](particles), not was, c[1])
	particles[c[1]](particles, was)
	eq(particles[c[2]](particles), was, c[1] .. " back")
end)
particles:SetLifetime(48.9)
eq(particles:Lifetime(), 48, "SetLifetime")
particles:SetDamping(0.1)
eq(particles:Damping(), 0.10000000149011612, "SetDamping in single precision")
particles:SetSourceDimensions(vec3(1, 2, 3))
local size = particles:SourceDimensions()
eq(size.y, 2, "SetSourceDimensions")
size.y = 9
eq(particles:SourceDimensions().y, 2, "SourceDimensions is a copy")
particles:SetSourceDimensions(nil)
eq(particles:SourceDimensions().z, 3, "nil dimensions change nothing")
local track = particles:RunningTrack()
eq(tolua.type(track), "AnimBool", "RunningTrack is an AnimBool")
eq(rawequal(track, particles:RunningTrack()), true, "the layer's own channel")
particles:SetRandomSeed(7)
particles:FinalizeSettings()

-- Mesh3DLayer.
model:SetSourceMesh("")
eq(model:SourceMesh(), "", "an empty model path is stored and loads nothing")
model:SetEdgeOffset(0.1)
eq(model:EdgeOffset(), 0.10000000149011612, "SetEdgeOffset in single precision")

-- Checks: the subclass methods want their own class.
raises(function() VANU.GroupLayer.CountLayers(doc:LayerByName("Picture")) end,
	"error in function 'CountLayers'.\n     argument #1 is 'ImageLayer'; 'GroupLayer' expected.\n",
	"a group method on an image layer")
raises(function() VANU.SwitchLayer.GetValue(nil, 0) end, "invalid 'self' in function 'GetValue'",
	"nil self of a switch method")

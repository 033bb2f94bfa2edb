-- Channel bindings: AnimChannel and the six typed channels, reached through
-- the channel members of the layers of data/layers.vanu and of a document.

local doc = document("layers.vanu")
local layer = doc:Layer(0)	-- "Vector", set to frame 0
local switch = tolua.cast(doc:LayerByName("Switch"), "SwitchLayer")

-- A red line of the console that the last call printed.
local function last_red_line()
	local lines = console_lines()
	local line = lines[#lines]
	if line == nil or line.r ~= 255 or line.g ~= 0 or line.b ~= 0 then return nil end
	return line.text
end

local function vec2(x, y) local v = QE.Vector2:new_local() v:Set(x, y) return v end
local function vec3(x, y, z) local v = QE.Vector3:new_local() v:Set(x, y, z) return v end

cases({
	{layer.fTranslation, 6, "AnimVec3"}, {layer.fAlpha, 1, "AnimVal"},
	{layer.fShadowColor, 3, "AnimColor"}, {layer.fVisibility, 4, "AnimBool"},
	{doc.fCameraPanTilt, 2, "AnimVec2"}, {switch:SwitchValues(), 5, "AnimString"},
}, function(c)
	eq(c[1]:ChannelType(), c[2], "ChannelType of a " .. c[3])
	eq(tolua.type(c[1]), c[3], "handle class of the " .. c[3] .. " channel")
end)

-- Key bookkeeping on one channel: the layer's constructor keyed frame 0.
local alpha = layer.fAlpha
eq(alpha:CountKeys(), 1, "one key from the constructor")
alpha:SetValue(10, 0.5)
eq(alpha:CountKeys(), 2, "SetValue adds a key")
eq(alpha:Duration(), 10, "Duration is the last key's frame")
eq(alpha:HasKey(10), true, "HasKey at the key")
eq(alpha:HasKey(10.7), true, "a frame is truncated toward zero")
eq(alpha:HasKey("10"), true, "a numeric string passes as a frame")
eq(alpha:HasKey(5), false, "HasKey between keys")
cases({{-3, 0}, {0, 0}, {5, 0}, {10, 1}, {99, 1}}, function(c)
	eq(alpha:GetClosestKeyID(c[1]), c[2], "GetClosestKeyID(" .. c[1] .. ")")
end)
eq(alpha:GetKeyWhen(1), 10, "GetKeyWhen")
eq(alpha:GetValue(10), 0.5, "GetValue at a key")
alpha:SetValue(1, 0.1)
eq(alpha:GetValue(1), 0.10000000149011612, "SetValue rounds to single precision")
alpha:DeleteKey(1)

-- Index errors print on the console in red and return the default.
cases({
	{function() return alpha:GetKeyWhen(-1) end, "AnimChannel:GetKeyWhen - out of range", 0},
	{function() return alpha:GetKeyWhen(2) end, "AnimChannel:GetKeyWhen - out of range", 0},
	{function() return alpha:SetKeyWhen(2, 30) end, "AnimChannel:SetKeyWhen - out of range", nil},
	{function() return alpha:SetKeyInterpByID(5, VANU.INTERP_STEP, 0.1, 0.5) end,
		"AnimChannel:SetKeyInterpByID - out of range", nil},
}, function(c, i)
	local result = c[1]()
	eq(result, c[3], "result of out-of-range call " .. i)
	eq(last_red_line(), c[2], "message of out-of-range call " .. i)
end)
eq(alpha:CountKeys(), 2, "the out-of-range calls changed nothing")

-- SetKeyWhen moves a key only between its neighbours.
alpha:SetKeyWhen(1, 12)
eq(alpha:GetKeyWhen(1), 12, "SetKeyWhen moves the key")
alpha:SetKeyWhen(1, 0)
eq(alpha:GetKeyWhen(1), 12, "SetKeyWhen onto the previous key is refused")

-- Interpolation: a step key holds its value up to the next key.
local smooth = alpha:GetValue(6)
alpha:SetKeyInterp(3, VANU.INTERP_STEP, 0.1, 0.5)
eq(alpha:GetValue(6), smooth, "SetKeyInterp without a key at the frame changes nothing")
alpha:SetKeyInterp(0, VANU.INTERP_STEP, 0.1, 0.5)
eq(alpha:GetValue(6), 1, "a step key holds its value")
alpha:SetKeyInterpByID(0, VANU.INTERP_LINEAR, 0.1, 0.5)
near(alpha:GetValue(6), 0.75, 1e-6, "linear halfway to the key at 12")

-- DeleteKey keeps a channel's last key.
alpha:DeleteKey(12)
eq(alpha:CountKeys(), 1, "DeleteKey removes the key at the frame")
alpha:DeleteKey(0)
eq(alpha:CountKeys(), 1, "DeleteKey leaves the only key")

-- Clear keeps a first key at frame 0, and none when the first key is later.
local blur = layer.fBlur
blur:SetValue(4, 0.2)
blur:SetValue(8, 0.3)
blur:Clear()
eq(blur:CountKeys(), 1, "Clear keeps the key at frame 0")
eq(blur:GetKeyWhen(0), 0, "the key kept is at frame 0")
blur:SetValue(5, 0.4)
blur:DeleteKey(0)
eq(blur:GetKeyWhen(0), 5, "the first key is now at frame 5")
blur:Clear()
eq(blur:CountKeys(), 0, "Clear leaves no key when the first is after frame 0")
eq(blur:GetValue(7), 0, "a channel without keys gives 0")

-- value is the cached value at the channel's current frame (0 here).
local offset = layer.fShadowOffset
offset.value = 0.25
eq(offset.value, 0.25, "value reads back as written")
eq(offset:CountKeys(), 1, "writing value makes no key")
offset:StoreValue()
eq(offset:GetValue(0), 0.25, "StoreValue keys the written value at the current frame")
offset:SetValue(30, 0.5)
local before = offset:GetValue(20)	-- between the keys at 0 and 30
offset.value = 0.75
offset:AddKey(20)
eq(offset:GetValue(20), before, "AddKey at another frame keys the value the channel had there")
eq(offset:HasKey(20), true, "and makes a key there")
offset.value = 0.5
offset:AddKey(0)
eq(offset:GetValue(0), 0.5, "AddKey at the current frame keys the written value")
offset:SetValue(9, 0.125)
offset:Reset(9)
eq(offset:GetValue(9), offset:GetValue(0), "Reset keys the value of frame 0")

-- A class-typed value is a handle to the channel's own member; GetValue
-- results are new copies owned by Lua.
local translation = layer.fTranslation
local cached = translation.value
eq(rawequal(cached, translation.value), true, "value gives the same handle each time")
cached.x = 3
eq(translation.value.x, 3, "writing through the value handle changes the channel's value")
translation:StoreValue()
eq(translation:GetValue(0).x, 3, "and StoreValue keys it")
local pan = doc.fCameraPanTilt
pan:SetValue(6, vec2(0.5, 0.25))
local first, second = pan:GetValue(6), pan:GetValue(6)
eq(rawequal(first, second), false, "GetValue of AnimVec2 gives a new vector each call")
first.x = 9
eq(pan:GetValue(6).x, 0.5, "changing the returned vector leaves the channel")
eq(second.y, 0.25, "the copy holds the value")
translation:SetValue(3, vec3(1, 2, 3))
eq(translation:GetValue(3).z, 3, "AnimVec3 SetValue copies the vector")
translation:SetValue(3, nil)
eq(translation:GetValue(3).z, 3, "a nil vector keys nothing")
translation:DeleteKey(3)

-- AnimColor: value is an rgb_color, GetValue a QE_ColorVector, SetValue takes both.
local shadow = layer.fShadowColor
eq(shadow.value.a, 128, "the shadow colour's cached alpha byte")
local bytes = QE.rgb_color:new_local()
bytes.r, bytes.g, bytes.b, bytes.a = 255, 0, 51, 255
shadow:SetValue(2, bytes)
near(shadow:GetValue(2).b, 0.2, 1e-6, "SetValue with an rgb_color (second registration)")
local floats = QE.ColorVector:new_local()
floats:Set(0, 1, 0, 0.5)
shadow:SetValue(4, floats)
near(shadow:GetValue(4).g, 1, 1e-6, "SetValue with a QE_ColorVector (first registration)")
near(shadow:GetValue(4).a, 0.5, 1e-6, "alpha of the QE_ColorVector")
eq(tolua.type(shadow:GetValue(4)), "QE_ColorVector", "GetValue gives a QE_ColorVector")
raises(function() shadow:SetValue(2, 7) end,
	"error in function 'SetValue'.\n     argument #3 is 'number'; 'QE_ColorVector' expected.\n",
	"SetValue with neither colour names SetValue")

-- AnimBool and AnimString.
local visibility = layer.fVisibility
eq(visibility:GetValue(0), true, "visible from the constructor")
visibility:SetValue(4, false)
eq(visibility:GetValue(4), false, "AnimBool SetValue")
eq(visibility.value, true, "the cached value at frame 0")
visibility.value = false
eq(visibility.value, false, "value of an AnimBool is written as given")
local names = switch:SwitchValues()
names:SetValue(3, "Two")
eq(names:GetValue(3), "Two", "AnimString SetValue and GetValue")
eq(tolua.type(names.value), "QE_String", "the value of an AnimString is a QE_String handle")

-- Assigning a whole channel copies its keys into the member.
local other = doc:LayerByName("Picture")
other.fAlpha:SetValue(30, 0.125)
layer.fAlpha = other.fAlpha
eq(layer.fAlpha:CountKeys(), 2, "the member got the assigned channel's keys")
eq(layer.fAlpha:GetValue(30), 0.125, "and their values")
other.fAlpha:DeleteKey(30)
eq(layer.fAlpha:GetKeyWhen(1), 30, "the copy stays when the source changes")
eq(other.fAlpha:CountKeys(), 1, "the source keeps its own keys")

-- The checks of every binding.
raises(function() alpha.GetValue() end,
	"error in function 'GetValue'.\n     argument #1 is '[no object]'; 'AnimVal' expected.\n",
	"a dot call without self")
raises(function() alpha:CountKeys(1) end,
	"error in function 'CountKeys'.\n     argument #2 is 'number'; '[no object]' expected.\n",
	"an argument too many")
raises(function() alpha:AddKey() end,
	"error in function 'AddKey'.\n     argument #2 is '[no object]'; 'number' expected.\n",
	"a missing frame")
raises(function() alpha:HasKey("soon") end,
	"error in function 'HasKey'.\n     argument #2 is 'string'; 'number' expected.\n",
	"a text that is no number")
raises(function() VANU.AnimVal.GetValue(nil, 0) end, "invalid 'self' in function 'GetValue'",
	"nil self")
raises(function() VANU.AnimChannel.Clear(nil) end, "invalid 'self' in function 'Clear'",
	"nil self of an AnimChannel method")
raises(function() alpha.value = "much" end,
	"invalid type in variable assignment.\n     value is 'string'; 'number' expected.\n",
	"a text assigned to a number value")
raises(function() layer.fAlpha = layer.fVisibility end,
	"invalid type in variable assignment.\n     value is 'AnimBool'; 'AnimVal' expected.\n",
	"a channel of another type assigned to a channel member")
raises(function() translation.value = 5 end,
	"invalid type in variable assignment.\n     value is 'number'; 'QE_Vector3' expected.\n",
	"a number assigned to a vector value")

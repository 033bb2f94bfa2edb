-- Document bindings: VanuDoc's methods and its four camera channels, on a
-- new document and on data/layers.vanu.

local function last_red_line()
	local lines = console_lines()
	local line = lines[#lines]
	if line == nil or line.r ~= 255 or line.g ~= 0 or line.b ~= 0 then return nil end
	return line.text
end

-- What a new document answers.
local fresh = document()
cases({
	{"Width", 320}, {"Height", 240}, {"StartFrame", 1}, {"EndFrame", 72}, {"Fps", 24},
	{"Path", ""}, {"Soundtrack", ""}, {"IsOutsideViewEnabled", false}, {"CountLayers", 0},
	{"AnimDuration", 0}, {"AspectRatio", 1.3333333730697632},
}, function(c)
	eq(fresh[c[1]](fresh), c[2], c[1] .. " of a new document")
end)

-- The camera channels: handles to the document's own channels.
cases({
	{"fCameraTrack", "AnimVec3"}, {"fCameraZoom", "AnimVal"}, {"fCameraRoll", "AnimVal"},
	{"fCameraPanTilt", "AnimVec2"},
}, function(c)
	eq(tolua.type(fresh[c[1]]), c[2], c[1] .. " class")
	eq(rawequal(fresh[c[1]], fresh[c[1]]), true, c[1] .. " gives the same handle each time")
end)
local track = fresh.fCameraTrack:GetValue(0)
eq(track.x .. "," .. track.y, "0,0", "camera position x and y")
near(track.z, 1.7320508, 1e-4, "camera distance")
eq(fresh.fCameraZoom:GetValue(0), 1, "camera zoom")
eq(fresh.fCameraRoll:GetValue(0), 0, "camera roll")
eq(fresh.fCameraPanTilt:GetValue(0).y, 0, "camera tilt")
eq(rawequal(fresh.fCameraTrack, fresh), false, "the first member's handle is not the document's")
eq(fresh:Width(), 320, "the document's handle works after reading fCameraTrack")
fresh.fCameraZoom:SetValue(10, 2)
eq(fresh:AnimDuration(), 10, "a key set through fCameraZoom is the document's own")

-- The frame range.
fresh:SetEndFrame(0)
eq(fresh:EndFrame(), fresh:AnimDuration(), "EndFrame 0 means up to the last key")
fresh:SetEndFrame(-4)
eq(fresh:EndFrame(), 10, "below 0 too")
fresh:SetEndFrame(120)
eq(fresh:EndFrame(), 120, "a stored end frame")
fresh:SetStartFrame(-5)
eq(fresh:StartFrame(), -5, "SetStartFrame stores any frame")

-- Frame sizes stay at 1 or more, so nothing divides by zero.
fresh:SetShape(640, 480)
eq(fresh:Width() .. "x" .. fresh:Height(), "640x480", "SetShape")
fresh:SetShape(0, -3)
eq(fresh:Width() .. "x" .. fresh:Height(), "1x1", "SetShape keeps both sizes at 1 or more")
eq(fresh:AspectRatio(), 1, "AspectRatio after a zero height")
fresh:SetShape(200, 0)
local si = script_interface(fresh)
local pixel = si:PixelToDoc(1)
eq(pixel == pixel and pixel < math.huge, true, "PixelToDoc stays finite")
eq(si.gridSize == si.gridSize and si.gridSize < math.huge, true, "gridSize stays finite")
fresh:SetShape(320, 240)

-- The outside view is off: the matrix becomes the identity.
local m = QE.Matrix:new_local()
m:Translate(1, 2, 0)
fresh:GetOutsideViewMatrix(m)
local p = QE.Vector2:new_local()
p:Set(0.5, 0.5)
m:Transform(p)
eq(p.x .. "," .. p.y, "0.5,0.5", "GetOutsideViewMatrix fills in the identity")
fresh:GetOutsideViewMatrix(nil)

-- Layers by index and by name.
local doc = document("layers.vanu")
eq(doc:CountLayers(), 7, "the fixture's top-level layers")
eq(doc:Layer(0):Name(), "Vector", "Layer(0)")
eq(doc:Layer(0.9):Name(), "Vector", "an index is truncated toward zero")
cases({-1, 7}, function(i)
	eq(doc:Layer(i), nil, "Layer(" .. i .. ") is nil")
	eq(last_red_line(), "VanuDoc:Layer - out of range", "Layer(" .. i .. ") message")
end)
eq(doc:LayerByName("Group"):Name(), "Group", "LayerByName")
eq(doc:LayerByName("group"), nil, "LayerByName is case-sensitive")
eq(doc:LayerByName("Inner A"), nil, "LayerByName leaves sub-layers out")
eq(rawequal(doc:Layer(1), doc:LayerByName("Group")), true, "one handle per layer")
doc.fCameraPanTilt.value.x = 0
doc:DepthSort()
doc:SetDirty()

-- Undo steps: nil forgets the history; 32 steps are kept.
local layer = doc:Layer(0)
doc:PrepUndo(layer)
layer:SetName("changed")
doc:PrepUndo(nil)
eq(undo(doc), false, "after PrepUndo(nil) nothing can be undone")
eq(redo(doc), false, "nor redone")
for i = 1, 33 do
	doc:PrepUndo(layer)
	layer:SetName("n" .. i)
end
local undone = 0
while undo(doc) do undone = undone + 1 end
eq(undone, 32, "only the last 32 steps can be undone")
eq(doc:Layer(0):Name(), "n1", "the oldest step was dropped")
local stranger = VANU.VanuLayer:new_local()
doc:PrepUndo(nil)
doc:PrepUndo(stranger)
eq(undo(doc), false, "a layer outside the document records no step")

-- A state held before a first change is the step of a later edit.
local held = VANU.LayerState:new_local()
doc:PrepUndoFrom(layer, held)
eq(undo(doc), false, "a state never written records no step")
layer:SetName("held")
doc:WriteLayerState(held, layer)
layer:SetName("first")
doc:PrepUndoFrom(layer, held)
layer:SetName("edited")
eq(undo(doc), true, "the held state is a step")
eq(doc:Layer(0):Name(), "held", "and Undo gives it back")
doc:WriteLayerState(held, stranger)
doc:PrepUndoFrom(layer, held)
eq(undo(doc), false, "nor does a state of a layer outside the document")

-- A held state becomes the step of a change only when the layer differs from it.
doc:PrepUndo(nil)
doc:WriteLayerState(held, layer)
eq(doc:PrepUndoAfterChange(layer, held), false, "an unchanged layer is no change")
eq(undo(doc), false, "and records no step")
layer:SetName("changed")
eq(doc:PrepUndoAfterChange(layer, held), true, "a changed layer is")
eq(undo(doc), true, "with its step")
eq(doc:Layer(0):Name(), "held", "which gives back the held state")
doc:WriteLayerState(held, stranger)
eq(doc:PrepUndoAfterChange(layer, held), true, "an empty state counts as a change")
eq(undo(doc), false, "without a step")

-- The checks.
eq(VANU.VanuDoc.new, nil, "scripts cannot make documents")
eq(VANU.VanuDoc.delete, nil, "nor delete them")
raises(function() doc.Layer() end,
	"error in function 'Layer'.\n     argument #1 is '[no object]'; 'VanuDoc' expected.\n",
	"a dot call without self")
raises(function() doc:Layer() end,
	"error in function 'Layer'.\n     argument #2 is '[no object]'; 'number' expected.\n",
	"a missing index")
raises(function() doc:PrepUndo(doc) end,
	"error in function 'PrepUndo'.\n     argument #2 is 'VanuDoc'; 'VanuLayer' expected.\n",
	"PrepUndo wants a layer")
raises(function() VANU.VanuDoc.Width(nil) end, "invalid 'self' in function 'Width'", "nil self")
raises(function() doc.fCameraZoom = 3 end,
	"invalid type in variable assignment.\n     value is 'number'; 'AnimVal' expected.\n",
	"a number assigned to a camera channel")
raises(function() return VANU.VanuDoc[".get"].fCameraZoom(nil) end,
	"invalid 'self' in accessing variable 'fCameraZoom'", "a camera member of nil")
doc.fCameraRoll = doc:Layer(0).fRotationZ
eq(doc.fCameraRoll:CountKeys(), 1, "a whole channel assigned to a camera member is copied")

-- The menu scripts on the fixture of two bones with the vector layer "Arm"
-- (one closed curve of six points) inside, and the empty vector layer
-- "Ground" outside. The document is 120 pixels high: one layer unit is 60.

local function fresh(layerName)
	local doc = document("bones.vanu")
	local si = interface(doc)
	local bones = si:LayerAsGroup(doc:Layer(0))
	local layers = { Skeleton = doc:Layer(0), Arm = bones:LayerByName("Arm"),
		Hat = bones:LayerByName("Hat"), Ground = doc:LayerByName("Ground") }
	set_layer(doc, layers[layerName])
	return doc, layers
end

local function selected_bones(skel)
	local list = {}
	for i = 0, skel:CountBones() - 1 do
		if skel:Bone(i).fSelected then table.insert(list, tostring(i)) end
	end
	return table.concat(list, " ")
end

local function has(list, value)
	for i = 1, table.getn(list) do
		if list[i] == value then return true end
	end
	return false
end

-- The selection commands, on points and on bones.
for _, label in ipairs({ "Select All", "Select None", "Select Inverse", "Select Connected" }) do
	eq(menu_submenu(label), "Select", label .. " sits in the Select submenu")
end
cases({
	{ menu = "Select All", before = { 2 }, after = "0 1 2 3 4 5" },
	{ menu = "Select None", before = { 0, 3 }, after = "" },
	{ menu = "Select Inverse", before = { 0, 1 }, after = "2 3 4 5" },
	{ menu = "Select Connected", before = { 4 }, after = "0 1 2 3 4 5" },
}, function(row)
	local doc = fresh("Arm")
	local mesh = interface(doc):Mesh()
	mesh:SelectNone()
	for _, i in ipairs(row.before) do mesh:Point(i).fSelected = true end
	run_menu(row.menu, doc, nil)
	eq(selected_points(mesh), row.after, row.menu .. " on points")
end)
cases({
	{ menu = "Select All", before = { 1 }, after = "0 1" },
	{ menu = "Select None", before = { 0, 1 }, after = "" },
	{ menu = "Select Inverse", before = { 1 }, after = "0" },
	{ menu = "Select Connected", before = { 1 }, after = "0 1" },
}, function(row)
	local doc = fresh("Skeleton")
	local skel = interface(doc):Skeleton()
	skel:SelectNone()
	for _, i in ipairs(row.before) do skel:Bone(i).fSelected = true end
	run_menu(row.menu, doc, nil)
	eq(selected_bones(skel), row.after, row.menu .. " on bones")
end)
do
	local doc = fresh("Hat")
	set_layer(doc, doc:LayerByName("Ground"))
	eq(menu_enabled("Select All", doc), true, "enabled in a vector layer")
	local note = interface(doc):CreateNewLayer(VANU.LT_NOTE)
	eq(menu_enabled("Select All", doc), false, "disabled in a note layer")
end

-- Insert Rectangle and Insert Oval: the size typed in pixels (the width field
-- has the keyboard when the dialog opens), a filled closed curve of four
-- points centred on the layer's origin, undone at once.
local function bounds(mesh)
	local left, right, bottom, top = 1e9, -1e9, 1e9, -1e9
	for i = 0, mesh:CountPoints() - 1 do
		local p = mesh:Point(i).fPos
		left, right = math.min(left, p.x), math.max(right, p.x)
		bottom, top = math.min(bottom, p.y), math.max(top, p.y)
	end
	return left, right, bottom, top
end

cases({
	{ menu = "Rectangle...", title = "Insert Rectangle", curvature = VANU.PEAKED,
		steps = { "text:80", "tab", "text:40", "return" }, w = 80, h = 40 },
	-- The oval's curvatures follow from its size: its outline is checked below.
	{ menu = "Oval...", title = "Insert Oval",
		steps = { "text:60", "tab", "text:90", "return" }, w = 60, h = 90 },
	-- A width of 0 is refused: the field shows the least width, 1, and the
	-- second Return takes it.
	{ menu = "Rectangle...", title = "Insert Rectangle", curvature = VANU.PEAKED,
		steps = { "text:0", "tab", "text:30", "return", "return" }, w = 1, h = 30 },
}, function(row)
	local doc = fresh("Ground")
	set_frame(doc, 5)
	local mesh = interface(doc):Mesh()
	in_modal(row.title, unpack(row.steps))
	run_menu(row.menu, doc, nil)
	eq(modal_overran(), false, row.title .. ": the dialog closed by itself")
	eq(mesh:CountPoints(), 4, row.title .. ": four points")
	eq(mesh:CountCurves(), 1, row.title .. ": one curve")
	eq(mesh:Curve(0).fClosed, true, row.title .. ": closed")
	eq(mesh:CountShapes(), 1, row.title .. ": filled by one shape")
	eq(mesh:Shape(0):CountEdges(), 4, row.title .. ": the shape runs round the curve")
	eq(selected_points(mesh), "0 1 2 3", row.title .. ": the new points are selected")
	local left, right, bottom, top = bounds(mesh)
	near(right - left, row.w / 60, 1e-5, row.title .. ": width")
	near(top - bottom, row.h / 60, 1e-5, row.title .. ": height")
	near(left + right, 0, 1e-5, row.title .. ": centred across")
	near(bottom + top, 0, 1e-5, row.title .. ": centred up and down")
	if row.curvature ~= nil then
		near(mesh:Curve(0):GetCurvature(0, 5), row.curvature, 1e-6, row.title .. ": curvature")
	end
	eq(mesh:Point(0).fAnimPos:HasKey(5), true, row.title .. ": keyed at the current frame")
	eq(is_dirty(doc), true, row.title .. ": the document changed")
	eq(undo(doc), true, row.title .. ": an undo step")
	eq(interface(doc):Mesh():CountPoints(), 0, row.title .. ": one Ctrl+Z takes it away")
end)
do
	local doc = fresh("Ground")
	in_modal("Insert Rectangle", "escape")
	run_menu("Rectangle...", doc, nil)
	eq(modal_overran(), false, "Escape closes the dialog")
	eq(interface(doc):Mesh():CountPoints(), 0, "Cancel adds nothing")
	eq(can_undo(doc), false, "and records no undo step")
	eq(menu_enabled("Oval...", doc), true, "inserting needs a vector layer")
	set_layer(doc, doc:Layer(0))
	eq(menu_enabled("Oval...", doc), false, "a bone layer has no mesh")
end
-- The size typed last is offered next time, and kept in the preferences.
do
	local doc = fresh("Ground")
	in_modal("Insert Oval", "return")
	run_menu("Oval...", doc, nil)
	local left, right = bounds(interface(doc):Mesh())
	near(right - left, 60 / 60, 1e-5, "the oval offers the width typed before")
end

-- The outlines drawn: every segment of the oval lies within a pixel of the
-- ellipse of the size typed, every segment of the rectangle within a pixel
-- of its sides (one layer unit is 60 pixels).
local function off_ellipse(x, y, a, b)
	-- The distance to the ellipse, to first order: its equation over its slope.
	local f = x * x / (a * a) + y * y / (b * b) - 1
	local gx, gy = 2 * x / (a * a), 2 * y / (b * b)
	return math.abs(f) / math.sqrt(gx * gx + gy * gy)
end
local function off_rectangle(x, y, a, b)
	local dx, dy = math.abs(x) - a, math.abs(y) - b
	if dx <= 0 and dy <= 0 then return math.min(-dx, -dy) end
	dx, dy = math.max(dx, 0), math.max(dy, 0)
	return math.sqrt(dx * dx + dy * dy)
end
cases({
	{ menu = "Oval...", title = "Insert Oval", w = 100, h = 100, off = off_ellipse },
	{ menu = "Oval...", title = "Insert Oval", w = 120, h = 16, off = off_ellipse },
	{ menu = "Oval...", title = "Insert Oval", w = 16, h = 120, off = off_ellipse },
	{ menu = "Rectangle...", title = "Insert Rectangle", w = 100, h = 100, off = off_rectangle },
	{ menu = "Rectangle...", title = "Insert Rectangle", w = 120, h = 16, off = off_rectangle },
}, function(row)
	local doc = fresh("Ground")
	local mesh = interface(doc):Mesh()
	in_modal(row.title, "text:" .. row.w, "tab", "text:" .. row.h, "return")
	run_menu(row.menu, doc, nil)
	local curve = mesh:Curve(0)
	local size = row.title .. " " .. row.w .. " x " .. row.h
	local worst = 0
	for s = 0, curve:CountSegments() - 1 do
		for k = 0, 32 do
			local p = curve:PointOnSegment(s, k / 32)
			worst = math.max(worst, row.off(60 * p.x, 60 * p.y, row.w / 2, row.h / 2))
		end
	end
	eq(worst <= 1, true, size .. ": the outline is " .. worst .. " pixels off its shape")
end)

-- Key Selected Points: the selected points keyed where they are, the others
-- not; the Timeline's point row is told.
do
	local doc = fresh("Ground")
	in_modal("Insert Rectangle", "return")
	run_menu("Rectangle...", doc, nil)
	modal_overran()
	local mesh = interface(doc):Mesh()
	set_frame(doc, 12)
	mesh:SelectNone()
	eq(menu_enabled("Key Selected Points", doc), false, "nothing to key without a selection")
	local p = mesh:Point(1)
	p.fSelected = true
	p.fPos:Set(0.9, -0.2)
	clear_sent()
	eq(menu_submenu("Key Selected Points"), "Points", "in the Points submenu")
	run_menu("Key Selected Points", doc, nil)
	eq(p.fAnimPos:HasKey(12), true, "the selected point is keyed at the frame")
	near(p.fAnimPos:GetValue(12).x, 0.9, 1e-6, "where it stood")
	eq(mesh:Point(2).fAnimPos:HasKey(12), false, "the others are not")
	eq(has(sent(), 10020), true, "the point row is told of the key")
	eq(undo(doc), true, "an undo step")
	eq(interface(doc):Mesh():Point(1).fAnimPos:HasKey(12), false, "undone by one Ctrl+Z")
end

-- Name Point Group: the selection kept under the typed name.
do
	local doc = fresh("Arm")
	local mesh = interface(doc):Mesh()
	mesh:SelectNone()
	eq(menu_enabled("Name Point Group...", doc), false, "needs selected points")
	mesh:Point(3).fSelected = true
	mesh:Point(4).fSelected = true
	in_modal("Name Point Group", "text:Hand", "return")
	run_menu("Name Point Group...", doc, nil)
	eq(modal_overran(), false, "the name dialog closed")
	eq(mesh:CountGroups(), 1, "one group")
	local group = mesh:Group(0)
	eq(group:Name(), "Hand", "named as typed")
	eq(group:CountPoints(), 2, "holding the two selected points")
	eq(undo(doc), true, "an undo step")
	eq(interface(doc):Mesh():CountGroups(), 0, "undone by one Ctrl+Z")
end

-- Duplicate Layer: the copy after the original, current, counted on.
cases({
	{ layer = "Ground", copy = "Ground 2", parent = nil, index = 2 },
	{ layer = "Arm", copy = "Arm 2", parent = "Skeleton", index = 1 },
}, function(row)
	local doc, layers = fresh(row.layer)
	run_menu("Duplicate Layer", doc, nil)
	local copy = interface(doc).layer
	eq(copy:Name(), row.copy, "the copy of " .. row.layer)
	local parent = copy:Parent()
	eq(parent and parent:Name(), row.parent, "beside " .. row.layer)
	local list = parent or doc
	eq(list:Layer(row.index):Name(), row.copy, "right after " .. row.layer)
	if row.layer == "Arm" then
		eq(interface(doc):Mesh():CountPoints(), 6, "with everything in it")
	end
end)

-- Box selection in Select Points, Create Shape and Bind Points: at the press
-- the selection is dropped unless kept, and remembered; at the release the
-- points the view shows inside the rectangle on its screen between the press
-- and the release, edges included, become selected, or unselected with Ctrl,
-- and all others go back to what was remembered. Each drag is compared with
-- that rule worked out here from where each point is shown; on a plain layer
-- it is also the rule of the box in the layer's coordinates. Layers plain,
-- transformed and inside a transformed bone layer, the view turned; curves
-- open and closed, with hidden segments and a shape.

-- A new value of the QE class, owned by Lua, set to the numbers given.
local function made(class, a, b, c)
	local value = class:new_local()
	if c == nil then value:Set(a, b) else value:Set(a, b, c) end
	return value
end

local function vec2(x, y) return made(QE.Vector2, x, y) end
local function point(x, y) return made(QE.Point, x, y) end

-- The rule on the mesh's points: inside(point) says which the box holds.
local function box_rule(mesh, keep, deselect, inside)
	for i = 0, mesh:CountPoints() - 1 do
		local point = mesh:Point(i)
		if not keep then point.fSelected = false end
		point.fPrevSelected = point.fSelected
	end
	for i = 0, mesh:CountPoints() - 1 do
		local point = mesh:Point(i)
		if inside(point.fPos) then
			point.fSelected = not deselect
		else
			point.fSelected = point.fPrevSelected
		end
	end
end

local function between(value, a, b)
	return value >= math.min(a, b) and value <= math.max(a, b)
end

-- Inside the rectangle between the pixels (px, py) and (qx, qy) where the
-- view shows the layer's point.
local function on_screen(v, layer, px, py, qx, qy)
	return function(pos)
		local x, y = pixel_of(v, layer, pos.x, pos.y)
		return between(x, px, qx) and between(y, py, qy)
	end
end

-- Inside the box between the two pixels as the view turns them into the
-- current layer's coordinates.
local function in_layer(v, layer, px, py, qx, qy)
	local from = v:Point2Vec(point(px, py), nil)
	local to = v:Point2Vec(point(qx, qy), nil)
	return function(pos)
		return between(pos.x, from.x, to.x) and between(pos.y, from.y, to.y)
	end
end

-- A straight curve through the positions {{x, y}, ...}, closed when asked.
local function polyline(mesh, positions, closed)
	local first = mesh:CountPoints()
	mesh:AddLonePoint(vec2(positions[1][1], positions[1][2]), 0)
	for i = 2, table.getn(positions) do
		mesh:AppendPoint(vec2(positions[i][1], positions[i][2]), 0)
	end
	if closed then
		mesh:AppendPoint(vec2(positions[1][1], positions[1][2]), 0)
		mesh:WeldPoints(mesh:CountPoints() - 1, first, 0)
	end
	return mesh:Curve(mesh:CountCurves() - 1)
end

-- Four open rows of five points 0.2 apart (points 0 to 19), the middle
-- segments of the third one hidden, and a filled closed square round
-- (0.7, 0) (points 20 to 23), its shape selected.
local function drawing(doc, layer)
	set_layer(doc, layer)
	local si = interface(doc)
	local mesh = si:Mesh()
	for _, y in ipairs({-0.3, -0.1, 0.1, 0.3}) do
		local row = polyline(mesh, {{-0.4, y}, {-0.2, y}, {0, y}, {0.2, y}, {0.4, y}}, false)
		if y == 0.1 then
			row:SetSegmentOn(1, false)
			row:SetSegmentOn(2, false)
		end
	end
	polyline(mesh, {{0.6, -0.1}, {0.8, -0.1}, {0.8, 0.1}, {0.6, 0.1}}, true)
	mesh:SelectNone()
	for i = 20, 23 do mesh:Point(i).fSelected = true end
	si:CreateShape(true, 0, true)
	layer:UpdateCurFrame()
	eq(mesh:CountPoints(), 24, "the drawing's points")
	eq(mesh:CountShapes(), 1, "the drawing's shape")
	return mesh
end

local START = {1, 5, 9, 13, 17, 21}

local function select_start(mesh)
	mesh:SelectNone()
	for _, i in ipairs(START) do mesh:Point(i).fSelected = true end
	mesh:Shape(0).fSelected = true
end

-- The segments whose two points are selected, counted by the points' ids.
local function selected_edges(mesh)
	local ids = {}
	for i = 0, mesh:CountPoints() - 1 do ids[mesh:Point(i)] = i end
	local count = 0
	for c = 0, mesh:CountCurves() - 1 do
		local curve = mesh:Curve(c)
		local n = curve:CountPoints()
		for s = 0, curve:CountSegments() - 1 do
			local a = mesh:Point(ids[curve:Point(s)])
			local b = mesh:Point(ids[curve:Point(s + 1 < n and s + 1 or 0)])
			if a.fSelected and b.fSelected then count = count + 1 end
		end
	end
	return count
end

-- Boxes in the layer's coordinates, their corners midway between the points.
local BOXES = {
	{-0.5, -0.4, 0.5, 0.4},		-- the rows
	{-0.1, -0.2, 0.3, 0.2},		-- inner points
	{0.3, 0.2, -0.1, -0.2},		-- the same dragged the other way
	{0.9, 0.4, 0.5, -0.4},		-- the square
	{-0.3, 0, -0.1, 0.4},		-- two points
	{0.1, 0.05, 0.15, 0.15},	-- none
}
local MODIFIERS = {"", "shift", "ctrl", "shift+ctrl", "alt"}

-- Drags each box with each modifier in the current tool and compares the
-- selection with the screen's rule from the same start, and with the layer's
-- too when asked; keep and deselect say how the tool reads the modifiers.
local function compare(doc, v, layer, mesh, label, keep, deselect, alsoInLayer)
	local rules = {on_screen}
	if alsoInLayer then rules[2] = in_layer end
	for b, box in ipairs(BOXES) do
		for _, mods in ipairs(MODIFIERS) do
			local what = label .. ", box " .. b .. " " .. mods
			local px, py = pixel_of(v, layer, box[1], box[2])
			local qx, qy = pixel_of(v, layer, box[3], box[4])
			eq(v:PickPoint(point(px, py)), -1, what .. ": the press lies on no point")
			select_start(mesh)
			press(v, px, py, mods)
			move(v, math.floor((px + qx) / 2), py, mods)
			move(v, qx, qy, mods)
			release(v, qx, qy, mods)
			local tool = selected_points(mesh)
			local toolEdges = interface(doc):CountSelectedEdges()
			eq(interface(doc):CountSelectedShapes(), 1, what .. ": the shape keeps its selection")
			for _, rule in ipairs(rules) do
				select_start(mesh)
				box_rule(mesh, keep(mods), deselect(mods), rule(v, layer, px, py, qx, qy))
				eq(tool, selected_points(mesh), what .. ": the points the rule selects")
				eq(toolEdges, selected_edges(mesh), what .. ": the segments that follow them")
			end
		end
	end
end

local function has(mods, name) return string.find(mods, name) ~= nil end
local function shift_or_ctrl(mods) return has(mods, "shift") or has(mods, "ctrl") end
local function ctrl(mods) return has(mods, "ctrl") end
local function shift(mods) return has(mods, "shift") end
local function never() return false end

-- Some boxes with their points named, so that the rule itself is pinned.
local function expected_sets(v, layer, mesh, label)
	local rows = {
		{1, "", "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19"},
		{1, "shift", "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 21"},
		{1, "ctrl", "21"},
		{2, "", "7 8 12 13"},
		{3, "ctrl", "1 5 9 17 21"},
		{4, "shift", "1 5 9 13 17 20 21 22 23"},
		{5, "alt", "11 16"},
		{6, "shift", "1 5 9 13 17 21"},
		{6, "", ""},
	}
	for _, row in ipairs(rows) do
		local box = BOXES[row[1]]
		select_start(mesh)
		local px, py = pixel_of(v, layer, box[1], box[2])
		local qx, qy = pixel_of(v, layer, box[3], box[4])
		press(v, px, py, row[2])
		move(v, qx, qy, row[2])
		release(v, qx, qy, row[2])
		eq(selected_points(mesh), row[3], label .. ", box " .. row[1] .. " " .. row[2])
	end
end

local function turn(layer, angle, sx, sy, dx, dy)
	layer.fRotationZ:SetValue(0, angle)
	layer.fScale:SetValue(0, made(QE.Vector3, sx, sy, 1))
	layer.fTranslation:SetValue(0, made(QE.Vector3, dx, dy, 0))
	layer:UpdateCurFrame()
end

for _, tool in ipairs({"QE_SelectPoints", "QE_CreateShape"}) do
	do
		local doc, v, layers = fixture("Ground", tool)
		local mesh = drawing(doc, layers.Ground)
		expected_sets(v, layers.Ground, mesh, tool .. " plain")
		compare(doc, v, layers.Ground, mesh, tool .. " plain", shift_or_ctrl, ctrl, true)
		turn(layers.Ground, 0.5, 1.3, 0.8, 0.1, -0.1)
		compare(doc, v, layers.Ground, mesh, tool .. " transformed", shift_or_ctrl, ctrl)
		-- The view turned a quarter and zoomed in by right-button drags.
		local x0, y0 = pixel_of(v, layers.Ground, 0.4, 0)
		v:RotateDown(point(300, 150))
		v:RotateMoved(point(200, 250))
		v:RotateUp(point(200, 250))
		v:ZoomDown(point(200, 150))
		v:ZoomMoved(point(230, 150))
		v:ZoomUp(point(230, 150))
		local x1, y1 = pixel_of(v, layers.Ground, 0.4, 0)
		eq(math.abs(x1 - x0) + math.abs(y1 - y0) > 20, true, "the view turned")
		compare(doc, v, layers.Ground, mesh, tool .. " turned view", shift_or_ctrl, ctrl)
	end
	do
		local doc, v, layers = fixture("Hat", tool)
		local mesh = drawing(doc, layers.Hat)
		turn(layers.Skeleton, -0.3, 1.2, 1.1, -0.2, 0.1)
		turn(layers.Hat, 0.2, 0.9, 1, 0.05, 0)
		compare(doc, v, layers.Hat, mesh, tool .. " in a bone layer", shift_or_ctrl, ctrl)
	end
end

-- Bind Points keeps the selection with Shift only and never takes points
-- out; its presses lie away from the bones, which stand on x = 0.
do
	local doc, v, layers = fixture("Hat", "QE_BindPoints")
	local mesh = drawing(doc, layers.Hat)
	turn(layers.Skeleton, 0.2, 1.1, 0.9, 0.1, 0.1)
	local saved = BOXES
	BOXES = {{-0.5, -0.4, 0.5, 0.4}, {0.3, 0.2, -0.1, -0.2}, {0.9, 0.4, 0.5, -0.4},
		{-0.3, 0, -0.1, 0.4}}
	compare(doc, v, layers.Hat, mesh, "QE_BindPoints", shift, never)
	BOXES = saved
end

-- A thin box drawn over the diagonal of a square of nine points on a layer
-- turned by 45 degrees, which the screen shows level, selects those three
-- points only: the box in the layer's coordinates between its corners would
-- hold others too. Each tool, in a bone layer.
for _, tool in ipairs({"QE_SelectPoints", "QE_CreateShape", "QE_BindPoints"}) do
	local doc, v, layers = fixture("Hat", tool)
	set_layer(doc, layers.Hat)
	local mesh = interface(doc):Mesh()
	for _, y in ipairs({0.3, 0.5, 0.7}) do
		polyline(mesh, {{0.3, y}, {0.5, y}, {0.7, y}}, false)
	end
	turn(layers.Hat, math.pi / 4, 1, 1, 0, 0)
	-- Points 2, 4 and 6 run from (0.7, 0.3) to (0.3, 0.7), level on the screen.
	local ax, ay = pixel_of(v, layers.Hat, 0.3, 0.7)
	local bx, by = pixel_of(v, layers.Hat, 0.7, 0.3)
	eq(math.abs(ay - by) <= 1, true, tool .. ": the diagonal lies level")
	press(v, ax - 12, ay - 4)
	move(v, bx, by)
	release(v, bx + 12, by + 4)
	eq(selected_points(mesh), "2 4 6", tool .. ": the points under the thin box")
end

-- The box's edges belong to it: a point shown on the release's pixel is
-- selected, those two pixels past the box's sides are not; the layer and the
-- view turned.
do
	local doc, v, layers = fixture("Ground", "QE_SelectPoints")
	set_layer(doc, layers.Ground)
	turn(layers.Ground, 0.3, 1.1, 0.9, 0, 0)
	v:RotateDown(point(300, 150))
	v:RotateMoved(point(250, 250))
	v:RotateUp(point(250, 250))
	local mesh = interface(doc):Mesh()
	local px, py = pixel_of(v, layers.Ground, -0.3, -0.3)
	local qx, qy = pixel_of(v, layers.Ground, 0.2, 0.2)
	local dx = qx > px and 2 or -2
	local dy = qy > py and 2 or -2
	local pixels = {{qx, qy}, {qx + dx, qy}, {qx, qy + dy}}
	local positions = {}
	for i, at in ipairs(pixels) do
		local pos = v:Point2Vec(point(at[1], at[2]), nil)
		positions[i] = {pos.x, pos.y}
	end
	polyline(mesh, positions, false)
	layers.Ground:UpdateCurFrame()
	for i, at in ipairs(pixels) do
		local pos = mesh:Point(i - 1).fPos
		local x, y = pixel_of(v, layers.Ground, pos.x, pos.y)
		eq(x .. " " .. y, at[1] .. " " .. at[2], "where point " .. (i - 1) .. " is shown")
	end
	press(v, px, py)
	release(v, qx, qy)
	eq(selected_points(mesh), "0", "the point on the box's corner")
end

-- A drag of many moves over a drawing of many points looks no point up in
-- Lua: the mesh walks its points itself.
do
	local doc, v, layers = fixture("Ground", "QE_SelectPoints")
	set_layer(doc, layers.Ground)
	local mesh = interface(doc):Mesh()
	for row = 0, 19 do
		local positions = {}
		for k = 0, 19 do positions[k + 1] = {-0.5 + 0.05 * k, -0.5 + 0.05 * row} end
		polyline(mesh, positions, false)
	end
	layers.Ground:UpdateCurFrame()
	local class = getmetatable(mesh)
	local lookup = rawget(class, "Point")
	local lookups = 0
	rawset(class, "Point", function(self, i)
		lookups = lookups + 1
		return lookup(self, i)
	end)
	local px, py = pixel_of(v, layers.Ground, -0.6, -0.6)
	local qx, qy = pixel_of(v, layers.Ground, 0.01, 0.6)
	press(v, px, py)
	for k = 1, 8 do
		move(v, px + math.floor((qx - px) * k / 8), py + math.floor((qy - py) * k / 8))
	end
	release(v, qx, qy)
	rawset(class, "Point", lookup)
	eq(lookups, 0, "points looked up in Lua during the drag")
	eq(interface(doc):CountSelectedPoints(), 220, "the box selects the left half")
end

-- Box selection in Select Points, Create Shape and Bind Points, compared
-- with the rule the tools had when they walked the points in Lua: at the
-- press the selection is dropped unless kept, and remembered; at the release
-- the points whose position lies in the box from the press to the release
-- (both as the view turns the pointer into layer coordinates) become
-- selected, or unselected with Ctrl, and all others go back to what was
-- remembered. Layers plain, transformed and inside a transformed bone layer,
-- the view turned; curves open and closed, with hidden segments and a shape.

-- The rule as the tools had it, on the mesh's points.
local function lua_rule(mesh, from, to, keep, deselect)
	for i = 0, mesh:CountPoints() - 1 do
		local point = mesh:Point(i)
		if not keep then point.fSelected = false end
		point.fPrevSelected = point.fSelected
	end
	local left = math.min(from.x, to.x)
	local right = math.max(from.x, to.x)
	local bottom = math.min(from.y, to.y)
	local top = math.max(from.y, to.y)
	for i = 0, mesh:CountPoints() - 1 do
		local point = mesh:Point(i)
		local p = point.fPos
		if p.x >= left and p.x <= right and p.y >= bottom and p.y <= top then
			point.fSelected = not deselect
		else
			point.fSelected = point.fPrevSelected
		end
	end
end

-- A new value of the QE class, owned by Lua, set to the numbers given.
local function made(class, a, b, c)
	local value = class:new_local()
	if c == nil then value:Set(a, b) else value:Set(a, b, c) end
	return value
end

local function vec2(x, y) return made(QE.Vector2, x, y) end
local function point(x, y) return made(QE.Point, x, y) end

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
-- selection with the rule's from the same start; keep and deselect say how
-- the tool reads the modifiers.
local function compare(doc, v, layer, mesh, label, keep, deselect)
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
			select_start(mesh)
			lua_rule(mesh, v:Point2Vec(point(px, py), nil), v:Point2Vec(point(qx, qy), nil),
				keep(mods), deselect(mods))
			eq(tool, selected_points(mesh), what .. ": the points the rule selects")
			eq(toolEdges, selected_edges(mesh), what .. ": the segments that follow them")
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
		compare(doc, v, layers.Ground, mesh, tool .. " plain", shift_or_ctrl, ctrl)
		turn(layers.Ground, 0.5, 1.3, 0.8, 0.1, -0.1)
		expected_sets(v, layers.Ground, mesh, tool .. " transformed")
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

-- The box's edges belong to it: a point exactly where the release lies in
-- the layer's coordinates is selected, one just past it is not.
do
	local doc, v, layers = fixture("Ground", "QE_SelectPoints")
	set_layer(doc, layers.Ground)
	turn(layers.Ground, 0.3, 1.1, 0.9, 0, 0)
	local mesh = interface(doc):Mesh()
	local px, py = pixel_of(v, layers.Ground, -0.3, -0.3)
	local qx, qy = pixel_of(v, layers.Ground, 0.2, 0.2)
	local corner = v:Point2Vec(point(qx, qy), nil)
	polyline(mesh, {{corner.x, corner.y}, {corner.x + 0.001, corner.y}}, false)
	layers.Ground:UpdateCurFrame()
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

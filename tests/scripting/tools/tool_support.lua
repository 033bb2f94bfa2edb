-- Fixtures and checks shared by the tool test files: meshes built through
-- the mesh bindings on the fixture's vector layer, and a text form of the
-- layer's mesh to compare before an edit and after its undo.

function mesh() return si():Mesh() end

function vec2(x, y)
	local v = QE.Vector2:new_local()
	v:Set(x, y)
	return v
end

-- A curve through the points {{x, y}, ...}, closed when asked, every
-- position peaked so that segments run straight between the points. The
-- indices of its points are those after the points already there.
function polyline(points, closed)
	local m = mesh()
	local first = m:CountPoints()
	local n = table.getn(points)
	m:AddLonePoint(vec2(points[1][1], points[1][2]), 0)
	for i = 2, n do
		m:AppendPoint(vec2(points[i][1], points[i][2]), 0)
	end
	if closed then
		m:AppendPoint(vec2(points[1][1], points[1][2]), 0)
		m:WeldPoints(m:CountPoints() - 1, first, 0)
	end
	local curve = m:Curve(m:CountCurves() - 1)
	for i = 0, curve:CountPoints() - 1 do
		curve:SetCurvature(i, VANU.PEAKED, 0)
	end
	m:SelectNone()
	doc:Layer(0):UpdateCurFrame()
	return first
end

-- The square of half side h about (cx, cy), counter-clockwise from its
-- lower left corner.
function square(cx, cy, h)
	return polyline({{cx - h, cy - h}, {cx + h, cy - h}, {cx + h, cy + h}, {cx - h, cy + h}}, true)
end

function select_only(ids)
	local m = mesh()
	m:SelectNone()
	for i = 1, table.getn(ids) do
		m:Point(ids[i]).fSelected = true
	end
end

function selected_ids()
	local m = mesh()
	local ids = {}
	for i = 0, m:CountPoints() - 1 do
		if m:Point(i).fSelected then table.insert(ids, i) end
	end
	return table.concat(ids, " ")
end

local function num(v) return string.format("%.4f", v) end
local function where(point) return num(point.fPos.x) .. "," .. num(point.fPos.y) end

-- Points with their positions and bones, curves with the positions of their
-- points, closing, segment and curvature at the current frame, shapes with
-- their edges and colours, groups with the positions of their points.
function mesh_text()
	local m = mesh()
	local f = si().frame
	local parts = {}
	for i = 0, m:CountPoints() - 1 do
		local point = m:Point(i)
		table.insert(parts, "p" .. i .. "(" .. where(point) .. ")b" .. point.fParent)
	end
	for c = 0, m:CountCurves() - 1 do
		local curve = m:Curve(c)
		local text = "c" .. c .. (curve.fClosed and "closed" or "open") .. "["
		for i = 0, curve:CountPoints() - 1 do
			text = text .. " " .. where(curve:Point(i)) .. ":" .. num(curve:GetCurvature(i, f))
				.. (curve:IsSegmentOn(i) and "" or "off")
		end
		table.insert(parts, text .. "]")
	end
	for g = 0, m:CountGroups() - 1 do
		local group = m:Group(g)
		local text = "g" .. g .. " " .. group:Name() .. "["
		for i = 0, group:CountPoints() - 1 do
			text = text .. " " .. where(group:Point(i))
		end
		table.insert(parts, text .. "]")
	end
	for s = 0, m:CountShapes() - 1 do
		local shape = m:Shape(s)
		local text = "s" .. s .. "["
		for e = 0, shape:CountEdges() - 1 do
			local curve, segment = shape:GetEdge(e, 0, 0)
			text = text .. " " .. curve .. ":" .. segment
		end
		local fill = shape.fMyStyle.fFillCol:GetValue(f)
		table.insert(parts, text .. "] fill " .. num(fill.r) .. num(fill.g) .. num(fill.b))
	end
	return table.concat(parts, " ")
end

-- fn makes one edit: afterwards the document is dirty and one undo step
-- takes the mesh back to what it was, leaving no further step.
function undone_by_one_step(fn, label)
	clear_undo()
	local before = mesh_text()
	fn()
	local after = mesh_text()
	if after == before then fail(label, "the edit changed nothing") end
	eq(undo(), true, label .. ": there is an undo step")
	eq(mesh_text(), before, label .. ": the undo restores the mesh")
	eq(can_undo(), false, label .. ": one step was recorded")
end

-- fn changes nothing and records no undo step.
function records_nothing(fn, label)
	clear_undo()
	local before = mesh_text()
	fn()
	eq(mesh_text(), before, label .. ": nothing changes")
	eq(can_undo(), false, label .. ": no undo step")
end

-- Whether the message was sent since the last forget().
function was_sent(what)
	local list = sent()
	for i = 1, table.getn(list) do
		if list[i] == what then return true end
	end
	return false
end

-- Positions come from the pointer's pixel: a pixel of the test view is
-- 1/135 of a unit.
PIXEL = 1 / 135

function near_vec(v, x, y, label)
	near(v.x, x, PIXEL, label .. " x")
	near(v.y, y, PIXEL, label .. " y")
end

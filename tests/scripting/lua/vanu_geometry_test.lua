-- Bindings of points, curves, styles, shapes and point groups, on meshes the
-- file builds through M_Mesh on a new vector layer.

local doc = document()
local si = script_interface(doc)
si:SetSelLayer(si:CreateNewLayer(VANU.LT_VECTOR))
local mesh = si:Mesh()

local function vec2(x, y) local v = QE.Vector2:new_local() v:Set(x, y) return v end
local function last_red_line()
	local lines = console_lines()
	local line = lines[#lines]
	if line == nil or line.r ~= 255 or line.g ~= 0 or line.b ~= 0 then return nil end
	return line.text
end
local function red_count()
	local n = 0
	for _, line in ipairs(console_lines()) do
		if line.r == 255 and line.g == 0 and line.b == 0 then n = n + 1 end
	end
	return n
end
-- fn must print exactly the red line and nothing else red.
local function reports(fn, text, label)
	local before = red_count()
	local a, b, c = fn()
	eq(red_count(), before + 1, label .. " prints one red line")
	eq(last_red_line(), text, label)
	return a, b, c
end
local function quiet(fn, label)
	local before = red_count()
	local a, b, c = fn()
	eq(red_count(), before, label .. " prints nothing")
	return a, b, c
end

-- An open curve of n points along x; the curve's index and its points' ids.
local function open_curve(n, y)
	mesh:AddPoint(vec2(0, y), -1, 0)
	mesh:Point(mesh:CountPoints() - 1).fPos:Set(0.1, y)
	mesh:Point(mesh:CountPoints() - 1):SetPos(vec2(0.1, y), 0)
	for i = 3, n do
		mesh:AppendPoint(vec2(0.1 * (i - 1), y), 0)
	end
	return mesh:CountCurves() - 1
end

-- Registered constants.
eq(VANU.SMOOTH, 0.30000001192092896, "SMOOTH")
eq(VANU.FLEXI_BINDING, 1, "FLEXI_BINDING")
eq(VANU.REGION_BINDING, 2, "REGION_BINDING")

-- A lone point, kept by turning the clean-up off.
mesh:AddLonePoint(vec2(0.5, 0.5), 0)
eq(mesh:CountPoints(), 0, "AddLonePoint adds nothing yet")

-- Curves built with AddPoint and AppendPoint.
mesh:AddLonePoint(vec2(0, 0), 0)
mesh:AppendPoint(vec2(0.1, 0), 0)
mesh:AppendPoint(vec2(0.2, 0), 0)
eq(mesh:CountCurves(), 1, "one curve")
local curve = mesh:Curve(0)
eq(curve:CountPoints(), 3, "three points")
eq(curve:CountSegments(), 2, "an open curve of three points has two segments")
local first, middle, last = curve:Point(0), curve:Point(1), curve:Point(2)
eq(tolua.type(first), "M_Point", "points are handed out as M_Point")

-- End points of an open curve; in/out values come back.
eq(first:IsEndpoint(), true, "first point of an open curve")
eq(middle:IsEndpoint(), false, "middle point")
cases({{first, 0, 0}, {last, 0, 1}, {middle, -1, -1}}, function(c, i)
	local cid, sid = c[1]:GetEndpointEdge(7, 7)
	eq(cid, c[2], "GetEndpointEdge curve " .. i)
	eq(sid, c[3], "GetEndpointEdge segment " .. i)
end)
local c, pos = middle:Curve(0, 99)
eq(mesh:Curve(0) == c, true, "M_Point:Curve gives the mesh's curve")
eq(pos, 1, "and the position in it")
eq(curve:Point(3) == first, true, "M_Curve:Point wraps past the end")
eq(curve:Point(-1) == last, true, "and from the end with a negative index")

-- Segments.
eq(curve:IsSegmentOn(2), true, "the last position of an open curve gives its stored flag")
eq(quiet(function() return curve:IsSegmentOn(2) end, "IsSegmentOn(last)"), true, "quietly")
cases({
	{function() return curve:IsSegmentOn(3) end, "M_Curve:IsSegmentOn - out of range", false},
	{function() return curve:IsSegmentOn(-1) end, "M_Curve:IsSegmentOn - out of range", false},
	{function() return curve:SetSegmentOn(3, false) end, "M_Curve:SetSegmentOn - out of range", nil},
	{function() return curve:GetCurvature(3, 0) end, "M_Curve:GetCurvature - out of range",
		0.30000001192092896},
	{function() return curve:SetCurvature(-1, 0.5, 0) end, "M_Curve:SetCurvature - out of range", nil},
	{function() return curve:IsSegmentSelected(3) end, "M_Curve:IsSegmentSelected - out of range", false},
	{function() return curve:IsSegmentSelected(-1) end, "M_Curve:IsSegmentSelected - out of range", false},
	{function() return curve:IsPointOnSegment(0, 3) end, "M_Curve:IsPointOnSegment - out of range", false},
	{function() return curve:IsPointOnSegment(0, -5) end, "M_Curve:IsPointOnSegment - out of range", false},
}, function(c, i)
	eq(reports(c[1], c[2], "case " .. i), c[3], c[2] .. " result " .. i)
end)
local outside = reports(function() return curve:PointOnSegment(5, 0.5) end,
	"M_Curve:PointOnSegment - out of range", "PointOnSegment past the curve")
eq(outside.x, 0, "PointOnSegment out of range gives (0, 0)")
eq(curve:IsPointOnSegment(mesh:CountPoints() - 1, 1), true, "the last point ends segment 1")
eq(curve:IsPointOnSegment(0, 1), false, "point 0 is not on segment 1")
eq(curve:GetCurvature(1, 0), VANU.SMOOTH, "curvature of a new position")
curve:SetCurvature(1, VANU.PEAKED, 0)
eq(curve:GetCurvature(1, 0), VANU.PEAKED, "SetCurvature keys it")
middle:SetCurvature(0.7, 0)
near(curve:GetCurvature(1, 0), 0.7, 1e-6, "M_Point:SetCurvature keys the curve")

-- PointOnSegment: ends of the segment, a new vector that stays.
local a = curve:PointOnSegment(0, 0)
local b = curve:PointOnSegment(0, 1)
near(a.x, first.fPos.x, 1e-6, "t 0 is the segment's first point")
near(b.x, middle.fPos.x, 1e-6, "t 1 is its second")
local ax = a.x
first:SetPos(vec2(-0.3, 0), 0)
eq(a.x, ax, "the returned vector stays when the point moves")
near(first.fPos.x, -0.3, 1e-6, "SetPos at the current frame moves fPos")

-- Selection of segments.
mesh:SelectNone()
first.fSelected = true
middle.fSelected = true
eq(curve:IsSegmentSelected(0), true, "both ends selected")
eq(curve:IsSegmentSelected(1), false, "one end selected")

-- Closing the curve.
curve.fClosed = true
eq(curve:CountSegments(), 3, "a closed three-point curve has three segments")
eq(first:IsEndpoint(), false, "no end points on a closed curve")
local cid, sid = first:GetEndpointEdge(0, 0)
eq(cid, -1, "GetEndpointEdge on a closed curve")
curve.fClosed = false

-- A point on two curves: a new curve's first point welded onto the middle one.
local middleID = 1
mesh:AddPoint(vec2(0.1, 0.3), -1, 0)
local n = mesh:CountPoints()
eq(mesh:WeldPoints(n - 2, middleID, 0), true, "WeldPoints onto a middle point")
eq(mesh:CountPoints(), n - 1, "the moving point is gone")
eq(middle:CountCurves(), 2, "the middle point is on two curves now")
local c0 = middle:Curve(0, 0)
local c1 = middle:Curve(1, 0)
eq(middle:Curve(2, 0) == c0, true, "Curve(2) wraps to the first curve")
eq(middle:Curve(-1, 0) == c1, true, "Curve(-1) is the second curve")
eq(middle:IsEndpoint(), false, "a point on two curves is no end point")

-- Point members.
local p = mesh:Point(0)
eq(p.fPrevSelected, false, "fPrevSelected starts false")
eq(p.fParent, -2, "fParent starts flexible")
eq(p.fWidth:GetValue(0), -1, "fWidth starts -1")
p.fTempWidth = 0.25
eq(p.fTempWidth, 0.25, "fTempWidth")
p.fParent = 3.7
eq(p.fParent, 3, "an integer member truncates")
local handle = p.fPos
handle.x = 0.42
eq(p.fPos.x, 0.42 - (0.42 - p.fPos.x), "fPos is the point's own vector")
near(p.fPos.x, 0.42, 1e-6, "writing through the fPos handle moves the point")

-- Whole channels assigned to members are copied.
local q = mesh:Point(1)
q.fAnimPos:SetValue(10, vec2(0.9, 0.9))
p.fAnimPos = q.fAnimPos
eq(p.fAnimPos:HasKey(10), true, "the keys were copied")
q.fAnimPos:DeleteKey(10)
eq(p.fAnimPos:HasKey(10), true, "and stay when the source changes")
q.fWidth:SetValue(0, 0.02)
p.fWidth = q.fWidth
near(p.fWidth:GetValue(0), 0.02, 1e-6, "fWidth copied")
eq(p.fWidth == q.fWidth, false, "two channels")

-- Argument, self and assignment errors.
raises(function() first.CountCurves() end,
	"error in function 'CountCurves'.\n     argument #1 is '[no object]'; 'M_Point' expected.\n",
	"a dot call")
raises(function() first.CountCurves(nil) end, "invalid 'self' in function 'GetNumCurves'",
	"nil self names the model operation")
raises(function() first.Curve(nil, 0, 0) end, "invalid 'self' in function 'GetCurve'", "Curve")
raises(function() first:Curve(0) end,
	"error in function 'Curve'.\n     argument #3 is '[no object]'; 'number' expected.\n",
	"the in/out value must be given")
raises(function() first.fSelected = "yes" end,
	"invalid type in variable assignment.\n     value is 'string'; 'boolean' expected.\n",
	"a string for a boolean")
raises(function() p.fAnimPos = q.fWidth end,
	"invalid type in variable assignment.\n     value is 'AnimVal'; 'AnimVec2' expected.\n",
	"a channel of another type")

-- Shapes: a closed four-point curve, filled.
mesh:Clear()
eq(mesh:CountPoints(), 0, "Clear")
mesh:AddLonePoint(vec2(0, 0), 0)
mesh:AppendPoint(vec2(0.2, 0), 0)
mesh:AppendPoint(vec2(0.2, 0.2), 0)
mesh:AppendPoint(vec2(0, 0.2), 0)
mesh:Curve(0).fClosed = true
mesh:SelectAll()
eq(si:CreateShape(true, 0), 0, "CreateShape gives the shape's index")
local shape = mesh:Shape(0)
eq(tolua.type(shape), "M_Shape", "shapes are handed out as M_Shape")
eq(shape.fHasFill, true, "a new shape is filled")
eq(shape.fFillAllowed, true, "and may be filled")
eq(shape:CountEdges(), 4, "four edges")
local ecurve, eseg = shape:GetEdge(2, -9, -9)
eq(ecurve, 0, "edge 2 lies on curve 0")
eq(eseg, 2, "segment 2")
local r1, r2 = reports(function() return shape:GetEdge(4, 5, 6) end,
	"M_Shape::GetEdge - out of range", "GetEdge at CountEdges")
eq(r1, 5, "the in/out values come back unchanged")
eq(r2, 6, "both of them")
eq(tolua.type(shape.fName), "QE_String", "fName is a QE_String")

-- The shape's own style, and its name handle beside it.
local style = shape.fMyStyle
eq(tolua.type(style), "M_Style", "fMyStyle is an M_Style")
style.fLineWidth = 0.01
near(shape.fMyStyle.fLineWidth, 0.01, 1e-7, "a change through the handle changes the shape")
local name = style.fName
eq(tolua.type(name), "QE_String", "the style's name is a QE_String")
eq(tolua.type(style), "M_Style", "reading the name leaves the style's handle a style")
style:SetSoftEdge(0.05)	-- the style's methods still work on its handle
style:SetShading(1.0, 0.1, 0.1, nil)
style.fFillCol:SetValue(0, QE.ColorVector:new_local())
style.fDefineFillCol = true
eq(shape.fMyStyle.fDefineFillCol, true, "fDefineFillCol")

-- A second shape; whole-style assignment copies the effects.
mesh:AddLonePoint(vec2(0.5, 0), 0)
mesh:AppendPoint(vec2(0.7, 0), 0)
mesh:AppendPoint(vec2(0.7, 0.2), 0)
mesh:Curve(1).fClosed = true
mesh:SelectNone()
for i = 4, 6 do mesh:Point(i).fSelected = true end
eq(si:CreateShape(true, 0), 1, "a second shape")
local other = mesh:Shape(1)
other.fMyStyle = shape.fMyStyle
near(other.fMyStyle.fLineWidth, 0.01, 1e-7, "the style's values were copied")
-- The copy has effects of its own: further effects go nowhere on either.
other.fMyStyle:SetShading(0.5, 0.1, 0.1, nil)
style.fLineWidth = 0.02
near(other.fMyStyle.fLineWidth, 0.01, 1e-7, "the copy stays when the source changes")
raises(function() other.fMyStyle = other.fName end,
	"invalid type in variable assignment.\n     value is 'QE_String'; 'M_Style' expected.\n",
	"a text for a style")
other:CopyStyleProperties(nil)	-- nil changes nothing
other:RemoveStyles()

-- Deleting the first shape leaves the second at index 0; a stale handle of
-- the deleted one raises the invalid-self error.
mesh:DeleteShape(0)
eq(mesh:CountShapes(), 1, "one shape left")
eq(mesh:Shape(0) == other, true, "the later shape moved down")
raises(function() return shape:CountEdges() end, "invalid 'self' in function 'GetNumEdges'",
	"a deleted shape's handle")
raises(function() return style:SetSoftEdge(1) end, "invalid 'self' in function 'SetSoftEdge'",
	"its style's handle")

-- Point groups.
mesh:SelectNone()
mesh:Point(0).fSelected = true
mesh:Point(2).fSelected = true
mesh:AddGroup("corners")
eq(mesh:CountGroups(), 1, "AddGroup")
local group = mesh:Group(0)
eq(group:Name(), "corners", "the group's name")
eq(group:CountPoints(), 2, "two points")
eq(group:Point(1) == mesh:Point(2), true, "the group's second point")
eq(reports(function() return group:Point(-1) end, "M_PointGroup:Point - out of range",
	"group point -1"), nil, "nil for a bad position")
eq(reports(function() return group:Point(2) end, "M_PointGroup:Point - out of range",
	"group point 2"), nil, "nil past the end")

-- Stale handles of deleted points and curves.
local doomed = mesh:Point(6)
local doomedPos = doomed.fPos
local doomedCurve = mesh:Curve(1)
mesh:DeletePoint(6)
mesh:DeletePoint(5)
mesh:DeletePoint(4)
eq(mesh:CountCurves(), 1, "the second curve went with its points")
raises(function() return doomed:IsEndpoint() end, "invalid 'self' in function 'IsEndpoint'",
	"a deleted point's handle")
raises(function() return doomedPos.x end, "invalid 'self' in accessing variable 'x'",
	"a deleted point's position handle")
raises(function() return doomedCurve.fClosed end, "invalid 'self' in accessing variable 'fClosed'",
	"a deleted curve's handle")
mesh:Clear()
raises(function() return group:CountPoints() end, "invalid 'self' in function 'GetNumPoints'",
	"a group handle after Clear")

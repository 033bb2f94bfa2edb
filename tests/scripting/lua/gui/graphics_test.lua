-- QE_Graphics as scripts use it: colours, the pixel pen, the matrix stack,
-- projection and the pick protocol, on a 64 x 48 target cleared to white.
local g = test_graphics()
local function point(x, y) local p = QE.Point:new_local(); p:Set(x, y); return p end
local function v2(x, y) local v = QE.Vector2:new_local(); v:Set(x, y); return v end

eq(g:Width(), 64, "Width")
eq(g:Height(), 48, "Height")

-- Colours keep the low 8 bits of each truncated value; alpha defaults to 255.
cases({
	{{300, 0, 0}, {44, 0, 0, 255}}, {{-1, 0, 0}, {255, 0, 0, 255}},
	{{10.9, 20.2, 30.5, 128}, {10, 20, 30, 128}}, {{0, 511, 0}, {0, 255, 0, 255}},
}, function(c, i)
	g:SetColor(unpack(c[1]))
	g:SetPenWidth(1)
	g:MoveTo(2, 2 + i)
	g:LineTo(2, 2 + i)
	local r, gr, b = pixel(2, 2 + i)
	eq(table.concat({r, gr, b}, ","), table.concat({c[2][1], c[2][2], c[2][3]}, ","),
		"SetColor(" .. table.concat(c[1], ", ") .. ")")
end)

-- The pixel pen takes whole pixels: 10.7 and 20.2 are (10, 20).
g:Clear(255, 255, 255)
g:SetColor(0, 0, 0)
g:MoveTo(10.7, 20.2)
g:LineTo(10.7, 26.9)
local r = pixel(10, 20)
eq(r, 0, "the line starts at (10, 20)")
r = pixel(11, 20)
eq(r, 255, "and not one pixel to the right")
r = pixel(10, 26)
eq(r, 0, "it ends at (10, 26)")

-- Clear with three values is opaque.
g:Clear(1, 2, 3)
local cr, cg, cb, ca = pixel(5, 5)
eq(table.concat({cr, cg, cb, ca}, ","), "1,2,3,255", "Clear")
g:Clear(255, 255, 255)

-- The stack holds 32 levels; extra pushes and pops are ignored.
g:Push()
g:Translate(5, 0)
local copy = g:CurrentTransform()
copy:Translate(100, 0, 0)
local p = QE.Point:new_local()
g:WorldToScreen(v2(0, 0), p)
local moved = p.x
g:Pop()
g:WorldToScreen(v2(0, 0), p)
eq(moved - p.x, 5, "the pushed translation applies until Pop (CurrentTransform is a copy)")
local initial = p.x
for i = 1, 40 do g:Push() end
g:Translate(7, 0)
for i = 1, 31 do g:Pop() end
g:WorldToScreen(v2(0, 0), p)
eq(p.x, initial, "pushes past 32 levels are ignored")
g:Pop()
g:Pop()
g:Push()
g:Translate(3, 0)
g:Pop()
g:WorldToScreen(v2(0, 0), p)
eq(p.x, initial, "popping below the first level stays there")
g:EndDraw()

-- A point behind the eye: false, and the agreed positions.
local m = QE.Matrix:new_local()
m:Perspective(1, 1, 100, 1)
g:Push()
g:ApplyMatrix(m)
local pixelPoint = point(3, 3)
eq(g:WorldToScreen(v2(0, 0), pixelPoint), false, "behind the eye, pixel form")
eq(pixelPoint.x .. "," .. pixelPoint.y, "-10,-10", "behind the eye gives (-10, -10)")
local out = v2(0, 0)
eq(g:WorldToScreen(v2(0, 0), out), false, "behind the eye, normalised form")
near(out.x, -2, 1e-6, "normalised x")
near(out.y, 1.1, 1e-6, "normalised y")
g:Pop()
eq(g:WorldToScreen(v2(0, 0), out), true, "in front of the eye")

-- ScreenToWorld fills either vector kind.
local w3 = QE.Vector3:new_local()
w3:Set(9, 9, 9)
g:ScreenToWorld(point(0, 0), w3)
eq(w3.z, 0, "ScreenToWorld into a Vector3 sets z 0")

-- Picking: a change inside the 7 x 7 window around the point, restored after.
g:Clear(255, 255, 255)
g:SetColor(0, 0, 0)
g:BeginPicking(point(20, 20))
g:MoveTo(22, 10)
g:LineTo(22, 30)
eq(g:Pick(), true, "a line through the window is picked")
eq(g:Pick(), false, "the window was restored")
g:MoveTo(40, 10)
g:LineTo(40, 30)
eq(g:Pick(), false, "a line outside the window is not")
eq(g:IsFullWhite(point(20, 20)), true, "the window is white again")
g:BeginPicking(point(500, 500))
g:MoveTo(0, 0)
g:LineTo(63, 47)
eq(g:Pick(), false, "picking outside the target never hits")
eq(g:FloodFill(200, 200), false, "FloodFill outside the target")

raises(function() g:SetColor(1, 2) end,
	"error in function 'SetColor'.\n     argument #4 is '[no object]'; 'number' expected.\n",
	"SetColor with two values")
raises(function() QE.GUI.QE_Graphics.Width(nil) end,
	"invalid 'self' in function 'Width'", "Width on nil")

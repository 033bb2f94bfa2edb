-- Bindings of M_Mesh3D, M_Face3D and M_Material3D on the mesh of a new 3D layer.

local doc = document()
local si = script_interface(doc)
si:SetSelLayer(si:CreateNewLayer(VANU.LT_3D))
local mesh = si:Mesh3D()

local function vec3(x, y, z) local v = QE.Vector3:new_local() v:Set(x, y, z) return v end
local function red_count()
	local n = 0
	for _, line in ipairs(console_lines()) do
		if line.r == 255 and line.g == 0 and line.b == 0 then n = n + 1 end
	end
	return n
end
local function last_line()
	local lines = console_lines()
	return lines[#lines] and lines[#lines].text
end
local function reports(fn, text, label)
	local before = red_count()
	local a = fn()
	eq(red_count(), before + 1, label .. " prints one red line")
	eq(last_line(), text, label)
	return a
end
local function quiet(fn, label)
	local before = red_count()
	local a = fn()
	eq(red_count(), before, label .. " prints nothing")
	return a
end
local function corners(face) return {face.p1, face.p2, face.p3} end
local function same(a, b, label) for i = 1, #b do eq(a[i], b[i], label .. " " .. i) end end

eq(tolua.type(mesh), "M_Mesh3D", "Mesh3D of a 3D layer")

-- AddFace clamps its corners; nothing without points.
mesh:AddFace(0, 1, 2)
eq(mesh:CountFaces(), 0, "no face without points")
mesh:AddPoint(vec3(0, 0, 0))
mesh:AddPoint(vec3(1, 0, 0))
mesh:AddFace(0, 1, 5)
same(corners(mesh:Face(0)), {0, 1, 1}, "corners clamped to the last point")
mesh:AddFace(-3, 0, 1, 9)
local quad = mesh:Face(1)
eq(quad.numP, 4, "the four-number form makes a quadrilateral")
eq(quad.p1, 0, "a negative corner becomes 0")
eq(quad.p4, 1, "a corner past the end becomes the last")
eq(quad.matID, -1, "no material in a new mesh")
raises(function() mesh:AddFace(0, 1) end,
	"error in function 'AddFace'.\n     argument #4 is '[no object]'; 'number' expected.\n",
	"AddFace with two numbers")

-- Points: copies, messages and renumbering.
mesh:Clear()
for i = 0, 2 do mesh:AddPoint(vec3(i, 0, 0)) end
mesh:AddFace(0, 1, 2)
local p = mesh:Point(1)
mesh:SetPoint(1, vec3(5, 5, 5))
eq(p.x, 1, "the vector from Point does not follow SetPoint")
local outside = reports(function() return mesh:Point(3) end, "M_Mesh3D::Point - out of range",
	"Point at CountPoints")
eq(outside.x == 0 and outside.y == 0 and outside.z == 0, true, "(0, 0, 0)")
reports(function() mesh:SetPoint(-1, vec3(0, 0, 0)) end, "M_Mesh3D::SetPoint - out of range",
	"SetPoint(-1)")
local t = quiet(function() return mesh:TexturePoint(0) end, "TexturePoint out of range")
eq(t.x == 0 and t.y == 0, true, "TexturePoint out of range gives (0, 0)")
local face = mesh:Face(0)
mesh:RemovePoint(1)
same(corners(face), {0, -1, 1}, "RemovePoint renumbers the corners")
quiet(function() mesh:RemovePoint(7) end, "RemovePoint out of range")
eq(reports(function() return mesh:Face(1) end, "M_Mesh3D::Face - out of range", "Face(1)"), nil,
	"nil face")

-- Face members are checked. A number no int holds is refused before it could
-- wrap to a corner in range (2^32 + 1 would be point 1).
cases({
	{"p1", 2}, {"p2", -2}, {"p3", 5}, {"p4", 2}, {"numP", 5}, {"numP", 2}, {"matID", 0},
	{"matID", -2}, {"p1", 2 ^ 32 + 1, "."}, {"numP", 2 ^ 32 + 3, "."}, {"p3", -2 ^ 32, "."},
	{"matID", 0 / 0, "."},
}, function(c, i)
	local kept = face[c[1]]
	local line = c[3] == "." and "M_Face3D." .. c[1] .. " - number beyond the integer range"
		or "M_Face3D:" .. c[1] .. " - out of range"
	reports(function() face[c[1]] = c[2] end, line, "face " .. c[1] .. " = " .. c[2])
	eq(face[c[1]], kept, "refused value " .. i .. " is not stored")
end)
face.p2 = 1
face.p4 = -1
face.numP = 4
eq(face.p2 == 1 and face.numP == 4 and face.p4 == -1, true, "values in range are stored")
face.numP = 3

-- Materials.
mesh:SetDefaultColor(nil)
local colour = mesh:DefaultColor()
colour.r = 10
eq(mesh:DefaultColor().r == 10, false, "DefaultColor is a copy")
colour.g, colour.b = 20, 30
mesh:SetDefaultColor(colour)
local m0 = mesh:CreateNewMaterial()
eq(m0.color.r == 10 and m0.color.g == 20 and m0.color.b == 30, true,
	"a new material has the default colour")
local m1 = mesh:CreateNewMaterial()
mesh:AddFace(0, 1, 0)
local f1 = mesh:Face(1)
eq(f1.matID, 1, "AddFace takes the current material")
m1.color.r = 99
eq(mesh:Material(1).color.r, 99, "a material's colour handle changes the material")
face.matID = 0
mesh:RemoveMaterial(1)
eq(f1.matID, -1, "a face of the removed material has none")
eq(face.matID, 0, "a lower material stays")
mesh:AddFace(0, 1, 0)
eq(mesh:Face(2).matID, -1, "AddFace after its current material was removed uses none")
raises(function() return m1.color end, "invalid 'self' in accessing variable 'color'",
	"a removed material's handle")
mesh:RemoveMaterial(0)
eq(face.matID, -1, "material 0 removed")

-- AddMaterial adds a copy: removing the copy leaves the original.
local other = si:CreateNewLayer(VANU.LT_3D)
si:SetSelLayer(other)
local source = si:Mesh3D():CreateNewMaterial()
source.color.r = 77
mesh:AddMaterial(source)
eq(mesh:CountMaterials(), 1, "AddMaterial appends")
eq(mesh:Material(0) == source, false, "a copy, not the other mesh's material")
eq(mesh:Material(0).color.r, 77, "with its colour")
mesh:RemoveMaterial(0)
eq(source.color.r, 77, "the original stays its own mesh's")
mesh:AddMaterial(nil)
eq(mesh:CountMaterials(), 0, "AddMaterial with nil adds nothing")
eq(reports(function() return mesh:Material(0) end, "M_Mesh3D::Material - out of range",
	"Material(0)"), nil, "nil material")

-- Removing a face leaves stale handles that raise the invalid-self error.
mesh:RemoveFace(0)
raises(function() return face.p1 end, "invalid 'self' in accessing variable 'p1'",
	"a removed face's handle")
mesh:Clear()
raises(function() return f1.numP end, "invalid 'self' in accessing variable 'numP'",
	"a face handle after Clear")

-- ScaleToRadius.
for _, x in ipairs({-2, 6}) do mesh:AddPoint(vec3(x, 1, 0.5)) end
mesh:ScaleToRadius(1)
near(mesh:Point(0).x, -1, 1e-6, "ScaleToRadius left end")
near(mesh:Point(1).x, 1, 1e-6, "right end")
mesh:Clear()
for _ = 1, 3 do mesh:AddPoint(vec3(4, -2, 7)) end
mesh:ScaleToRadius(1)
local c = mesh:Point(2)
eq(c.x == 0 and c.y == 0 and c.z == 0, true, "coincident points are only centred")
mesh:Clear()
mesh:ScaleToRadius(1)
eq(mesh:CountPoints(), 0, "an empty mesh is left alone")

-- Winding and edge colour.
mesh:SetClockwise(true)
eq(mesh:Clockwise(), true, "SetClockwise")
mesh:SetEdgeColor(colour)
eq(mesh:EdgeColor().g, 20, "SetEdgeColor")
raises(function() mesh.Clear(nil) end, "invalid 'self' in function 'Empty'", "Clear")

-- Numbers that no int holds, assigned to the integer members of a 3-D face, a
-- bone and a colour, whose setters are written by hand, and to a point's
-- generated one beside them: every assignment is refused with its line, the
-- member keeps its value and the script goes on.
ScriptName = "FarMemberNumbers"
FarMemberNumbers = {}

local numbers = {2 ^ 31, -2 ^ 31 - 1, 1e300, -1e300, math.huge, -math.huge, 0 / 0}

local function vec3(x, y, z) local v = QE.Vector3:new_local() v:Set(x, y, z) return v end

function FarMemberNumbers:Run(si)
	si:SetSelLayer(si:CreateNewLayer(VANU.LT_3D))
	local solid = si:Mesh3D()
	for i = 0, 2 do solid:AddPoint(vec3(i, 0, 0)) end
	solid:AddFace(0, 1, 2)
	local face = solid:Face(0)

	si:SetSelLayer(si:CreateNewLayer(VANU.LT_BONE))
	local skeleton = si:Skeleton()
	skeleton:AddBone(0)
	local bone = skeleton:AddBone(0)
	bone.fParent = 0

	local colour = QE.rgb_color:new_local()
	colour.r, colour.g, colour.b, colour.a = 10, 20, 30, 40

	si:SetSelLayer(si:CreateNewLayer(VANU.LT_VECTOR))
	local outline = si:Mesh()
	outline:AddPoint(QE.Vector2:new_local(), -1, 0)
	local point = outline:Point(0)
	point.fParent = -1

	local members = {
		{face, {"numP", "p1", "p2", "p3", "p4", "matID"}},
		{bone, {"fParent", "fAngleControlParent", "fPosControlParent", "fScaleControlParent"}},
		{colour, {"r", "g", "b", "a"}},
		{point, {"fParent"}},
	}
	local values = {}
	for _, owner in ipairs(members) do
		for _, member in ipairs(owner[2]) do
			for _, n in ipairs(numbers) do
				owner[1][member] = n
			end
			values[#values + 1] = owner[1][member]
		end
	end
	print("far member numbers: done with " .. table.concat(values, " "))
end

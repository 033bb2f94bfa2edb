-- A menu script that builds an arm: a bone layer of two bones holding a vector
-- layer with a filled closed square bound to the second bone, whose angle is
-- keyed a quarter turn further at frame 24.
ScriptName = "BindSquare"
BindSquare = {}

function BindSquare:UILabel() return "Bind Square" end

local function vec2(x, y)
	local v = QE.Vector2:new_local()
	v:Set(x, y)
	return v
end

function BindSquare:Run(si)
	local arm = si:CreateNewLayer(VANU.LT_BONE)
	arm:SetName("Arm")
	local flag = si:CreateNewLayer(VANU.LT_VECTOR)
	flag:SetName("Flag")
	si:PlaceLayerInGroup(flag, arm, true)

	si:SetSelLayer(arm)
	local skeleton = si:Skeleton()
	local upper = skeleton:AddBone(0)
	upper.fAnimPos:SetValue(0, vec2(-0.6, 0))
	upper.fAnimAngle:SetValue(0, 0)
	upper.fLength = 0.4
	local lower = skeleton:AddBone(0)
	lower.fParent = 0
	lower.fAnimPos:SetValue(0, vec2(0.4, 0))
	lower.fAnimAngle:SetValue(0, 0)
	lower.fLength = 0.4
	lower.fAnimAngle:SetValue(24, math.pi / 2)
	skeleton:UpdateBoneMatrix()

	si:SetSelLayer(flag)
	local mesh = si:Mesh()
	mesh:AddLonePoint(vec2(0.1, -0.1), 0)
	mesh:AppendPoint(vec2(0.3, -0.1), 0)
	mesh:AppendPoint(vec2(0.3, 0.1), 0)
	mesh:AppendPoint(vec2(0.1, 0.1), 0)
	mesh:Curve(0).fClosed = true
	for i = 0, mesh:CountPoints() - 1 do
		mesh:Point(i).fParent = skeleton:BoneID(lower)
	end
	mesh:SelectAll()
	local shape = si:CreateShape(true, 0)
	si:UpdateUI()
	io.stdout:write(string.format("bound %d points, shape %d, %d bones\n", mesh:CountPoints(),
		shape, skeleton:CountBones()))
	io.stdout:flush()
end

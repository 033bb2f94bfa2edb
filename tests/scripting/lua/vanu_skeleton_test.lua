-- Bindings of M_Bone and M_Skeleton on the skeleton of a new bone layer.

local doc = document()
local si = script_interface(doc)
si:SetSelLayer(si:CreateNewLayer(VANU.LT_BONE))
local skel = si:Skeleton()

local function vec2(x, y) local v = QE.Vector2:new_local() v:Set(x, y) return v end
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
-- n bones, each the parent of the next when chained.
local function bones(n, chained)
	skel:SelectNone()
	while skel:CountBones() > 0 do skel:DeleteBone(0) end
	for i = 0, n - 1 do
		local b = skel:AddBone(0)
		if chained and i > 0 then b.fParent = i - 1 end
	end
end

-- A new skeleton.
eq(tolua.type(skel), "M_Skeleton", "Skeleton of a bone layer")
eq(skel:CountBones(), 0, "no bones")
eq(skel:SelectedBoneID(), -1, "none selected")
eq(skel:NearestBone(vec2(0, 0)), -1, "NearestBone without bones")
eq(skel:NearestBone(nil), -1, "NearestBone with nil")
eq(skel.fBindingMode, VANU.FLEXI_BINDING, "flexible binding")

-- AddBone, Bone, BoneID, and a new bone's members.
local b0 = skel:AddBone(0)
local b1 = skel:AddBone(0)
eq(skel:BoneID(b1), 1, "BoneID of the second bone")
eq(skel:BoneID(nil), -1, "BoneID of nil")
eq(quiet(function() return skel:Bone(2) end, "Bone(2)"), nil, "Bone past the end is nil")
cases({
	{"fParent", -1}, {"fAngleControlParent", -1}, {"fPosControlParent", -1},
	{"fScaleControlParent", -1}, {"fAngleControlScale", 1}, {"fLength", 0.25}, {"fStrength", 1},
	{"fConstraints", false}, {"fTorqueForce", 2}, {"fSpringForce", 2}, {"fDampingForce", 1},
	{"fSelected", false},
}, function(c) eq(b0[c[1]], c[2], "new bone " .. c[1]) end)
near(b0.fMinConstraint, -1.2217305, 1e-6, "fMinConstraint")
near(b0.fAnimAngle:GetValue(0), math.pi / 2, 1e-6, "fAnimAngle")
eq(b0.fIKLock:GetValue(0), false, "fIKLock")
eq(tolua.type(b0.fRestMatrix), "QE_Matrix", "fRestMatrix is a matrix handle")
b0:SetName('arm "left"')
eq(b0:Name(), "arm left", "SetName drops double quotes")

-- Parent links: refused values are reported and not stored.
local b2 = skel:AddBone(0)
b1.fParent = 0
b2.fParent = 1
cases({
	{b0, "fParent", 2, "M_Bone:fParent - out of range"},		-- 0 <- 1 <- 2 would close a cycle
	{b1, "fParent", 1, "M_Bone:fParent - out of range"},		-- itself
	{b1, "fParent", 3, "M_Bone:fParent - out of range"},		-- past the list
	{b1, "fParent", -2, "M_Bone:fParent - out of range"},
	{b0, "fAngleControlParent", 0, "M_Bone:fAngleControlParent - out of range"},
	{b0, "fPosControlParent", 7, "M_Bone:fPosControlParent - out of range"},
	{b0, "fScaleControlParent", -5, "M_Bone:fScaleControlParent - out of range"},
	-- Numbers no int holds, which would wrap to bone 0.
	{b2, "fParent", 2 ^ 32, "M_Bone.fParent - number beyond the integer range"},
	{b2, "fPosControlParent", -2 ^ 32,
		"M_Bone.fPosControlParent - number beyond the integer range"},
}, function(c, i)
	local kept = c[1][c[2]]
	reports(function() c[1][c[2]] = c[3] end, c[4], "refused link " .. i)
	eq(c[1][c[2]], kept, "refused link " .. i .. " is not stored")
end)
b0.fAngleControlParent = 1
b1.fAngleControlParent = 2
reports(function() b2.fAngleControlParent = 0 end, "M_Bone:fAngleControlParent - out of range",
	"a control cycle")
b1.fAngleControlParent = -1
b2.fAngleControlParent = 1
eq(b2.fAngleControlParent, 1, "a control parent that closes no cycle (0 -> 1 and 2 -> 1)")
b0.fAngleControlParent = -1
b1.fAngleControlParent = -1
b2.fAngleControlParent = -1
raises(function() b0.fParent = "x" end,
	"invalid type in variable assignment.\n     value is 'string'; 'number' expected.\n",
	"a text for a parent")

-- Children, parents and selection.
eq(skel:IsBoneChild(0, 0), true, "a bone is its own child")
eq(skel:IsBoneParent(2, 0), true, "IsBoneParent of a child and its root")
eq(skel:IsBoneParent(0, 2), false, "of the root and the child")
eq(skel:IsBoneChild(-1, 2), false, "a negative first argument")
eq(skel:CountBoneChildren(0), 1, "one child")
eq(skel:GetFirstChildBone(1), 2, "first child")
eq(skel:GetFirstChildBone(2), -1, "no child")
eq(reports(function() return skel:CountBoneChildren(-1) end,
	"M_Skeleton:CountBoneChildren - out of range", "CountBoneChildren(-1)"), 0, "0")
eq(reports(function() return skel:GetFirstChildBone(3) end,
	"M_Skeleton:GetFirstChildBone - out of range", "GetFirstChildBone(3)"), -1, "-1")
local b3 = skel:AddBone(0)	-- a tree of its own
b1.fSelected = true
skel:SelectConnected()
eq(b0.fSelected and b2.fSelected, true, "SelectConnected selects the tree")
eq(b3.fSelected, false, "and no bone of another tree")
eq(skel:SelectedBoneID(), 0, "the first selected bone")
skel:SelectInverse()
eq(skel:SelectedBoneID(), 3, "SelectInverse")

-- Locks.
reports(function() skel:LockBone(4, 0) end, "M_Skeleton:LockBone - out of range", "LockBone(4)")
reports(function() skel:UnlockBone(-1, 0) end, "M_Skeleton:UnlockBone - out of range",
	"UnlockBone(-1)")
quiet(function() skel:LockBone(0, 5) end, "LockBone of a root")
eq(b0.fIKLock:HasKey(5), false, "LockBone on a root bone keys nothing")
skel:LockBone(1, 5)
eq(b1.fIKLock:GetValue(5), true, "LockBone keys the lock")
skel:UnlockBone(1, 8)
eq(b1.fIKLock:GetValue(8), false, "UnlockBone keys it off")

-- Matrices, the angle solver and nil.
skel:UpdateBoneMatrix()
b0.fLength = 0.5
skel:UpdateBoneMatrix(0)
skel:IKAngleSolver(2, vec2(0.3, 0.3), 2)
skel:IKAngleSolver(9, vec2(0.3, 0.3))
skel:IKAngleSolver(2, nil)

-- Whole channels copy.
b3.fAnimAngle:SetValue(12, 1.0)
b0.fAnimAngle = b3.fAnimAngle
eq(b0.fAnimAngle:HasKey(12), true, "a channel assignment copies the keys")
b3.fAnimAngle:DeleteKey(12)
eq(b0.fAnimAngle:HasKey(12), true, "into a channel of the bone's own")

-- Deletion and renumbering; any depth is treated as 0.
bones(3, true)
skel:DeleteBone(0)
eq(skel:CountBones(), 0, "deleting the root of a chain of three deletes all")
bones(3, true)
skel:DeleteBone(1, 5)
eq(skel:CountBones(), 1, "deleting bone 1 of the chain leaves one; the depth is ignored")
bones(4, false)
skel:Bone(3).fParent = 2
skel:Bone(3).fAngleControlParent = 1
local stale = skel:Bone(1)
local stalePos = stale.fPos
skel:DeleteBone(1)
eq(skel:CountBones(), 3, "one bone deleted")
eq(skel:Bone(2).fParent, 1, "a parent above the deleted bone moves down")
eq(skel:Bone(2).fAngleControlParent, -1, "a control parent that was deleted becomes -1")
raises(function() return stale:Name() end, "invalid 'self' in function 'Name'",
	"a deleted bone's handle")
raises(function() return stalePos.x end, "invalid 'self' in accessing variable 'x'",
	"a deleted bone's position handle")
reports(function() skel:DeleteBone(3) end, "M_Skeleton:DeleteBone - out of range", "DeleteBone(3)")
eq(skel:CountBones(), 3, "nothing deleted")
raises(function() skel.CountBones(nil) end, "invalid 'self' in function 'GetNumBones'",
	"CountBones names the model operation")

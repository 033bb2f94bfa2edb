-- Add Bone: press where the bone starts and drag to where it ends. The new
-- bone hangs from the selected bone (Alt starts a new root bone instead) and
-- becomes the selected bone, so the next drag continues the chain. Shift
-- turns it in 45 degree steps. Bones are built in their rest pose: their
-- keys sit at frame 0, placed where the parent is shown at the current frame.
-- Delete or Backspace deletes the selected bone with the bones below it.

ScriptName = "QE_AddBone"

QE_AddBone = {}

local function vec(x, y)
	local v = QE.Vector2:new_local()
	v:Set(x, y)
	return v
end

local function through(m, x, y)
	local v = vec(x, y)
	m:Transform(v)
	return v
end

-- The direction of a matrix's x axis in the coordinates it maps into.
local function axis_angle(m)
	local o = through(m, 0, 0)
	local x = through(m, 1, 0)
	return math.atan2(x.y - o.y, x.x - o.x)
end

local function wrap(angle)
	while angle > math.pi do angle = angle - 2 * math.pi end
	while angle <= -math.pi do angle = angle + 2 * math.pi end
	return angle
end

function QE_AddBone:Name() return "Add Bone" end
function QE_AddBone:Version() return "1.0" end
function QE_AddBone:UILabel() return "Add Bone" end
function QE_AddBone:Creator() return "Vanu" end
function QE_AddBone:Description()
	return "Drag to add a bone to the selected bone (Alt: a new root bone, Shift: 45 degree steps)"
end

function QE_AddBone:IsEnabled(si)
	return si:Skeleton() ~= nil
end

function QE_AddBone:OnMouseDown(si, event)
	local skel = si:Skeleton()
	if skel == nil then return end
	si.document:PrepUndo(si.layer)
	si.document:SetDirty()
	local parent = -1
	if not event.altKey then parent = skel:SelectedBoneID() end
	local bone = skel:AddBone(0)
	if bone == nil then return end
	bone.fParent = parent
	self.id = skel:BoneID(bone)
	self.base = vec(event.vec.x, event.vec.y)
	skel:SelectNone()
	bone.fSelected = true
	self:Place(si, event)
end

function QE_AddBone:OnMouseMoved(si, event)
	if self.id ~= nil then self:Place(si, event) end
end

function QE_AddBone:OnMouseUp(si, event)
	if self.id == nil then return end
	self:Place(si, event)
	self.id = nil
	si:NewKeyframe(ToolUtil.CH_BONE_POSITION)
	si:NewKeyframe(ToolUtil.CH_BONE_ANGLE)
end

-- Puts the bone between the press and the pointer, in its parent's
-- coordinates. A click without a drag leaves a bone of the default length
-- pointing up.
function QE_AddBone:Place(si, event)
	local skel = si:Skeleton()
	local bone = skel and skel:Bone(self.id)
	if bone == nil then
		self.id = nil
		return
	end
	local dx = event.vec.x - self.base.x
	local dy = event.vec.y - self.base.y
	local length = math.sqrt(dx * dx + dy * dy)
	local angle = math.pi / 2
	if length >= 0.001 then
		angle = math.atan2(dy, dx)
		bone.fLength = length
	end
	if event.shiftKey then
		angle = math.floor(angle / (math.pi / 4) + 0.5) * (math.pi / 4)
	end
	local pos = vec(self.base.x, self.base.y)
	local parent = skel:Bone(bone.fParent)
	if parent ~= nil then
		local inverse = QE.Matrix:new_local()
		inverse:Set(parent.fMovedMatrix)
		inverse:Invert()
		inverse:Transform(pos)
		angle = angle - axis_angle(parent.fMovedMatrix)
	end
	bone.fAnimPos:SetValue(0, pos)
	bone.fAnimAngle:SetValue(0, wrap(angle))
	si.layer:UpdateCurFrame()
	VANU.Redraw()
end

function QE_AddBone:OnKeyDown(si, event)
	if ToolUtil.DeleteSelectedBones(si, event) then self.id = nil end
end

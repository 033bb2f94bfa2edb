-- Manipulate Bones: drag a bone to pose the skeleton. With inverse kinematics
-- on (the options bar), the dragged bone's tip follows the pointer and its
-- free parents turn with it; Shift turns the bone alone about its base
-- (Shift with inverse kinematics off does the reverse); Ctrl moves the bone.
-- Past frame 0 every bone that changed during the drag is keyed at the
-- current frame. At
-- frame 0 the pose is only tried out: nothing is keyed and the rest pose
-- stays as it is. A click without motion only selects the bone. Delete or
-- Backspace deletes the selected bone with the bones below it.

ScriptName = "QE_ManipulateBones"

QE_ManipulateBones = { ik = true }

local IK_BOX = VANU.MSG_BASE + 1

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

function QE_ManipulateBones:Name() return "Manipulate Bones" end
function QE_ManipulateBones:Version() return "1.0" end
function QE_ManipulateBones:UILabel() return "Manipulate Bones" end
function QE_ManipulateBones:Creator() return "Vanu" end
function QE_ManipulateBones:Description()
	return "Drag a bone to pose the skeleton (Shift: turn the bone alone, Ctrl: move it)"
end

function QE_ManipulateBones:LoadPrefs(prefs)
	self.ik = prefs:GetBool(ToolUtil.PrefKey("QE_ManipulateBones", "ik"), true)
end

function QE_ManipulateBones:SavePrefs(prefs)
	prefs:SetBool(ToolUtil.PrefKey("QE_ManipulateBones", "ik"), self.ik)
end

function QE_ManipulateBones:DoLayout(si, layout)
	self.ikBox = QE.GUI.CheckBox("Inverse kinematics", IK_BOX)
	layout:AddChild(self.ikBox)
end

function QE_ManipulateBones:UpdateWidgets(si)
	if self.ikBox ~= nil then self.ikBox:SetValue(self.ik) end
end

function QE_ManipulateBones:HandleMessage(si, view, msg)
	if msg == IK_BOX and self.ikBox ~= nil then
		self.ik = self.ikBox:Value()
	end
end

function QE_ManipulateBones:IsEnabled(si)
	return si:Skeleton() ~= nil
end

function QE_ManipulateBones:OnMouseDown(si, event)
	self.id = nil
	-- The pose's undo step, recorded at its first key, holds the bone
	-- selection from before the grab.
	if si.frame > 0 then
		ToolUtil.HoldEdit(self, si)
	else
		ToolUtil.BeginEdit(self)
	end
	local id, bone, skel = ToolUtil.GrabBone(si, event)
	if id == nil then return end
	self.id = id
	self.frame = si.frame
	self.turned = {}
	self.moved = {}
	for i = 0, skel:CountBones() - 1 do
		local b = skel:Bone(i)
		b.fTempAngle = b.fAngle
		b.fTempPos:Set(b.fPos)
	end
	self.base = through(bone.fMovedMatrix, 0, 0)
	self.turn = ToolUtil.StartTurn(ToolUtil.Angle(self.base, event.vec))
	if event.ctrlKey then
		self.mode = "move"
	elseif (self.ik and not event.shiftKey) or (not self.ik and event.shiftKey) then
		self.mode = "ik"
	else
		self.mode = "turn"
	end
	VANU.Redraw()
end

function QE_ManipulateBones:OnMouseMoved(si, event)
	if self.id ~= nil then self:Pose(si, event) end
end

function QE_ManipulateBones:OnMouseUp(si, event)
	if self.id == nil then return end
	self:Pose(si, event)
	self.id = nil
end

function QE_ManipulateBones:Pose(si, event)
	local skel = si:Skeleton()
	local bone = skel and skel:Bone(self.id)
	if bone == nil or si.frame ~= self.frame then
		self.id = nil
		return
	end
	-- Inverse kinematics would pull the tip to a pointer that never moved.
	if not ToolUtil.HasTravelled(self, event) then return end
	local count = skel:CountBones()
	for i = 0, count - 1 do
		local b = skel:Bone(i)
		b.fAngle = b.fTempAngle
		b.fPos:Set(b.fTempPos)
	end
	skel:UpdateBoneMatrix(-1)
	if self.mode == "move" then
		local base = vec(self.base.x + event.vec.x - event.startVec.x,
			self.base.y + event.vec.y - event.startVec.y)
		local parent = skel:Bone(bone.fParent)
		if parent ~= nil then
			local inverse = QE.Matrix:new_local()
			inverse:Set(parent.fMovedMatrix)
			inverse:Invert()
			inverse:Transform(base)
		end
		bone.fPos:Set(base.x - bone.fOffset.x, base.y - bone.fOffset.y)
	elseif self.mode == "turn" then
		local angle = ToolUtil.Angle(self.base, event.vec)
		bone.fAngle = bone.fTempAngle + ToolUtil.AddTurn(self.turn, angle)
	else
		skel:IKAngleSolver(self.id, event.vec, 2)
	end
	skel:UpdateBoneMatrix(-1)
	if si.frame > 0 then
		local turned, moved = false, false
		for i = 0, count - 1 do
			local b = skel:Bone(i)
			-- A bone keyed earlier in the drag keeps being keyed, also when
			-- it went back to where it started.
			if self.turned[i] or math.abs(b.fAngle - b.fTempAngle) > 1e-6 then
				ToolUtil.PrepareEdit(self, si)
				b.fAnimAngle:SetValue(si.frame, b.fAngle)
				self.turned[i] = true
				turned = true
			end
			if self.moved[i] or math.abs(b.fPos.x - b.fTempPos.x) > 1e-6
				or math.abs(b.fPos.y - b.fTempPos.y) > 1e-6 then
				ToolUtil.PrepareEdit(self, si)
				b.fAnimPos:SetValue(si.frame, b.fPos)
				self.moved[i] = true
				moved = true
			end
		end
		si.layer:UpdateCurFrame()
		if turned then si:NewKeyframe(ToolUtil.CH_BONE_ANGLE) end
		if moved then si:NewKeyframe(ToolUtil.CH_BONE_POSITION) end
	end
	VANU.Redraw()
end

function QE_ManipulateBones:OnKeyDown(si, event)
	if ToolUtil.DeleteSelectedBones(si, event) then self.id = nil end
end

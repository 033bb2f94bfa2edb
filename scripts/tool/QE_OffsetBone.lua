-- Offset Bone: drag a bone to shift it, together with everything bound to
-- it, by an offset that holds at every frame (the bone's keys stay as they
-- are). Shift keeps the shift horizontal or vertical. Delete or Backspace
-- deletes the selected bone with the bones below it.

ScriptName = "QE_OffsetBone"

QE_OffsetBone = {}

local function vec(x, y)
	local v = QE.Vector2:new_local()
	v:Set(x, y)
	return v
end

function QE_OffsetBone:Name() return "Offset Bone" end
function QE_OffsetBone:Version() return "1.0" end
function QE_OffsetBone:UILabel() return "Offset Bone" end
function QE_OffsetBone:Creator() return "Vanu" end
function QE_OffsetBone:Description()
	return "Drag a bone to offset it and what is bound to it at every frame (Shift: straight)"
end

function QE_OffsetBone:IsEnabled(si)
	return si:Skeleton() ~= nil
end

function QE_OffsetBone:OnMouseDown(si, event)
	self.id = nil
	ToolUtil.HoldEdit(self, si)
	local id, bone = ToolUtil.GrabBone(si, event)
	if id == nil then return end
	self.id = id
	self.shifted = false
	self.offset = vec(bone.fOffset.x, bone.fOffset.y)
	VANU.Redraw()
end

function QE_OffsetBone:OnMouseMoved(si, event)
	if self.id ~= nil then self:Shift(si, event) end
end

function QE_OffsetBone:OnMouseUp(si, event)
	if self.id == nil then return end
	self:Shift(si, event)
	self.id = nil
end

-- The pointer's travel since the press, turned into the parent bone's
-- coordinates, added to the offset the bone had at the press.
function QE_OffsetBone:Shift(si, event)
	local skel = si:Skeleton()
	local bone = skel and skel:Bone(self.id)
	if bone == nil then
		self.id = nil
		return
	end
	local from = vec(event.startVec.x, event.startVec.y)
	local to = vec(event.vec.x, event.vec.y)
	if event.shiftKey then
		if math.abs(to.x - from.x) > math.abs(to.y - from.y) then
			to.y = from.y
		else
			to.x = from.x
		end
	end
	local parent = skel:Bone(bone.fParent)
	if parent ~= nil then
		local inverse = QE.Matrix:new_local()
		inverse:Set(parent.fMovedMatrix)
		inverse:Invert()
		inverse:Transform(from)
		inverse:Transform(to)
	end
	local x, y = self.offset.x + to.x - from.x, self.offset.y + to.y - from.y
	if not self.shifted and x == self.offset.x and y == self.offset.y then return end
	ToolUtil.PrepareEdit(self, si)
	self.shifted = true
	bone.fOffset:Set(x, y)
	skel:UpdateBoneMatrix(-1)
	VANU.Redraw()
end

function QE_OffsetBone:OnKeyDown(si, event)
	if ToolUtil.DeleteSelectedBones(si, event) then self.id = nil end
end

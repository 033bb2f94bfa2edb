-- Bone Strength: drag right on a bone to widen its reach over the points it
-- moves, left to narrow it; the bones' regions show the reach at frame 0.
-- Every 100 pixels double or halve the strength. Delete or Backspace deletes
-- the selected bone with the bones below it.

ScriptName = "QE_BoneStrength"

QE_BoneStrength = {}

function QE_BoneStrength:Name() return "Bone Strength" end
function QE_BoneStrength:Version() return "1.0" end
function QE_BoneStrength:UILabel() return "Bone Strength" end
function QE_BoneStrength:Creator() return "Vanu" end
function QE_BoneStrength:Description()
	return "Drag right on a bone to strengthen it, left to weaken it"
end

function QE_BoneStrength:IsEnabled(si)
	return si:Skeleton() ~= nil
end

function QE_BoneStrength:OnMouseDown(si, event)
	self.id = nil
	ToolUtil.HoldEdit(self, si)
	local id, bone = ToolUtil.GrabBone(si, event)
	if id == nil then return end
	self.id = id
	self.changed = false
	self.strength = bone.fStrength
	VANU.Redraw()
end

function QE_BoneStrength:OnMouseMoved(si, event)
	if self.id ~= nil then self:Change(si, event) end
end

function QE_BoneStrength:OnMouseUp(si, event)
	if self.id == nil then return end
	self:Change(si, event)
	self.id = nil
end

function QE_BoneStrength:Change(si, event)
	local skel = si:Skeleton()
	local bone = skel and skel:Bone(self.id)
	if bone == nil then
		self.id = nil
		return
	end
	local pixels = event.pt.x - event.startPt.x
	local strength = self.strength * math.pow(2, pixels / 100)
	if not self.changed and strength == self.strength then return end
	ToolUtil.PrepareEdit(self, si)
	self.changed = true
	bone.fStrength = strength
	si.layer:UpdateCurFrame()
	VANU.Redraw()
end

function QE_BoneStrength:OnKeyDown(si, event)
	if ToolUtil.DeleteSelectedBones(si, event) then self.id = nil end
end

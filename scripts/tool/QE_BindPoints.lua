-- Bind Points: in a vector layer inside a bone layer, click a bone to select
-- it together with the points bound to it, or drag a box to select points
-- (Shift adds to the selection). Space binds the selected points to the
-- selected bone; with no bone selected it hands them back to the whole
-- skeleton (flexible binding). Delete or Backspace deletes the selected
-- points.

ScriptName = "QE_BindPoints"

QE_BindPoints = {}

local FLEXIBLE = -2

function QE_BindPoints:Name() return "Bind Points" end
function QE_BindPoints:Version() return "1.0" end
function QE_BindPoints:UILabel() return "Bind Points" end
function QE_BindPoints:Creator() return "Vanu" end
function QE_BindPoints:Description()
	return "Click a bone or drag around points, then press Space to bind the points to the bone (Shift: add points)"
end

function QE_BindPoints:IsEnabled(si)
	return si:Mesh() ~= nil and si:ParentSkeleton() ~= nil
end

-- The bone under the pointer, found in the bone layer's coordinates; -1
-- when the pointer is on no bone.
local function bone_at(si, view, pt)
	local bones = si.layer:Parent()
	local m = QE.Matrix:new_local()
	bones:GetFullTransform(si.frame, m, si.document)
	return view:PickBone(pt, view:Point2Vec(pt, m), bones, true)
end

function QE_BindPoints:OnMouseDown(si, event)
	ToolUtil.EndBox(self)
	local mesh = si:Mesh()
	local skel = si:ParentSkeleton()
	local view = event.view or si.view
	if mesh == nil or skel == nil or view == nil then return end
	local id = bone_at(si, view, event.pt)
	if id >= 0 then
		skel:SelectNone()
		skel:Bone(id).fSelected = true
		si:UpdateBonePointSelection()
	else
		ToolUtil.StartBox(self, mesh, event, event.shiftKey)
		self:Select(si, event)
	end
	VANU.Redraw()
end

function QE_BindPoints:OnMouseMoved(si, event)
	if self.boxing then
		self:Select(si, event)
		VANU.Redraw()
	end
end

function QE_BindPoints:OnMouseUp(si, event)
	if self.boxing then
		self:Select(si, event)
		ToolUtil.EndBox(self)
		VANU.Redraw()
	end
end

-- The points shown inside the box from the press to the pointer, and those
-- that were selected before when Shift was held at the press; none is taken
-- out.
function QE_BindPoints:Select(si, event)
	local mesh = si:Mesh()
	if mesh == nil then return end
	ToolUtil.UpdateBox(self, mesh, event, false)
end

function QE_BindPoints:OnKeyDown(si, event)
	if ToolUtil.DeleteSelectedPoints(si, event) then
		ToolUtil.EndBox(self)
		return
	end
	if event.keyCode ~= 32 then return end
	local mesh = si:Mesh()
	local skel = si:ParentSkeleton()
	if mesh == nil or skel == nil then return end
	local bone = skel:SelectedBoneID()
	if bone < 0 then bone = FLEXIBLE end
	local changed = false
	for i = 0, mesh:CountPoints() - 1 do
		local p = mesh:Point(i)
		if p.fSelected and p.fParent ~= bone then
			if not changed then
				si.document:PrepUndo(si.layer)
				si.document:SetDirty()
				changed = true
			end
			p.fParent = bone
		end
	end
	if changed then
		si.layer:UpdateCurFrame()
		VANU.Redraw()
	end
end

-- The box being dragged, on the screen.
function QE_BindPoints:DrawMe(si, view)
	ToolUtil.DrawBox(self, view)
end

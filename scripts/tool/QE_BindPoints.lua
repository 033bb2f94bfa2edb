-- Bind Points: in a vector layer inside a bone layer, click a bone to select
-- it together with the points bound to it, or drag a box to select points
-- (Shift adds to the selection). Space binds the selected points to the
-- selected bone; with no bone selected it hands them back to the whole
-- skeleton (flexible binding). Delete or Backspace deletes the selected
-- points.

ScriptName = "QE_BindPoints"

QE_BindPoints = {}

local FLEXIBLE = -2

local function vec(x, y)
	local v = QE.Vector2:new_local()
	v:Set(x, y)
	return v
end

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
	self.box = nil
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
		mesh:StartBoxSelection(event.shiftKey)
		self.box = vec(event.vec.x, event.vec.y)
		self:Select(si, event)
	end
	VANU.Redraw()
end

function QE_BindPoints:OnMouseMoved(si, event)
	if self.box ~= nil then
		self:Select(si, event)
		VANU.Redraw()
	end
end

function QE_BindPoints:OnMouseUp(si, event)
	if self.box ~= nil then
		self:Select(si, event)
		self.box = nil
		VANU.Redraw()
	end
end

-- The points inside the box from the press to the pointer, and those that
-- were selected before when Shift was held at the press.
function QE_BindPoints:Select(si, event)
	local mesh = si:Mesh()
	if mesh == nil then return end
	self.corner = vec(event.vec.x, event.vec.y)
	mesh:SelectBox(self.box, self.corner, false)
end

function QE_BindPoints:OnKeyDown(si, event)
	if ToolUtil.DeleteSelectedPoints(si, event) then
		self.box = nil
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

-- The box being dragged, in the layer's coordinates.
function QE_BindPoints:DrawMe(si, view)
	if self.box == nil or self.corner == nil or si.layer == nil then return end
	local g = view:Graphics()
	local m = QE.Matrix:new_local()
	si.layer:GetFullTransform(si.frame, m, si.document)
	g:Push()
	g:ApplyMatrix(m)
	g:SetColor(0, 0, 0, 160)
	local a, b = self.box, self.corner
	g:DrawLine(a.x, a.y, b.x, a.y)
	g:DrawLine(b.x, a.y, b.x, b.y)
	g:DrawLine(b.x, b.y, a.x, b.y)
	g:DrawLine(a.x, b.y, a.x, a.y)
	g:Pop()
end

-- Curvature: dragging right rounds the selected points' curves, dragging
-- left sharpens them towards a peak; the curvature is keyed at the current
-- frame on every curve through each point. A press on a point that is not
-- selected selects it first (Shift adds it to the selection). Delete or
-- Backspace deletes the selected points.

ScriptName = "QE_Curvature"
QE_Curvature = {}

-- Curvature gained per unit of document width dragged, and its limits.
QE_Curvature.RATE = 1.0
QE_Curvature.MIN = VANU.PEAKED
QE_Curvature.MAX = 1.0

function QE_Curvature:Name() return "Curvature" end
function QE_Curvature:Version() return "1.0" end
function QE_Curvature:Description()
	return "Drag right to round the selected points, left to sharpen them"
end
function QE_Curvature:Creator() return "Vanu" end
function QE_Curvature:UILabel() return "Curvature" end

function QE_Curvature:IsEnabled(si)
	return ToolUtil.IsVectorLayer(si)
end

function QE_Curvature:OnMouseDown(si, event)
	self.entries = nil
	self.moved = false
	local mesh = si:Mesh()
	if mesh == nil then return end
	local hit = ToolUtil.PickPoint(event)
	if hit >= 0 and not mesh:Point(hit).fSelected then
		ToolUtil.ClickSelect(mesh, hit, event.shiftKey)
		si:UpdateSelectedChannels()
	end
	-- Every (curve, position) of a selected point with its curvature now.
	local entries, count = {}, 0
	local list, selected = ToolUtil.SelectedPoints(mesh)
	for k = 1, selected do
		local point = mesh:Point(list[k])
		for m = 0, point:CountCurves() - 1 do
			local curve, position = point:Curve(m, 0)
			if curve ~= nil then
				count = count + 1
				entries[count] = {curve = curve, position = position,
					start = curve:GetCurvature(position, si.frame)}
			end
		end
	end
	if count == 0 then
		ToolUtil.Redraw(event)
		return
	end
	ToolUtil.BeginEdit(self)
	self.entries, self.count = entries, count
	self.startX = event.vec.x
	ToolUtil.Redraw(event)
end

function QE_Curvature:CurveTo(si, event)
	-- A click leaves each curvature as it is, also one that the limits would
	-- move (0 lies below the sharpest).
	if not ToolUtil.HasTravelled(self, event) then return end
	local delta = (event.vec.x - self.startX) * self.RATE
	local values, changes = {}, false
	for k = 1, self.count do
		local entry = self.entries[k]
		values[k] = math.max(self.MIN, math.min(self.MAX, entry.start + delta))
		changes = changes or values[k] ~= entry.start
	end
	-- Nothing is recorded until a value changes.
	if not self.moved and not changes then return end
	ToolUtil.PrepareEdit(self, si)
	self.moved = true
	for k = 1, self.count do
		local entry = self.entries[k]
		entry.curve:SetCurvature(entry.position, values[k], si.frame)
	end
end

function QE_Curvature:OnMouseMoved(si, event)
	if self.entries == nil then return end
	self:CurveTo(si, event)
	ToolUtil.Redraw(event)
end

function QE_Curvature:OnMouseUp(si, event)
	if self.entries == nil then return end
	self:CurveTo(si, event)
	self.entries = nil
	if self.moved then
		ToolUtil.FinishEdit(si, ToolUtil.CH_POINT_CURVATURE)
	end
end

function QE_Curvature:OnKeyDown(si, event)
	if ToolUtil.DeleteSelectedPoints(si, event) then self.entries = nil end
end

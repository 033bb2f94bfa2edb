-- Select Points: a click on a point selects it (Shift adds or removes it); a
-- drag selects the points inside the box (Shift adds them to the selection,
-- Ctrl takes them out of it); a click on empty canvas selects nothing.
-- Delete or Backspace deletes the selected points.

ScriptName = "QE_SelectPoints"
QE_SelectPoints = {}

function QE_SelectPoints:Name() return "Select Points" end
function QE_SelectPoints:Version() return "1.0" end
function QE_SelectPoints:Description()
	return "Click or drag a box to select points (Shift adds, Ctrl removes)"
end
function QE_SelectPoints:Creator() return "Vanu" end
function QE_SelectPoints:UILabel() return "Select Points" end

function QE_SelectPoints:IsEnabled(si)
	return ToolUtil.IsVectorLayer(si)
end

function QE_SelectPoints:OnMouseDown(si, event)
	ToolUtil.EndBox(self)
	local mesh = si:Mesh()
	if mesh == nil then return end
	local hit = ToolUtil.PickPoint(event)
	if hit >= 0 and not event.ctrlKey then
		ToolUtil.ClickSelect(mesh, hit, event.shiftKey)
	else
		ToolUtil.StartBox(self, mesh, event)
	end
	si:UpdateSelectedChannels()
	ToolUtil.Redraw(event)
end

function QE_SelectPoints:OnMouseMoved(si, event)
	local mesh = si:Mesh()
	if mesh == nil then return end
	ToolUtil.UpdateBox(self, mesh, event)
	ToolUtil.Redraw(event)
end

function QE_SelectPoints:OnMouseUp(si, event)
	local mesh = si:Mesh()
	if mesh ~= nil and self.boxing then
		ToolUtil.UpdateBox(self, mesh, event)
		si:UpdateSelectedChannels()
	end
	ToolUtil.EndBox(self)
	ToolUtil.Redraw(event)
end

function QE_SelectPoints:OnKeyDown(si, event)
	if ToolUtil.DeleteSelectedPoints(si, event) then ToolUtil.EndBox(self) end
end

function QE_SelectPoints:DrawMe(si, view)
	ToolUtil.DrawBox(self, view)
end

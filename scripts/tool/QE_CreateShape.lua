-- Create Shape: select the points round the area to fill, by clicking them
-- (Shift adds or removes) or dragging a box round them (Shift adds, Ctrl
-- removes); then Space makes a filled shape of the selected segments, and
-- Shift+Space an outline only. The shape appears at the current frame.
-- Delete or Backspace deletes the selected points.

ScriptName = "QE_CreateShape"
QE_CreateShape = {}

function QE_CreateShape:Name() return "Create Shape" end
function QE_CreateShape:Version() return "1.0" end
function QE_CreateShape:Description()
	return "Select points, then press Space to fill them (Shift+Space for an outline only)"
end
function QE_CreateShape:Creator() return "Vanu" end
function QE_CreateShape:UILabel() return "Create Shape" end

function QE_CreateShape:IsEnabled(si)
	return ToolUtil.IsVectorLayer(si)
end

function QE_CreateShape:OnMouseDown(si, event)
	ToolUtil.EndBox(self)
	local mesh = si:Mesh()
	if mesh == nil then return end
	local hit = ToolUtil.PickPoint(event)
	if hit >= 0 and not event.ctrlKey then
		ToolUtil.ClickSelect(mesh, hit, event.shiftKey)
	else
		ToolUtil.StartBox(self, mesh, event)
	end
	ToolUtil.Redraw(event)
end

function QE_CreateShape:OnMouseMoved(si, event)
	local mesh = si:Mesh()
	if mesh == nil then return end
	ToolUtil.UpdateBox(self, mesh, event)
	ToolUtil.Redraw(event)
end

function QE_CreateShape:OnMouseUp(si, event)
	local mesh = si:Mesh()
	if mesh ~= nil then
		ToolUtil.UpdateBox(self, mesh, event)
	end
	ToolUtil.EndBox(self)
	ToolUtil.Redraw(event)
end

function QE_CreateShape:DrawMe(si, view)
	ToolUtil.DrawBox(self, view)
end

function QE_CreateShape:OnKeyDown(si, event)
	if ToolUtil.DeleteSelectedPoints(si, event) then
		ToolUtil.EndBox(self)
		return
	end
	local mesh = si:Mesh()
	if mesh == nil or event.keyCode ~= 32 then return end
	-- A fill needs three segments at least, an outline one.
	local fill = not event.shiftKey
	local least = 1
	if fill then least = 3 end
	if si:CountSelectedEdges() < least then return end
	ToolUtil.BeginEdit(self)
	ToolUtil.PrepareEdit(self, si)
	local made = si:CreateShape(fill, si.frame, true)
	if made >= 0 then
		-- A shape made after frame 0 is keyed to appear at the frame.
		if si.frame > 0 then
			ToolUtil.FinishEdit(si, ToolUtil.CH_FILL_COLOR)
		else
			ToolUtil.FinishEdit(si, nil)
		end
		si:UpdateUI()
	end
	VANU.Redraw()
end

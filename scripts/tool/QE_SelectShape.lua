-- Select Shape: a click selects the shape under the pointer and nothing else
-- (Shift adds it to the selection or takes it out); clicking the selected
-- shape again selects the one beneath it, and after the lowest the topmost
-- again. A click outside every shape selects none. Delete or Backspace
-- deletes the selected shapes and keeps their points.

ScriptName = "QE_SelectShape"
QE_SelectShape = {}

function QE_SelectShape:Name() return "Select Shape" end
function QE_SelectShape:Version() return "1.0" end
function QE_SelectShape:Description()
	return "Click a shape to select it (Shift adds or removes, clicking again picks the one beneath)"
end
function QE_SelectShape:Creator() return "Vanu" end
function QE_SelectShape:UILabel() return "Select Shape" end

function QE_SelectShape:IsEnabled(si)
	return ToolUtil.IsVectorLayer(si)
end

-- The topmost shape under the pointer below shape k, -1 for none.
local function below(event, k)
	if k <= 0 then return -1 end
	return ToolUtil.PickShape(event, k - 1)
end

function QE_SelectShape:OnMouseDown(si, event)
	local mesh = si:Mesh()
	if mesh == nil then return end
	local top = ToolUtil.PickShape(event)
	local hit = top
	if not event.shiftKey then
		-- Under a selected shape the click goes one shape deeper.
		local s = top
		while s >= 0 and not mesh:Shape(s).fSelected do
			s = below(event, s)
		end
		if s >= 0 then
			hit = below(event, s)
			if hit < 0 then hit = top end
		end
	end
	if event.shiftKey then
		if hit >= 0 then
			mesh:Shape(hit).fSelected = not mesh:Shape(hit).fSelected
		end
	else
		for i = 0, mesh:CountShapes() - 1 do
			mesh:Shape(i).fSelected = (i == hit)
		end
	end
	si:UpdateUI()
	si:UpdateSelectedChannels()
	ToolUtil.Redraw(event)
end

function QE_SelectShape:OnKeyDown(si, event)
	ToolUtil.DeleteSelectedShapes(si, event)
end

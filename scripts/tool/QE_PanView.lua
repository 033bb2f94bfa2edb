-- Pan View: drag to move the editing view over the document; Shift drags
-- zoom and Ctrl drags turn the view, as the right mouse button does. The
-- document does not change.

ScriptName = "QE_PanView"

QE_PanView = {}

function QE_PanView:Name() return "Pan View" end
function QE_PanView:Version() return "1.0" end
function QE_PanView:UILabel() return "Pan View" end
function QE_PanView:Creator() return "Vanu" end
function QE_PanView:Description()
	return "Drag to move the view (Shift: zoom, Ctrl: turn)"
end

function QE_PanView:OnMouseDown(si, event)
	local view = event.view or si.view
	self.mode = nil
	if view == nil then return end
	if event.shiftKey then
		self.mode = "Zoom"
	elseif event.ctrlKey then
		self.mode = "Rotate"
	else
		self.mode = "Pan"
	end
	view[self.mode .. "Down"](view, event.pt)
end

function QE_PanView:OnMouseMoved(si, event)
	local view = event.view or si.view
	if self.mode ~= nil and view ~= nil then
		view[self.mode .. "Moved"](view, event.pt)
	end
end

function QE_PanView:OnMouseUp(si, event)
	local view = event.view or si.view
	if self.mode ~= nil and view ~= nil then
		-- The release may come where no move was reported.
		view[self.mode .. "Moved"](view, event.pt)
		view[self.mode .. "Up"](view, event.pt)
	end
	self.mode = nil
end

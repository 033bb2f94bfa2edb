-- Orbit View: drag to look at the scene from outside the camera: left and
-- right turn the observer around the scene, up and down tilt it; Alt drags
-- move it nearer or farther. The document's camera does not change. The
-- outside view needs a document that allows 3D.

ScriptName = "QE_OrbitView"

QE_OrbitView = {}

function QE_OrbitView:Name() return "Orbit View" end
function QE_OrbitView:Version() return "1.0" end
function QE_OrbitView:UILabel() return "Orbit View" end
function QE_OrbitView:Creator() return "Vanu" end
function QE_OrbitView:Description()
	return "Drag to orbit the outside view around the scene (Alt: nearer or farther)"
end

function QE_OrbitView:OnMouseDown(si, event)
	local view = event.view or si.view
	self.dragging = view ~= nil
	if view ~= nil then view:OrbitDown(event.pt) end
end

function QE_OrbitView:OnMouseMoved(si, event)
	local view = event.view or si.view
	if self.dragging and view ~= nil then view:OrbitMoved(event.pt) end
end

function QE_OrbitView:OnMouseUp(si, event)
	local view = event.view or si.view
	if self.dragging and view ~= nil then
		-- The release may come where no move was reported.
		view:OrbitMoved(event.pt)
		view:OrbitUp(event.pt)
	end
	self.dragging = false
end

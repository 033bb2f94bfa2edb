-- A layer script whose second shape over the same edges asks whether to keep
-- the older one: in a render nobody can answer, so the default answer, the
-- older shape, comes back at once.
function LayerScript(si)
	if si:CountShapes() == 0 then
		print("first shape: " .. si:CreateShape(true, 0, false))
		print("second shape: " .. si:CreateShape(true, 0, false))
	end
end

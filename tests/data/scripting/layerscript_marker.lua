-- A layer script that leaves traces: each run appends a line to the file named
-- by the global marker_path (when a test sets it), and the first call draws
-- the layer's selected outline as a shape, so a render shows whether it ran.
local function mark(text)
	if marker_path == nil then return end
	local file = io.open(marker_path, "a")
	if file then
		file:write(text, "\n")
		file:close()
	end
end

mark("loaded")

function LayerScript(moho)
	mark("frame " .. moho.frame)
	if moho:CountShapes() == 0 then
		moho:CreateShape(false, 0, false)
	end
end

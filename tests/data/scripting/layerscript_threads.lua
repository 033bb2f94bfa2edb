-- A layer script that notes every frame it sees. The render copy is drawn at
-- frames 1 to 99; the tool of the threads test sets the original document to
-- frames from 100 on, so the two runs are told apart. The first run on each
-- document makes the outline a shape, so a rendered frame shows that it ran.
render_frames = render_frames or {}
window_runs = window_runs or 0

function LayerScript(moho)
	if moho.frame >= 100 then
		window_runs = window_runs + 1
	elseif moho.frame > 0 then
		render_frames[moho.frame] = (render_frames[moho.frame] or 0) + 1
	end
	if moho:CountShapes() == 0 then
		moho:CreateShape(false, 0, false)
	end
end

-- swing.lua: a layer script that swings its layer to and fro about the
-- layer's origin, 20 degrees each way, once every 24 frames. The layer's
-- own Z rotation keys still count: the swing is added to them.
function LayerScript(si)
	local layer = si.layer
	local swing = math.sin(si.frame * 2 * math.pi / 24) * math.rad(20)
	layer.fRotationZ.value = layer.fRotationZ:GetValue(si.frame) + swing
end

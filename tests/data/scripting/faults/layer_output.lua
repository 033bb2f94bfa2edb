-- A layer script that prints, asks for a point the mesh lacks and then fails.
function LayerScript(si)
	print("layer script says hello")
	si:Mesh():Point(99)
	error("layer script gave up")
end

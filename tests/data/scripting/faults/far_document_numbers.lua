-- Numbers that no int holds, given to the document, layer and mesh calls that
-- take a frame or an index: every call is refused with its line and the
-- script goes on.
ScriptName = "FarDocumentNumbers"
FarDocumentNumbers = {}

local numbers = {2 ^ 31, -2 ^ 31 - 1, 1e300, -1e300, math.huge, -math.huge, 0 / 0}

function FarDocumentNumbers:Run(si)
	local layer = si.layer
	local mesh = si:Mesh()
	local particles = si:LayerAsParticle(si.document:Layer(1))
	local point = QE.Vector2:new_local()
	local matrix = QE.Matrix:new_local()
	local calls = {
		function(n) si:SetCurFrame(n) end,
		function(n) si.frame = n end,
		function(n) layer:GetLayerTransform(n, matrix, si.document) end,
		function(n) layer:InsertAction("walk", n, false) end,
		function(n) si.document:SetStartFrame(n) end,
		function(n) particles:SetLifetime(n) end,
		function(n) mesh:AddLonePoint(point, n) end,
		function(n) si:AddPointKeyframe(n) end,
		function(n) mesh:Point(n) end,
	}
	for _, call in ipairs(calls) do
		for _, n in ipairs(numbers) do
			call(n)
		end
	end
	print("far document numbers: done at " .. si.frame .. " with " .. mesh:CountPoints()
		.. " points")
end

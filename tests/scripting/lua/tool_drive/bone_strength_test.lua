-- The Bone Strength tool: every 100 pixels to the right double the dragged
-- bone's strength, to the left halve it; a drag straight up or down changes
-- nothing and records no undo step.

cases({
	{ pixels = 100, strength = 2 },
	{ pixels = -100, strength = 0.5 },
	{ pixels = 50, strength = math.sqrt(2) },
	{ pixels = 0, strength = 1, step = false },
}, function(row, i)
	local doc, v, layers = fixture("Skeleton", "QE_BoneStrength")
	local skel = skeleton_of(doc)
	local x, y = pixel_of(v, layers.Skeleton, 0, -0.6)
	press(v, x, y)
	move(v, x + row.pixels / 2, y + 7)
	release(v, x + row.pixels, y + 7)
	local label = row.pixels .. " pixels: "
	near(skel:Bone(0).fStrength, row.strength, 1e-5, label .. "strength")
	eq(skel:Bone(1).fStrength, 1, label .. "the other bone keeps its strength")
	eq(selected_bones(skel), "0", label .. "the dragged bone is selected")
	eq(undo(doc), row.step ~= false, label .. "an undo step when the strength changed")
	eq(skeleton_of(doc):Bone(0).fStrength, 1, label .. "undone by one Ctrl+Z")
end)

do
	local doc = fixture("Arm")
	eq(enabled("QE_BoneStrength", doc), false, "disabled in a vector layer")
	set_layer(doc, doc:Layer(0))
	eq(enabled("QE_BoneStrength", doc), true, "enabled in a bone layer")
end

-- Frames no document can have, given to SetCurFrame: each is refused at once.
ScriptName = "FarFrames"
FarFrames = {}
function FarFrames:Run(si)
	for _, frame in ipairs({2147483647, -2147483648, 1e300, 0 / 0}) do
		si:SetCurFrame(frame)
	end
	print("far frames: done at " .. si.frame)
end

-- Numbers that no int holds, given to the channel calls that take a frame or a
-- key index: every call is refused with its line and the script goes on.
ScriptName = "FarChannelNumbers"
FarChannelNumbers = {}

local numbers = {2 ^ 31, -2 ^ 31 - 1, 1e300, -1e300, math.huge, -math.huge, 0 / 0}

function FarChannelNumbers:Run(si)
	local layer = si.layer
	local calls = {
		function(n) layer.fAlpha:AddKey(n) end,
		function(n) layer.fAlpha:Reset(n) end,
		function(n) layer.fAlpha:HasKey(n) end,
		function(n) layer.fAlpha:GetClosestKeyID(n) end,
		function(n) layer.fAlpha:DeleteKey(n) end,
		function(n) layer.fAlpha:SetKeyWhen(0, n) end,
		function(n) layer.fAlpha:SetKeyInterp(n, 0, 0, 0) end,
		function(n) layer.fAlpha:GetKeyWhen(n) end,
		function(n) layer.fAlpha:SetValue(n, 0.5) end,
		function(n) layer.fAlpha:GetValue(n) end,
		function(n) layer.fTranslation:SetValue(n, QE.Vector3:new_local()) end,
		function(n) layer.fFlipH:SetValue(n, true) end,
		function(n) layer.fShadowColor:SetValue(n, QE.ColorVector:new_local()) end,
	}
	for _, call in ipairs(calls) do
		for _, n in ipairs(numbers) do
			call(n)
		end
	end
	print("far channel numbers: done with " .. layer.fAlpha:CountKeys() .. " key")
end

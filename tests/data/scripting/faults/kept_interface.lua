-- An interface kept from one call is dead in the next.
ScriptName = "KeptInterface"
KeptInterface = {}
function KeptInterface:Run(si)
	if kept_interface ~= nil then
		print("kept frame " .. kept_interface.frame)
	end
	kept_interface = si
end

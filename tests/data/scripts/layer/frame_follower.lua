-- Notes each call, and moves the document (so its own layer) to frame 7.
follower_calls = follower_calls or {}
function LayerScript(si)
	table.insert(follower_calls, tostring(si.layer ~= nil) .. "@" .. si.frame .. " view " .. tostring(si.view == nil))
	si:SetCurFrame(7)
end

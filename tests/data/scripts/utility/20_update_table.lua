-- A utility script: the update step every tool's UpdateWidgets ends with.
trace = trace or {}
table.insert(trace, "utility 20")
function VANU:RunUpdateTable(si)
	table.insert(trace, "RunUpdateTable " .. tostring(si.frame))
end

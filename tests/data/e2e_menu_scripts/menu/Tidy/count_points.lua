-- A second script of the "Tidy" submenu, disabled while the current layer
-- has no selected point.
ScriptName = "CountPoints"
CountPoints = {}

function CountPoints:UILabel() return "Count Points" end

function CountPoints:IsEnabled(si)
	return si:CountSelectedPoints() > 0
end

function CountPoints:Run(si)
end

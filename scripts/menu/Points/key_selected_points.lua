-- Key Selected Points: keys the selected points of the current vector layer
-- where they are now, at the current frame, so that they hold there.

ScriptName = "QE_KeySelectedPoints"

QE_KeySelectedPoints = {}

function QE_KeySelectedPoints:Name() return "Key Selected Points" end
function QE_KeySelectedPoints:Version() return "1.0" end
function QE_KeySelectedPoints:UILabel() return "Key Selected Points" end
function QE_KeySelectedPoints:Creator() return "Vanu" end
function QE_KeySelectedPoints:Description()
	return "Keys the selected points at the current frame"
end

function QE_KeySelectedPoints:IsEnabled(si)
	return si:Mesh() ~= nil and si:CountSelectedPoints() > 0
end

function QE_KeySelectedPoints:Run(si)
	if si:Mesh() == nil or si:CountSelectedPoints() == 0 then return end
	-- Points keyed where they are already change nothing, and record no step.
	ToolUtil.HoldEdit(self, si)
	ToolUtil.KeySelectedPoints(si)
	ToolUtil.FinishEditIfChanged(self, si, ToolUtil.CH_POINT_MOTION)
end

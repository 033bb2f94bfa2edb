-- Insert Oval: asks for a width and a height in pixels and adds a filled
-- oval of that size, centred on the current vector layer's origin, at the
-- current frame: four points at its left, bottom, right and top. Its points
-- are left selected.

ScriptName = "QE_InsertOval"

QE_InsertOval = { width = 100, height = 100 }

-- The handle length, as a fraction of the radius, of a cubic Bezier quarter
-- circle: 4 (sqrt 2 - 1) / 3.
QE_InsertOval.KAPPA = 4 * (math.sqrt(2) - 1) / 3

function QE_InsertOval:Name() return "Insert Oval" end
function QE_InsertOval:Version() return "1.0" end
function QE_InsertOval:UILabel() return "Oval..." end
function QE_InsertOval:Creator() return "Vanu" end
function QE_InsertOval:Description()
	return "Adds a filled oval of a given size to the current vector layer"
end

function QE_InsertOval:LoadPrefs(prefs)
	self.width = prefs:GetFloat(ToolUtil.PrefKey("QE_InsertOval", "width"), 100)
	self.height = prefs:GetFloat(ToolUtil.PrefKey("QE_InsertOval", "height"), 100)
end

function QE_InsertOval:SavePrefs(prefs)
	prefs:SetFloat(ToolUtil.PrefKey("QE_InsertOval", "width"), self.width)
	prefs:SetFloat(ToolUtil.PrefKey("QE_InsertOval", "height"), self.height)
end

function QE_InsertOval:IsEnabled(si)
	return si:Mesh() ~= nil
end

function QE_InsertOval:Run(si)
	if si:Mesh() == nil then return end
	local ok, width, height = ToolUtil.AskSize("Insert Oval", self.width, self.height)
	if not ok then return end
	self.width, self.height = width, height
	local w = si:PixelToDoc(width)
	local h = si:PixelToDoc(height)
	-- A handle is the curvature times the chord to the next point, which
	-- here runs from an end of one axis to an end of the other. Handles of
	-- KAPPA times the half axis along which they point give a quarter of an
	-- ellipse to within 0.03 % of its size.
	local chord = math.sqrt(w * w + h * h)
	local across = QE_InsertOval.KAPPA * h / chord	-- at the left and right ends
	local upright = QE_InsertOval.KAPPA * w / chord	-- at the bottom and top
	ToolUtil.InsertClosedCurve(si, {
		{ -w, 0 }, { 0, -h }, { w, 0 }, { 0, h },
	}, { across, upright, across, upright })
end

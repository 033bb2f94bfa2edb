-- Insert Rectangle: asks for a width and a height in pixels and adds a
-- filled rectangle of that size, centred on the current vector layer's
-- origin, at the current frame. Its four points are left selected.

ScriptName = "QE_InsertRectangle"

QE_InsertRectangle = { width = 100, height = 100 }

function QE_InsertRectangle:Name() return "Insert Rectangle" end
function QE_InsertRectangle:Version() return "1.0" end
function QE_InsertRectangle:UILabel() return "Rectangle..." end
function QE_InsertRectangle:Creator() return "Vanu" end
function QE_InsertRectangle:Description()
	return "Adds a filled rectangle of a given size to the current vector layer"
end

function QE_InsertRectangle:LoadPrefs(prefs)
	self.width = prefs:GetFloat(ToolUtil.PrefKey("QE_InsertRectangle", "width"), 100)
	self.height = prefs:GetFloat(ToolUtil.PrefKey("QE_InsertRectangle", "height"), 100)
end

function QE_InsertRectangle:SavePrefs(prefs)
	prefs:SetFloat(ToolUtil.PrefKey("QE_InsertRectangle", "width"), self.width)
	prefs:SetFloat(ToolUtil.PrefKey("QE_InsertRectangle", "height"), self.height)
end

function QE_InsertRectangle:IsEnabled(si)
	return si:Mesh() ~= nil
end

function QE_InsertRectangle:Run(si)
	if si:Mesh() == nil then return end
	local ok, width, height = ToolUtil.AskSize("Insert Rectangle", self.width, self.height)
	if not ok then return end
	self.width, self.height = width, height
	-- Pixels to layer units: one unit is half the frame height.
	local w = si:PixelToDoc(width)
	local h = si:PixelToDoc(height)
	ToolUtil.InsertClosedCurve(si, {
		{ -w, -h }, { w, -h }, { w, h }, { -w, h },
	}, VANU.PEAKED)
end

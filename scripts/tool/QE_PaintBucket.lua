-- Paint Bucket: a click on a shape gives it the bucket's colour as its fill
-- (with Shift as its line colour), keyed at the current frame; a click in an
-- area that curves close round but no shape fills makes a filled shape of
-- those curves in the bucket's colour. The colour is chosen in the tool's
-- options bar.

ScriptName = "QE_PaintBucket"
QE_PaintBucket = {}

QE_PaintBucket.colour = {r = 0.2, g = 0.5, b = 0.9, a = 1.0}
QE_PaintBucket.MSG_COLOUR = VANU.MSG_BASE + 1

function QE_PaintBucket:Name() return "Paint Bucket" end
function QE_PaintBucket:Version() return "1.0" end
function QE_PaintBucket:Description()
	return "Click a shape or a closed area to fill it (Shift colours the outline)"
end
function QE_PaintBucket:Creator() return "Vanu" end
function QE_PaintBucket:UILabel() return "Paint Bucket" end

local CHANNELS = {"R", "G", "B", "A"}
local FIELDS = {"r", "g", "b", "a"}

function QE_PaintBucket:LoadPrefs(prefs)
	local colour = {}
	for i = 1, 4 do
		local key = ToolUtil.PrefKey("QE_PaintBucket", "Colour" .. CHANNELS[i])
		colour[FIELDS[i]] = prefs:GetFloat(key, self.colour[FIELDS[i]])
	end
	self.colour = colour
end

function QE_PaintBucket:SavePrefs(prefs)
	for i = 1, 4 do
		local key = ToolUtil.PrefKey("QE_PaintBucket", "Colour" .. CHANNELS[i])
		prefs:SetFloat(key, self.colour[FIELDS[i]])
	end
end

function QE_PaintBucket:IsEnabled(si)
	return ToolUtil.IsVectorLayer(si)
end

function QE_PaintBucket:ColourVector()
	local c = QE.ColorVector:new_local()
	c:Set(self.colour.r, self.colour.g, self.colour.b, self.colour.a)
	return c
end

function QE_PaintBucket:OnMouseDown(si, event)
	local mesh = si:Mesh()
	if mesh == nil then return end
	local hit = ToolUtil.PickShape(event)
	ToolUtil.BeginEdit(self)
	if hit < 0 then
		-- A closed area without a shape: the segments round it become one.
		-- The flood also runs round the outside of every curve: only an area
		-- the selected segments close round the pointer is filled.
		event.view:FloodSelect(event.pt, ToolUtil.FLOOD_RADIUS)
		if si:CountSelectedEdges() == 0 or not ToolUtil.InsideSelectedSegments(mesh, event.vec) then
			mesh:SelectNone()
			ToolUtil.Redraw(event)
			return
		end
		ToolUtil.PrepareEdit(self, si)
		hit = si:CreateShape(true, si.frame, false)
		mesh:SelectNone()
		if hit < 0 then
			ToolUtil.Redraw(event)
			return
		end
	end
	ToolUtil.PrepareEdit(self, si)
	local style = mesh:Shape(hit).fMyStyle
	if event.shiftKey then
		style.fDefineLineCol = true
		style.fLineCol:SetValue(si.frame, self:ColourVector())
		ToolUtil.FinishEdit(si, ToolUtil.CH_LINE_COLOR)
	else
		style.fDefineFillCol = true
		style.fFillCol:SetValue(si.frame, self:ColourVector())
		ToolUtil.FinishEdit(si, ToolUtil.CH_FILL_COLOR)
	end
	si:UpdateUI()
	VANU.Redraw()
end

function QE_PaintBucket:DoLayout(si, layout)
	layout:AddChild(QE.GUI.StaticText("Colour:"))
	self.swatch = QE.GUI.ColorSwatch(true, self.MSG_COLOUR)
	layout:AddChild(self.swatch)
end

function QE_PaintBucket:UpdateWidgets(si)
	if self.swatch ~= nil then
		self.swatch:SetValue(self:ColourVector():AsColorStruct())
	end
end

function QE_PaintBucket:HandleMessage(si, view, msg)
	if msg == self.MSG_COLOUR and self.swatch ~= nil then
		local c = QE.ColorVector:new_local()
		c:Set(self.swatch:Value())
		self.colour = {r = c.r, g = c.g, b = c.b, a = c.a}
	end
end

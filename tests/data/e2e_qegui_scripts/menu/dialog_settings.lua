-- A menu command that asks for a few settings in a scripted dialog: a name,
-- a loop switch, a colour and an interpolation kind. The test program adds
-- the functions say (a line to its output) and place (a widget's centre).
ScriptName = "DialogSettings"
DialogSettings = {}

function DialogSettings:UILabel()
	return "Dialog Settings..."
end

local KIND_LINEAR, KIND_SMOOTH, KIND_STEP = -9011, -9012, -9013

function DialogSettings:Run(si)
	local G = QE.GUI
	local dialog = G.SimpleDialog("Scripted Dialog", {
		UpdateWidgets = function(self)
			place("kind", self.kind)
			place("name", self.name)
			place("loop", self.loop)
			place("colour", self.colour)
		end,
		OnOK = function(self)
			local c = self.colour:Value()
			say(string.format("ok name=%s loop=%s kind=%s colour=%d,%d,%d",
				self.name:Value(), tostring(self.loop:Value()),
				self.kind:Menu():FirstCheckedLabel(), c.r, c.g, c.b))
		end,
		HandleMessage = function(self, msg)
			say("message " .. msg)
		end,
	})
	local layout = dialog:GetLayout()

	layout:PushH(G.ALIGN_CENTER)
	layout:AddChild(G.StaticText("Interpolation:"))
	dialog.kind = G.PopupMenu(120)
	local menu = G.Menu("Interpolation")
	menu:AddItem("Linear", 0, KIND_LINEAR)
	menu:AddItem("Smooth", 0, KIND_SMOOTH)
	menu:AddItem("Step", 0, KIND_STEP)
	menu:SetChecked(KIND_SMOOTH, true)
	dialog.kind:SetMenu(menu)
	layout:AddChild(dialog.kind)
	layout:Pop()

	layout:PushH(G.ALIGN_CENTER)
	layout:AddChild(G.StaticText("Name:"))
	dialog.name = G.TextControl(160, "", -9001)
	layout:AddChild(dialog.name)
	layout:Pop()

	dialog.loop = G.CheckBox("Loop the animation", -9002)
	layout:AddChild(dialog.loop, G.ALIGN_LEFT)

	layout:PushH(G.ALIGN_CENTER)
	layout:AddChild(G.StaticText("Colour:"))
	dialog.colour = G.ColorSwatch(false, -9003)
	local orange = QE.rgb_color:new_local()
	orange.r, orange.g, orange.b, orange.a = 240, 128, 32, 255
	dialog.colour:SetValue(orange)
	layout:AddChild(dialog.colour)
	layout:Pop()

	say("result " .. dialog:DoModal())
end

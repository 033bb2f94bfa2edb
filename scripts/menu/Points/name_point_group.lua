-- Name Point Group: asks for a name and keeps the selected points of the
-- current vector layer as a point group of that name; a group that already
-- has the name gets the selection instead.

ScriptName = "QE_NamePointGroup"

QE_NamePointGroup = { name = "Group" }

function QE_NamePointGroup:Name() return "Name Point Group" end
function QE_NamePointGroup:Version() return "1.0" end
function QE_NamePointGroup:UILabel() return "Name Point Group..." end
function QE_NamePointGroup:Creator() return "Vanu" end
function QE_NamePointGroup:Description()
	return "Keeps the selected points as a named point group"
end

function QE_NamePointGroup:IsEnabled(si)
	return si:Mesh() ~= nil and si:CountSelectedPoints() > 0
end

function QE_NamePointGroup:Run(si)
	local mesh = si:Mesh()
	if mesh == nil or si:CountSelectedPoints() == 0 then return end
	local answer = {}
	local dialog = QE.GUI.SimpleDialog("Name Point Group", {
		UpdateWidgets = function(dlg) dlg.nameField:SetValue(self.name) end,
		OnValidate = function(dlg) return dlg.nameField:Value() ~= "" end,
		OnOK = function(dlg) answer.name = dlg.nameField:Value() end,
	})
	dialog.nameField = QE.GUI.TextControl(160, "", 0, QE.GUI.FIELD_TEXT)
	local layout = dialog:GetLayout()
	layout:PushH()
	layout:AddChild(QE.GUI.StaticText("Name:"))
	layout:AddChild(dialog.nameField)
	layout:Pop()
	if dialog:DoModal() ~= QE.GUI.MSG_OK or answer.name == nil then return end
	self.name = answer.name
	si.document:PrepUndo(si.layer)
	mesh:AddGroup(answer.name)
	ToolUtil.FinishEdit(si, nil)
end

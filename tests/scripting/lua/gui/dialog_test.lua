-- Scripted dialogs: naming, registration, the callbacks with their order and
-- results, modal runs, Validate, and who deletes a dialog.
local G = QE.GUI

-- Names: the lowest number no living dialog holds.
eq(live_dialogs(), 0, "no dialog yet")
local one = G.QE_SimpleDialog:new("one")
local two = G.QE_SimpleDialog:new("two")
G.SimpleDialogRegister(one)
G.SimpleDialogRegister(two)
eq(QE_SimpleDialog1, one, "the first dialog is QE_SimpleDialog1")
eq(QE_SimpleDialog2, two, "the next is QE_SimpleDialog2")
one:delete()
eq(QE_SimpleDialog1, nil, "deleting clears the global")
local three = G.QE_SimpleDialog:new("three")
G.SimpleDialogRegister(three)
eq(QE_SimpleDialog1, three, "a new dialog takes the free number 1")
eq(QE_SimpleDialog2, two, "and leaves the living one's global alone")
local four = G.QE_SimpleDialog:new("four")
G.SimpleDialogRegister(four)
eq(QE_SimpleDialog3, four, "then 3")
two:delete()
three:delete()
four:delete()
eq(live_dialogs(), 0, "all deleted")
local again = G.SimpleDialog("again", {})
eq(QE_SimpleDialog1, again, "after all are deleted the next is 1 again")
again:delete()
raises(function() G.SimpleDialogRegister(nil) end,
	"error in function 'SimpleDialogRegister'.\n     argument #1 is 'nil'; 'QE_SimpleDialog' expected.\n",
	"SimpleDialogRegister with nil")
raises(function() G.QE_SimpleDialog.new(G.QE_TextList, "x") end,
	"error in function 'new'.\n     argument #1 is 'class QE_TextList'; 'QE_SimpleDialog' expected.\n",
	"new wants the class table")

-- SimpleDialog copies the table's fields onto the handle.
local fields = G.SimpleDialog("fields", {answer = 42, note = "kept"})
eq(fields.answer, 42, "a number field")
eq(fields.note, "kept", "a text field")
eq(tolua.type(fields), "QE_SimpleDialog", "a dialog handle")
eq(tolua.type(fields:GetLayout()), "QE_LayoutView", "GetLayout")
fields:delete()

-- The callbacks of a modal run: Return after the user typed.
local log = {}
local function record(name) return function(self, ...) table.insert(log, table.concat({name, ...}, " ")) end end
local d = G.SimpleDialog("Callbacks", {
	UpdateWidgets = record("UpdateWidgets"),
	OnValidate = function(self) table.insert(log, "OnValidate"); return true end,
	OnOK = function(self) table.insert(log, "OnOK " .. self.field:Value()) end,
	HandleMessage = record("HandleMessage"),
})
d.field = G.TextControl(100, "", -9400)
d:GetLayout():AddChild(d.field)
in_modal("Callbacks", "text:hello", "return")
eq(d:DoModal(), G.MSG_OK, "Return gives MSG_OK")
eq(modal_overran(), false, "the run ended by itself")
eq(table.concat(log, "; "), "UpdateWidgets; HandleMessage -1006; OnValidate; OnOK hello",
	"the callbacks' order on OK")
eq(QE_SimpleDialog1, nil, "after DoModal the global is nil")
raises(function() d:GetLayout() end, "invalid 'self' in function 'GetLayout'",
	"the handle is no good after DoModal")
eq(live_dialogs(), 0, "the window deleted the dialog")

-- OnOK only: Escape ends without callbacks.
log = {}
local okOnly = G.SimpleDialog("OK only", {OnOK = record("OnOK")})
in_modal("OK only", "escape")
eq(okOnly:DoModal(), G.MSG_CANCEL, "Escape gives MSG_CANCEL")
eq(modal_overran(), false, "Escape ended the run")
eq(#log, 0, "Cancel calls nothing")
log = {}
okOnly = G.SimpleDialog("OK only", {OnOK = record("OnOK")})
in_modal("OK only", "return")
eq(okOnly:DoModal(), G.MSG_OK, "OK")
eq(table.concat(log, "; "), "OnOK", "OK calls OnOK once")

-- The keyboard goes to the first enabled text field, whose text is selected:
-- what is typed replaces it, with no click first.
local typed = {}
local named = G.SimpleDialog("Name it", {
	UpdateWidgets = function(self)
		self.off:SetValue("off")
		self.name:SetValue("Group")
		self.size:SetValue("1")
	end,
	OnOK = function(self)
		typed = {self.off:Value(), self.name:Value(), self.size:Value()}
	end,
})
named.off = G.TextControl(100, "", 0)
named.off:Enable(false)
named.name = G.TextControl(100, "", 0)
named.size = G.TextControl(100, "", 0)
named:GetLayout():AddChild(G.StaticText("Name"))
named:GetLayout():AddChild(named.off)
named:GetLayout():AddChild(named.name)
named:GetLayout():AddChild(named.size)
in_modal("Name it", "text:stroke", "return")
eq(named:DoModal(), G.MSG_OK, "Return after typing")
eq(modal_overran(), false, "the run ended by itself")
eq(table.concat(typed, " "), "off stroke 1", "the typing replaced the first enabled field's text")

-- OnValidate's result: false keeps the dialog open with a beep; nil, a
-- number or an error lets it close.
cases({
	{function() return false end, true},
	{function() return nil end, false},
	{function() return 3 end, false},
	{function() error("broken validation") end, false},
}, function(c, i)
	local d = G.SimpleDialog("Validate " .. i, {OnValidate = c[1]})
	local before = beeps()
	if c[2] then
		in_modal("Validate " .. i, "return", "escape")
		eq(d:DoModal(), G.MSG_CANCEL, "case " .. i .. ": refused, then cancelled")
		eq(beeps() - before >= 1, true, "case " .. i .. ": the refusal beeps")
	else
		in_modal("Validate " .. i, "return")
		eq(d:DoModal(), G.MSG_OK, "case " .. i .. ": accepted")
	end
	eq(modal_overran(), false, "case " .. i .. ": the run ended")
end)

-- A dialog no script registered still ends with Escape and with Return.
local plain = G.QE_SimpleDialog:new("Plain")
in_modal("Plain", "escape")
eq(plain:DoModal(), G.MSG_CANCEL, "an unregistered dialog ends with Escape")
eq(modal_overran(), false, "no hang")
plain = G.QE_SimpleDialog:new("Plain")
in_modal("Plain", "return")
eq(plain:DoModal(), G.MSG_OK, "and with Return")
eq(modal_overran(), false, "no hang")

-- HandleMessage outside a modal run: the dialog's own range stops at the
-- dialog, a widget with message 0 gives nothing.
log = {}
local messages = G.SimpleDialog("messages", {HandleMessage = record("HandleMessage")})
local own = G.Button("own", -9500)
local silent = G.Button("silent")
messages:GetLayout():AddChild(own)
messages:GetLayout():AddChild(silent)
click(own)
click(silent)
eq(table.concat(log, "; "), "HandleMessage -9500", "only the button with a message")

-- Callbacks follow the global: overwritten by another table, or not a table.
log = {}
QE_SimpleDialog1 = {HandleMessage = record("replacement")}
click(own)
eq(table.concat(log, "; "), "replacement -9500", "the global's new value is asked")
QE_SimpleDialog1 = 5
click(own)
eq(#log, 1, "a global that is no table calls nothing")
messages:delete()

-- Validate clamps a field into the range.
local v = G.SimpleDialog("validate", {})
local f = G.TextControl(60, "150", 0, G.FIELD_FLOAT)
v:GetLayout():AddChild(f)
cases({{"150", false, "100"}, {"50", true, "50"}, {"abc", true, "abc"}, {"-3", false, "0"}},
	function(c)
		f:SetValue(c[1])
		eq(v:Validate(f, 0, 100), c[2], "Validate of " .. c[1])
		eq(f:Value(), c[3], "the field after Validate of " .. c[1])
	end)
raises(function() G.QE_SimpleDialog.Validate(nil, f, 0, 1) end,
	"invalid 'self' in function 'ValidateFloat'", "Validate's self error")
v:delete()

-- A row left open takes the OK and Cancel row inside it.
local rowChildren, rootChildren
local open = G.SimpleDialog("Open row", {
	UpdateWidgets = function(self)
		rowChildren = children(self.row)
		rootChildren = children(self:GetLayout())
	end })
open:GetLayout():AddChild(G.StaticText("above"))
open:GetLayout():PushH()
local mark = G.Button("mark")
open:GetLayout():AddChild(mark)
open.row = parent(mark)
in_modal("Open row", "escape")
open:DoModal()
eq(modal_overran(), false, "the open-row dialog ended")
eq(rowChildren, 2, "the open row holds its button and the OK and Cancel row")
eq(rootChildren, 2, "the root holds the text and the open row only")

-- A modeless run returns at once; closing the window asks OnValidate, and
-- an accepted close stores and deletes the dialog.
log = {}
local allow = false
local modeless = G.SimpleDialog("Modeless", {
	UpdateWidgets = record("UpdateWidgets"),
	OnValidate = function(self) table.insert(log, "OnValidate"); return allow end,
	OnOK = record("OnOK"),
})
modeless:DoModeless()
eq(table.concat(log, "; "), "UpdateWidgets", "DoModeless shows the dialog and returns")
eq(window_shown("Modeless"), true, "its window is up")
eq(QE_SimpleDialog1, modeless, "the global lives while the window does")
close_window("Modeless")
eq(window_shown("Modeless"), true, "a refused close keeps the window")
allow = true
close_window("Modeless")
eq(window_shown("Modeless"), false, "an accepted close closes it")
eq(table.concat(log, "; "), "UpdateWidgets; OnValidate; OnValidate; OnOK", "the modeless callbacks")
eq(QE_SimpleDialog1, nil, "the window deleted the dialog")
eq(live_dialogs(), 0, "nothing is left")

-- As a popup: the button shows it in its own window and asks UpdateWidgets
-- at each opening; the button deletes it with itself.
log = {}
local popupHost = G.SimpleDialog("Popup host", {})
local opener = G.PopupDialog("Options", false, -9700)
popupHost:GetLayout():AddChild(opener)
local options = G.SimpleDialog("Options", {UpdateWidgets = record("popup UpdateWidgets")})
opener:SetDialog(options)
popupHost:DoModeless()
click(opener)
eq(table.concat(log, "; "), "popup UpdateWidgets", "opening the popup fills it")
close_window("Popup host")
eq(window_shown("Popup host"), false, "the host window closed")
eq(live_dialogs(), 0, "the popup went with its button")

-- Ownership: new_local, delete while shown, and popup dialogs.
local loc = G.QE_SimpleDialog:new_local("Local")
in_modal("Local", "escape")
eq(loc:DoModal(), G.MSG_CANCEL, "a new_local dialog runs")
loc = nil
collectgarbage("collect")
eq(live_dialogs(), 0, "and is freed once")

local dropped = G.QE_SimpleDialog:new_local("dropped")
dropped = nil
collectgarbage("collect")
eq(live_dialogs(), 0, "a new_local dialog never shown goes with its handle")

local button = G.PopupDialog("More")
local host = G.SimpleDialog("host", {})
host:GetLayout():AddChild(button)
local popup = G.QE_SimpleDialog:new_local("popup")
button:SetDialog(popup)
eq(tolua.type(button:Dialog()), "QE_Dialog", "the button holds the dialog")
popup:delete()
eq(live_dialogs(), 2, "delete on a dialog a button holds waits for the button")
popup = nil
collectgarbage("collect")
eq(live_dialogs(), 2, "nor does the collector take it")
local other = G.PopupDialog("Other")
host:GetLayout():AddChild(other)
other:SetDialog(button:Dialog())
eq(button:Dialog(), nil, "a second button takes the dialog over")
host:delete()
eq(live_dialogs(), 0, "the buttons' dialog goes with them, once")

-- delete from inside a modal run waits for the window.
local selfDeleting = G.SimpleDialog("Self deleting", {
	UpdateWidgets = function(self) self:delete() end })
in_modal("Self deleting", "escape")
eq(selfDeleting:DoModal(), G.MSG_CANCEL, "a dialog deleted while shown stays up")
eq(modal_overran(), false, "and ends normally")
eq(live_dialogs(), 0, "then the window deletes it")

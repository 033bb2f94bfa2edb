-- A menu command whose scripted dialog has a button that sends New to the
-- main window while the dialog is open.
ScriptName = "NewFromDialog"
NewFromDialog = {}

function NewFromDialog:UILabel()
	return "New From Dialog..."
end

function NewFromDialog:Run(si)
	local G = QE.GUI
	local dialog = G.SimpleDialog("Scripted Question", {})
	dialog:GetLayout():AddChild(G.Button("New", 3110))
	dialog:DoModal()
end

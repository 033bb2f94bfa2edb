-- A menu script at the top of the Scripts menu; running it says so on the
-- program's standard output.
ScriptName = "NoteFrame"
NoteFrame = {}

function NoteFrame:UILabel() return "Note Frame" end

function NoteFrame:Run(si)
	io.stdout:write("menu script ran at frame " .. si.frame .. "\n")
	io.stdout:flush()
end

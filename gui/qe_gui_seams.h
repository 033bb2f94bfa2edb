// gui/qe_gui_seams.h: the calls the toolkit makes upwards, declared here as
// small abstract classes with installers. Scripting installs its console at
// start-up; tests install fakes.
#pragma once

// The script console window that the application closes when it quits, and
// where the toolkit notes what it did in the user's place.
class QE_ScriptConsole {
public:
	virtual ~QE_ScriptConsole() = default;
	virtual void CloseLuaConsole() = 0;	// nothing when the console is not open
	// Brings the open console above the windows shown after it; nothing
	// when it is not open.
	virtual void RaiseLuaConsole() {}
	// One line on the console; standard error unless overridden. Any thread.
	virtual void Note(const char* text);
};

// Installs the console (not owned; the installer keeps it alive while
// installed) and returns the previous one. Null removes it.
QE_ScriptConsole* SetScriptConsole(QE_ScriptConsole* console);

// Closes the console through the installed one; nothing without one.
void CloseLuaConsole();
// Raises the console through the installed one; nothing without one.
void RaiseLuaConsole();
// The line through the installed console; standard error without one.
void NoteOnScriptConsole(const char* text);

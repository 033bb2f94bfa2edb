// scripting/luaconsole.h: the Lua console, a small tool window that shows the
// last 128 lines printed by scripts, Lua's error reports and the program's
// script errors, each line in its own colour. It opens with the first line
// printed, at the lower left of the screen, and always scrolls to the newest.
#pragma once

#include "core/qe_color.h"
#include "core/qe_ptrarray.h"
#include "core/qe_string.h"
#include "gui/qe_layer.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"

class QE_ScrollView;

enum { LUA_CONSOLE_MAX_LINES = 128 };

struct LuaConsoleLine {
	QE_String fText;
	rgb_color fColor;
};

class LuaConsoleView : public QE_View {
public:
	LuaConsoleView();	// follow flags 3: left and top
	~LuaConsoleView() override;	// deletes the lines

	// Appends the line, drops the oldest beyond 128 and grows the view to
	// the widest line ever added by the number of lines.
	void AddLine(const char* text, const rgb_color& color);
	void Draw() override;

	int CountLines() const { return fLines.Count(); }
	const LuaConsoleLine* LineAt(int index) const;	// oldest first; null out of range

private:
	QE_PtrArray fLines;	// LuaConsoleLine*, owned, oldest first
};

class LuaConsoleLayer : public QE_Layer {
public:
	LuaConsoleLayer();	// follow flags 15: stretches with all four sides
	void Draw() override;
};

class LuaConsole : public QE_Wnd {
public:
	LuaConsole();		// shows itself at the lower left of the work area
	~LuaConsole() override;	// clears the console pointer; the placement is saved

	void CreateContents() override;
	void GetSizeLimits(QE_Point* minimum, QE_Point* maximum) override;

	QE_ScrollView* ScrollView() const { return fScrollView; }
	LuaConsoleView* LineView() const { return fLineView; }
	// Adds the text split at its line feeds, then scrolls to the newest line.
	void Print(const char* text, const rgb_color& color);

private:
	QE_ScrollView* fScrollView = nullptr;	// owned through the layer
	LuaConsoleView* fLineView = nullptr;	// owned through the scroll view
};

// Prints the text to the console, opening one when there is none. On a
// thread other than the window thread the text is queued for the window
// thread; without a window system, and in an unattended run (IsUnattended)
// from any thread, it goes to standard error at once.
void PrintToConsole(const char* text, const rgb_color& color);
// Destroys the console window when there is one (the toolkit's
// CloseLuaConsole reaches it through the console seam).
void CloseScriptConsole();
// Brings the console window, when there is one, to the front (the toolkit's
// RaiseLuaConsole reaches it through the console seam).
void RaiseScriptConsole();
LuaConsole* TheLuaConsole();	// null while there is none

// The thread that the console belongs to: the one that calls this (the host
// does, when the first LuaHost is made).
void NoteWindowThread();
bool OnWindowThread();
// Prints the lines other threads queued; nothing off the window thread. The
// host calls it after each script call and file run on the window thread.
void FlushConsoleQueue();

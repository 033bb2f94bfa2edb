#include "gui/qe_gui_seams.h"

static QE_ScriptConsole* sConsole = nullptr;	// not owned

QE_ScriptConsole*
SetScriptConsole(QE_ScriptConsole* console)
{
	QE_ScriptConsole* previous = sConsole;
	sConsole = console;
	return previous;
}

void
CloseLuaConsole()
{
	if (sConsole != nullptr)
		sConsole->CloseLuaConsole();
}

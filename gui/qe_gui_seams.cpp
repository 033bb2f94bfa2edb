/*
 * Forwards console calls to the one installed console; with none, closing and raising do nothing
 * and notes go to standard error.
 */
#include "gui/qe_gui_seams.h"

#include <cstdio>

static QE_ScriptConsole* sConsole = nullptr;	// not owned

QE_ScriptConsole*
SetScriptConsole(QE_ScriptConsole* console)
{
	// The caller can keep the returned pointer to reinstall that console later.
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

void
RaiseLuaConsole()
{
	if (sConsole != nullptr)
		sConsole->RaiseLuaConsole();
}

void
QE_ScriptConsole::Note(const char* text)
{
	fprintf(stderr, "%s\n", text != nullptr ? text : "");
}

void
NoteOnScriptConsole(const char* text)
{
	if (sConsole != nullptr)
		sConsole->Note(text);
	else
		fprintf(stderr, "%s\n", text != nullptr ? text : "");
}

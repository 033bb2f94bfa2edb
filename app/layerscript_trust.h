// app/layerscript_trust.h: what the program does with the layer scripts of a
// document read from a file. Such a document opens with its scripts held back
// (VanuDoc::LayerScriptsHeld); they run only once the user says so, or when
// the "AutoRunLayerScripts" setting is on.
#pragma once

#include "core/qe_string.h"

class LayerScriptGate;
class QE_Wnd;
class VanuDoc;
class VanuLayer;

// The script files that the document's layers name and that it holds back,
// in layer order (sub-layers after their group), each once, separated by
// ", "; empty when nothing is held back.
QE_String HeldLayerScriptList(VanuDoc* doc);

// Lets the document's layer scripts run, as their files are now, and sets it
// to its current frame, which loads them: each load runs the bytes it read
// only when they are those allowed.
void RunLayerScripts(VanuDoc* doc);

// Decides for a document just read: with nothing held back, with the setting
// on, or when the user allowed these very files before (LayerScriptsTrusted),
// the scripts run; otherwise a question alert (owner may be null) says that
// the document contains scripts that can run programs on this computer and
// names them (with why, for a file that cannot be read or is no regular file,
// it will not run), and nothing runs unless the user chooses to run them. True
// when the scripts run. The files are read before the question: a yes allows
// them as they were then, and is remembered for the document's path together
// with what the document file held.
bool ConfirmLayerScripts(VanuDoc* doc, QE_Wnd* owner);

// Whether the layer scripts of the document file at path may run without a
// question: the setting is on, or earlier in this run of the program the user
// chose to run the scripts of the document at that path (through
// ConfirmLayerScripts) and neither that file nor a script file it named has
// changed since (same size and content). Any thread.
bool LayerScriptsTrusted(const char* path);

// Decides for a layer about to move into doc from a document read from a file:
// its scripts from that file are held back along with the document's when
// the document holds its own; with the setting on they run; otherwise the
// same question is asked about them, and unless the user chooses to run them
// the document holds its layer scripts back from now on. True when they run
// (also when the layer names no script from a file).
bool ConfirmInsertedLayerScripts(VanuDoc* doc, VanuLayer* layer, QE_Wnd* owner);

// Before a copy of the document loads its layer scripts anew (the preview,
// Export Animation, Render): the script files from its file that changed since
// the user allowed them (a file replaced or edited, a link pointed elsewhere)
// are asked about again with the same question. A yes allows them as they
// were when asked; otherwise each is held back when a copy loads it, with a
// line on the console. Nothing is asked when the document holds its scripts back or the
// setting is on. Window thread.
void ConfirmChangedLayerScripts(VanuDoc* doc, QE_Wnd* owner);

// Makes every load of a layer script from a document file check the bytes it
// read, which are the bytes it runs, against what the user allowed
// (RunLayerScripts, ConfirmLayerScripts, ConfirmInsertedLayerScripts,
// ConfirmChangedLayerScripts or the setting); a file that changed since is not
// run and the console says so. Once, at start-up; answers the gate installed before.
LayerScriptGate* InstallLayerScriptGate();

// The buttons of the question, in their order. Return chooses the first and
// Escape the last, so both keep the scripts off; only the middle one runs them.
enum {
	TRUST_KEEP_OFF = 0,
	TRUST_RUN = 1,
	TRUST_CANCEL = 2
};

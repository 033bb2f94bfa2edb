#include "app/layerscript_trust.h"

#include <string>
#include <vector>

#include "app/vanu_preferences.h"
#include "gui/qe_alert.h"
#include "gui/qe_alerticons.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

// At most this many files are named in the question; the rest are counted.
static const size_t kNamedInQuestion = 6;

// The document files whose scripts the user chose to run in this run.
static std::vector<std::string>&
AllowedPaths()
{
	static std::vector<std::string> paths;
	return paths;
}

static void
CollectHeld(const VanuLayer* layer, std::vector<std::string>& files)
{
	if (layer->fScriptFromFile && !layer->LayerScript().IsEmpty()) {
		std::string file(layer->LayerScript().CStr());
		bool seen = false;
		for (const std::string& known : files)
			seen = seen || known == file;
		if (!seen)
			files.push_back(file);
	}
	for (int i = 0; i < layer->CountSubLayers(); i++)
		CollectHeld(layer->SubLayerAt(i), files);
}

static std::vector<std::string>
HeldFiles(VanuDoc* doc)
{
	std::vector<std::string> files;
	if (doc == nullptr || !doc->LayerScriptsHeld())
		return files;
	for (int i = 0; i < doc->CountLayers(); i++)
		CollectHeld(doc->Layer(i), files);
	return files;
}

static QE_String
JoinFiles(const std::vector<std::string>& files, size_t limit)
{
	QE_String list;
	for (size_t i = 0; i < files.size() && i < limit; i++) {
		if (i > 0)
			list.Append(", ");
		list.Append(files[i].c_str());
	}
	if (files.size() > limit) {
		list.Append(" and ");
		list.AppendInt(int(files.size() - limit));
		list.Append(" more");
	}
	return list;
}

QE_String
HeldLayerScriptList(VanuDoc* doc)
{
	std::vector<std::string> files = HeldFiles(doc);
	return JoinFiles(files, files.size());
}

void
RunLayerScripts(VanuDoc* doc)
{
	if (doc == nullptr)
		return;
	doc->HoldLayerScripts(false);
	doc->RefreshCurFrame();
}

// The question about the named script files; true when the user runs them.
static bool
AskToRun(const std::vector<std::string>& files, QE_Wnd* owner)
{
	QE_String names("Script files: ");
	names.Append(JoinFiles(files, kNamedInQuestion));
	int answer = ShowAlert(owner, ALERT_QUESTION,
		"This document contains layer scripts, which can run programs on this computer.",
		names.CStr(),
		"Run them only if you trust the source of this document.",
		"Keep Scripts Off", "Run Scripts", "Cancel");
	return answer == TRUST_RUN;
}

bool
ConfirmLayerScripts(VanuDoc* doc, QE_Wnd* owner)
{
	if (doc == nullptr)
		return false;
	std::vector<std::string> files = HeldFiles(doc);
	if (files.empty()) {
		doc->HoldLayerScripts(false);	// nothing to hold: scripts picked later run anyway
		return true;
	}
	if (ShellPreferences().fAutoRunLayerScripts) {
		RunLayerScripts(doc);
		return true;
	}
	if (!AskToRun(files, owner))
		return false;
	if (doc->Path()[0] != '\0' && !LayerScriptsTrusted(doc->Path()))
		AllowedPaths().push_back(doc->Path());
	RunLayerScripts(doc);
	return true;
}

bool
LayerScriptsTrusted(const char* path)
{
	if (ShellPreferences().fAutoRunLayerScripts)
		return true;
	for (const std::string& allowed : AllowedPaths()) {
		if (path != nullptr && allowed == path)
			return true;
	}
	return false;
}

bool
ConfirmInsertedLayerScripts(VanuDoc* doc, VanuLayer* layer, QE_Wnd* owner)
{
	if (doc == nullptr || layer == nullptr)
		return false;
	std::vector<std::string> files;
	CollectHeld(layer, files);
	if (files.empty())
		return true;
	if (doc->LayerScriptsHeld())
		return false;	// they wait with the document's own
	if (ShellPreferences().fAutoRunLayerScripts || AskToRun(files, owner))
		return true;
	doc->HoldLayerScripts(true);
	return false;
}

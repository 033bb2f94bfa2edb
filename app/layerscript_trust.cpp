#include "app/layerscript_trust.h"

#include <cstdint>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "app/vanu_preferences.h"
#include "gui/qe_alert.h"
#include "gui/qe_alerticons.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "platform/host_file.h"

// At most this many files are named in the question; the rest are counted.
static const size_t kNamedInQuestion = 6;

// A file as it was read: the file its path reaches through links, its size
// (-1 when it could not be read) and a 64-bit FNV-1a digest of its bytes. It
// tells a replaced or edited file, or a link pointed elsewhere (even at the
// same bytes), from the one the user allowed; it is no defence against
// someone who forges a collision, who could as well change the user's own
// files.
struct FileState {
	std::string path;
	std::string target;
	int64_t size = -1;
	uint64_t digest = 0;

	bool operator==(const FileState& other) const
	{
		return path == other.path && target == other.target && size == other.size
			&& digest == other.digest;
	}
};

static const uint64_t kDigestStart = 14695981039346656037ull;
static const uint64_t kDigestPrime = 1099511628211ull;

// The file the path names once the links on the way are followed; the path
// itself when it is no link or a link cannot be read.
static std::string
LinkTarget(const std::string& path)
{
	std::string target;
	if (!HostFollowLinks(path.c_str(), target))
		return path;
	return target;
}

static FileState
ReadFileState(const std::string& path)
{
	FileState state;
	state.path = path;
	state.target = LinkTarget(path);
	std::ifstream file(path, std::ios::binary);
	if (!file)
		return state;
	uint64_t digest = kDigestStart;
	int64_t size = 0;
	char buffer[16384];
	while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
		std::streamsize count = file.gcount();
		for (std::streamsize i = 0; i < count; i++) {
			digest ^= uint8_t(buffer[i]);
			digest *= kDigestPrime;
		}
		size += count;
	}
	if (file.bad())
		return state;
	state.size = size;
	state.digest = digest;
	return state;
}

// A "Run Scripts" of this run: the document file and the script files it
// named, as they were when the user said so.
struct AllowedDocument {
	FileState document;
	std::vector<FileState> scripts;
};

// The batch window asks from its worker and render workers load scripts, so
// the lists have a lock.
static std::mutex sAllowedLock;

static std::vector<AllowedDocument>&
AllowedDocuments()
{
	static std::vector<AllowedDocument> documents;
	return documents;
}

// Every script file allowed to run in this run of the program, as it was
// then: those of the documents above, those of inserted layers, those asked
// about again, and those the user gave to layers.
static std::vector<FileState>&
AllowedScripts()
{
	static std::vector<FileState> scripts;
	return scripts;
}

static void
AllowScript(const FileState& state)
{
	std::lock_guard<std::mutex> guard(sAllowedLock);
	std::vector<FileState>& scripts = AllowedScripts();
	for (const FileState& known : scripts) {
		if (known == state)
			return;
	}
	scripts.push_back(state);
}

static void
AllowScripts(const std::vector<std::string>& files)
{
	for (const std::string& file : files)
		AllowScript(ReadFileState(file));
}

// Whether the script file, as it is now, is one that was allowed to run.
static bool
ScriptAllowedNow(const std::string& path)
{
	if (ShellPreferences().fAutoRunLayerScripts)
		return true;
	FileState now = ReadFileState(path);
	std::lock_guard<std::mutex> guard(sAllowedLock);
	for (const FileState& known : AllowedScripts()) {
		if (known == now)
			return true;
	}
	return false;
}

// The file as the question and the console name it: a link with the file it
// points to.
static std::string
Described(const std::string& path)
{
	std::string target = LinkTarget(path);
	return target == path ? path : path + " (a link to " + target + ")";
}

static void
AddOnce(std::vector<std::string>& files, const std::string& file)
{
	for (const std::string& known : files) {
		if (known == file)
			return;
	}
	files.push_back(file);
}

static void
CollectHeld(const VanuLayer* layer, std::vector<std::string>& files)
{
	if (layer->fScriptFromFile && !layer->LayerScript().IsEmpty()) {
		AddOnce(files, layer->LayerScript().CStr());
	}
	for (int i = 0; i < layer->CountSubLayers(); i++)
		CollectHeld(layer->SubLayerAt(i), files);
}

// The script files that layers read from the document's file, each once.
static std::vector<std::string>
FileScripts(VanuDoc* doc)
{
	std::vector<std::string> files;
	for (int i = 0; i < doc->CountLayers(); i++)
		CollectHeld(doc->Layer(i), files);
	return files;
}

static std::vector<std::string>
HeldFiles(VanuDoc* doc)
{
	if (doc == nullptr || !doc->LayerScriptsHeld())
		return {};
	return FileScripts(doc);
}

static QE_String
JoinFiles(const std::vector<std::string>& files, size_t limit)
{
	QE_String list;
	for (size_t i = 0; i < files.size() && i < limit; i++) {
		if (i > 0)
			list.Append(", ");
		list.Append(Described(files[i]).c_str());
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
	AllowScripts(HeldFiles(doc));	// as they are now: a file changed later is asked about again
	doc->HoldLayerScripts(false);
	doc->RefreshCurFrame();
}

// Remembers the document at path and its script files as they are now.
static void
Remember(const char* path, const std::vector<std::string>& scripts)
{
	AllowedDocument entry;
	entry.document = ReadFileState(path);
	for (const std::string& script : scripts)
		entry.scripts.push_back(ReadFileState(script));
	std::lock_guard<std::mutex> guard(sAllowedLock);
	std::vector<AllowedDocument>& documents = AllowedDocuments();
	for (AllowedDocument& known : documents) {
		if (known.document.path == entry.document.path) {
			known = entry;	// the files as they are now replace what was allowed before
			return;
		}
	}
	documents.push_back(entry);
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
	bool known = doc->Path()[0] != '\0';
	if (!(known && LayerScriptsTrusted(doc->Path())) && !AskToRun(files, owner))
		return false;
	if (known)
		Remember(doc->Path(), files);
	RunLayerScripts(doc);
	return true;
}

bool
LayerScriptsTrusted(const char* path)
{
	if (ShellPreferences().fAutoRunLayerScripts)
		return true;
	if (path == nullptr)
		return false;
	std::vector<AllowedDocument> allowed;
	{
		std::lock_guard<std::mutex> guard(sAllowedLock);
		for (const AllowedDocument& entry : AllowedDocuments()) {
			if (entry.document.path == path)
				allowed.push_back(entry);
		}
	}
	// The files are read outside the lock; any answer given for them as they
	// are now will do.
	for (const AllowedDocument& entry : allowed) {
		bool same = ReadFileState(path) == entry.document;
		for (size_t i = 0; same && i < entry.scripts.size(); i++)
			same = ReadFileState(entry.scripts[i].path) == entry.scripts[i];
		if (same)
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
	if (ShellPreferences().fAutoRunLayerScripts)
		return true;
	if (AskToRun(files, owner)) {
		AllowScripts(files);
		return true;
	}
	doc->HoldLayerScripts(true);
	return false;
}

void
ConfirmChangedLayerScripts(VanuDoc* doc, QE_Wnd* owner)
{
	if (doc == nullptr || doc->LayerScriptsHeld() || ShellPreferences().fAutoRunLayerScripts)
		return;
	// Each file is read once, however many layers name it.
	std::vector<std::string> files;
	for (const std::string& file : FileScripts(doc)) {
		if (!ScriptAllowedNow(file.c_str()))
			files.push_back(file);
	}
	if (!files.empty() && AskToRun(files, owner))
		AllowScripts(files);
}

namespace {

// Loads of layer scripts, wherever they happen: a file from a document file
// runs only as it was when allowed; a file the user gave a layer is allowed
// as it is when first loaded, so that copies of the document load it too.
class TrustGate : public LayerScriptGate {
public:
	bool MayRun(const char* path, bool fromFile) override
	{
		if (!fromFile) {
			AllowScript(ReadFileState(path));
			return true;
		}
		if (ScriptAllowedNow(path))
			return true;
		std::string line = "Layer script not run, as it changed since it was allowed to run: ";
		line += Described(path);
		ReportScriptError(line.c_str());
		return false;
	}
};

}	// namespace

LayerScriptGate*
InstallLayerScriptGate()
{
	static TrustGate gate;
	return SetLayerScriptGate(&gate);
}

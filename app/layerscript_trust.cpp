#include "app/layerscript_trust.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "app/vanu_preferences.h"
#include "core/qe_sha256.h"
#include "gui/qe_alert.h"
#include "gui/qe_alerticons.h"
#include "lib_vanu/layerscriptfile.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "platform/host_file.h"

// At most this many files are named in the question; the rest are counted.
static const size_t kNamedInQuestion = 6;

// A file as it was read: the file its path reaches through links, whether it
// could be read, its size and the SHA-256 digest of its bytes. It tells a
// replaced or edited file, or a link pointed elsewhere (even at the same
// bytes), from the one the user allowed; the digest makes a different file
// with an equal digest infeasible to forge.
struct FileState {
	std::string path;
	std::string target;
	file_read_result read = FILE_READ_CANNOT_OPEN;
	int64_t size = -1;
	uint8_t digest[QE_SHA256_SIZE] = {};

	bool operator==(const FileState& other) const
	{
		return path == other.path && target == other.target && read == other.read
			&& size == other.size && std::memcmp(digest, other.digest, sizeof digest) == 0;
	}
};

// A document file may be as large as it likes: its bytes are digested as they
// are read, never kept.
static const int64_t kDocumentSizeLimit = INT64_MAX;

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

namespace {

class DigestSink : public FileBytesSink {
public:
	void Take(const char* bytes, size_t count) override
	{
		fDigest.Add(bytes, count);
		fSize += int64_t(count);
	}

	void Finish(FileState& state)
	{
		fDigest.Finish(state.digest);
		state.size = fSize;
	}

private:
	QE_SHA256 fDigest;
	int64_t fSize = 0;
};

}	// namespace

// The file as it is now; one that is no regular file, or larger than limit,
// is not read at all.
static FileState
ReadFileState(const std::string& path, int64_t limit)
{
	FileState state;
	state.path = path;
	state.target = LinkTarget(path);
	DigestSink sink;
	state.read = ReadRegularFile(path.c_str(), limit, sink);
	if (state.read == FILE_READ_OK)
		sink.Finish(state);
	return state;
}

static FileState
ScriptState(const std::string& path)
{
	return ReadFileState(path, LAYER_SCRIPT_SIZE_LIMIT);
}

// The script file that path names as the bytes that were read from it.
static FileState
BytesState(const std::string& path, const char* bytes, size_t count)
{
	FileState state;
	state.path = path;
	state.target = LinkTarget(path);
	state.read = FILE_READ_OK;
	DigestSink sink;
	sink.Take(bytes, count);
	sink.Finish(state);
	return state;
}

static std::vector<FileState>
ScriptStates(const std::vector<std::string>& files)
{
	std::vector<FileState> states;
	for (const std::string& file : files)
		states.push_back(ScriptState(file));
	return states;
}

// A "Run Scripts" of this run: the document file and the script files it
// named, as they were when the user was asked.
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

// A file that could not be read is never allowed: it has no bytes to run.
static void
AllowScript(const FileState& state)
{
	if (state.read != FILE_READ_OK)
		return;
	std::lock_guard<std::mutex> guard(sAllowedLock);
	std::vector<FileState>& scripts = AllowedScripts();
	for (const FileState& known : scripts) {
		if (known == state)
			return;
	}
	scripts.push_back(state);
}

static void
AllowScripts(const std::vector<FileState>& states)
{
	for (const FileState& state : states)
		AllowScript(state);
}

// Whether the script file, as the state has it, is one that was allowed to run.
static bool
ScriptAllowed(const FileState& state)
{
	if (ShellPreferences().fAutoRunLayerScripts)
		return true;
	std::lock_guard<std::mutex> guard(sAllowedLock);
	for (const FileState& known : AllowedScripts()) {
		if (known == state)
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

// The file as the question names it, with why it will not run when it cannot
// be read.
static std::string
DescribedState(const FileState& state)
{
	std::string text = state.target == state.path ? state.path
		: state.path + " (a link to " + state.target + ")";
	if (state.read != FILE_READ_OK)
		text += std::string(" (not run: it ") + LayerScriptProblem(state.read).CStr() + ")";
	return text;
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

QE_String
HeldLayerScriptList(VanuDoc* doc)
{
	std::vector<std::string> files = HeldFiles(doc);
	QE_String list;
	for (size_t i = 0; i < files.size(); i++) {
		if (i > 0)
			list.Append(", ");
		list.Append(Described(files[i]).c_str());
	}
	return list;
}

// The layers load their scripts as they are set to the current frame; each
// load checks the bytes it reads against the files allowed.
static void
ReleaseLayerScripts(VanuDoc* doc)
{
	doc->HoldLayerScripts(false);
	doc->RefreshCurFrame();
}

void
RunLayerScripts(VanuDoc* doc)
{
	if (doc == nullptr)
		return;
	// As they are now: a file changed later is asked about again.
	AllowScripts(ScriptStates(HeldFiles(doc)));
	ReleaseLayerScripts(doc);
}

// Remembers the document and its script files as they were when asked.
static void
Remember(const FileState& document, const std::vector<FileState>& scripts)
{
	AllowedDocument entry;
	entry.document = document;
	entry.scripts = scripts;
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

// The question about the script files as they were read; true when the user
// runs them.
static bool
AskToRun(const std::vector<FileState>& states, QE_Wnd* owner)
{
	QE_String names("Script files: ");
	for (size_t i = 0; i < states.size() && i < kNamedInQuestion; i++) {
		if (i > 0)
			names.Append(", ");
		names.Append(DescribedState(states[i]).c_str());
	}
	if (states.size() > kNamedInQuestion) {
		names.Append(" and ");
		names.AppendInt(int(states.size() - kNamedInQuestion));
		names.Append(" more");
	}
	int answer = ShowAlert(owner, ALERT_QUESTION,
		"This document contains layer scripts, which can run programs on this computer.",
		names.CStr(),
		"Run them only if you trust the source of this document. What they load themselves "
		"(dofile, require, loadfile) is not checked.",
		"Keep Scripts Off", "Run Scripts", "Cancel");
	return answer == TRUST_RUN;
}

// Whether an earlier yes for the document at the state's path holds for the
// document and script files as the states have them.
static bool
Trusted(const FileState& document, const std::vector<FileState>& scripts)
{
	std::lock_guard<std::mutex> guard(sAllowedLock);
	for (const AllowedDocument& entry : AllowedDocuments()) {
		if (entry.document == document && entry.scripts == scripts)
			return true;
	}
	return false;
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
	// Read once, before the question: a yes allows the files as they were
	// then, so a file changed while the question is shown does not run.
	std::vector<FileState> scripts = ScriptStates(files);
	bool known = doc->Path()[0] != '\0';
	FileState document;
	if (known)
		document = ReadFileState(doc->Path(), kDocumentSizeLimit);
	if (!(known && Trusted(document, scripts)) && !AskToRun(scripts, owner))
		return false;
	if (known)
		Remember(document, scripts);
	AllowScripts(scripts);
	ReleaseLayerScripts(doc);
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
		bool same = ReadFileState(path, kDocumentSizeLimit) == entry.document;
		for (size_t i = 0; same && i < entry.scripts.size(); i++)
			same = ScriptState(entry.scripts[i].path) == entry.scripts[i];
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
	std::vector<FileState> scripts = ScriptStates(files);
	if (AskToRun(scripts, owner)) {
		AllowScripts(scripts);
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
	// Each file is read once, however many layers name it. One that cannot be
	// read has nothing to allow: its load says why it does not run.
	std::vector<FileState> changed;
	for (const std::string& file : FileScripts(doc)) {
		FileState state = ScriptState(file);
		if (state.read == FILE_READ_OK && !ScriptAllowed(state))
			changed.push_back(state);
	}
	if (!changed.empty() && AskToRun(changed, owner))
		AllowScripts(changed);
}

namespace {

// Loads of layer scripts, wherever they happen: a file from a document file
// runs only as it was when allowed; a file the user gave a layer is allowed
// as it is when first loaded, so that copies of the document load it too.
// The bytes checked are the bytes the load then runs.
class TrustGate : public LayerScriptGate {
public:
	bool MayRun(const char* path, bool fromFile, const char* bytes, size_t count) override
	{
		FileState state = BytesState(path, bytes, count);
		if (!fromFile) {
			AllowScript(state);
			return true;
		}
		if (ScriptAllowed(state))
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

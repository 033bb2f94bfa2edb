/*
 * Keeps a shown folder, its sorted entries and a list of filters in step, and turns typed names
 * into a path or a reason for refusal. After construction every change of folder passes through
 * SetFolder, which stores only the canonical form and then calls Refresh; SelectFilter refreshes
 * too. Answers from the host calls are mapped by OutcomeOf, where CHOSEN means just "no problem",
 * and callers turn that into NAVIGATED or go on checking.
 */
#include "gui/qe_filechooser.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "core/qe_dirlist.h"
#include "platform/host_file.h"
#include "platform/host_folders.h"

static const char* const kAllFilesName = "All Files";
static const char* const kAllFilesPattern = "*.*";

// Glob match of one pattern against a name, without regard to case.
static bool
MatchesOne(const char* name, const char* pattern, size_t patternLength)
{
	// When a comparison fails after a "*", the scan goes back to the latest star and lets it take
	// one more character. With "*.wav" and "a.wav.wav" the first ".wav" uses up the pattern at n =
	// 5, so the star's span grows until the second ".wav" ends both together.
	size_t n = 0;
	size_t p = 0;
	size_t starP = std::string::npos;
	size_t starN = 0;
	size_t nameLength = strlen(name);
	while (n < nameLength) {
		if (p < patternLength && (pattern[p] == '?'
				|| tolower((unsigned char)pattern[p]) == tolower((unsigned char)name[n]))) {
			n++;
			p++;
		} else if (p < patternLength && pattern[p] == '*') {
			starP = p++;
			starN = n;
		} else if (starP != std::string::npos) {
			p = starP + 1;
			n = ++starN;
		} else {
			return false;
		}
	}
	// Stars left at the end of the pattern may stand for nothing; anything else left over means
	// the name was too short.
	while (p < patternLength && pattern[p] == '*')
		p++;
	return p == patternLength;
}

bool
QE_FileChooser::MatchesPattern(const char* name, const char* patterns)
{
	if (name == nullptr || patterns == nullptr)
		return false;
	const char* start = patterns;
	for (;;) {
		const char* end = strchr(start, ';');
		// The pattern is passed by length, as a piece ended by ";" has no terminator of its own.
		// An empty piece, as after the last ";" in "*.wav;", matches no name but an empty one.
		size_t length = end != nullptr ? size_t(end - start) : strlen(start);
		// "*.*" stands for every file, as the desktop's dialogs read it.
		if ((length == 3 && strncmp(start, "*.*", 3) == 0) || MatchesOne(name, start, length))
			return true;
		if (end == nullptr)
			return false;
		start = end + 1;
	}
}

std::vector<QE_FileFilter>
QE_FileChooser::ParseFilterList(const char* text)
{
	std::vector<QE_FileFilter> filters;
	std::vector<std::string> pieces;
	std::string all = text != nullptr ? text : "";
	size_t start = 0;
	for (;;) {
		// "A!*.a!B!*.b" is cut into four pieces and gives two filters. Text without a "!" is a
		// single piece, so the pairing loop below does not run and the list comes back empty.
		size_t bang = all.find('!', start);
		pieces.push_back(all.substr(start, bang == std::string::npos ? bang : bang - start));
		if (bang == std::string::npos)
			break;
		start = bang + 1;
	}
	// An empty piece ends the list, as does a name without its pattern.
	for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
		if (pieces[i].empty() || pieces[i + 1].empty())
			break;
		filters.push_back(QE_FileFilter{pieces[i].c_str(), pieces[i + 1].c_str()});
	}
	return filters;
}

static QE_Path
WorkingFolder()
{
	char buffer[4096];
	QE_Path folder;
	folder = HostWorkingFolder(buffer, sizeof(buffer)) ? buffer : "/";
	return folder;
}

// The absolute form of an existing folder, without a trailing "/".
static bool
CanonicalFolder(const char* path, QE_Path* folder)
{
	char buffer[4096];
	if (path == nullptr || !HostIsFolder(path) || !HostAbsolutePath(path, buffer, sizeof(buffer)))
		return false;
	size_t length = strlen(buffer);
	// Stopping at length 1 keeps the root as "/", which GoUp compares against.
	while (length > 1 && buffer[length - 1] == '/')
		buffer[--length] = '\0';
	*folder = buffer;
	return true;
}

QE_FileChooser::QE_FileChooser(Mode mode, const char* filterName, const char* pattern,
	const char* defaultName, const char* initialFolder)
	: fMode(mode)
{
	if (mode == OPEN) {
		// Name and pattern are joined and parsed as one list, so a pattern may carry more filters:
		// "Sound" with "*.wav!All Files!*.*" gives two entries.
		std::string list = filterName != nullptr ? filterName : kAllFilesName;
		list += "!";
		list += pattern != nullptr ? pattern : kAllFilesPattern;
		fFilters = ParseFilterList(list.c_str());
	}
	// Reached with no filters when saving, and when opening with an empty name or pattern. At
	// least one filter must exist, because Refresh reads the one at fSelectedFilter, which starts
	// at 0.
	if (fFilters.empty())
		fFilters.push_back(QE_FileFilter{kAllFilesName, kAllFilesPattern});

	if (mode == SAVE) {
		fInitialName = defaultName != nullptr ? defaultName : "Untitled";
		if (defaultName != nullptr && fInitialName.FindLast('.') >= 0)
			fDefaultExtension = fInitialName.RightOfLast('.');
	}

	// The working folder is tried only when the given one fails, and "/" only when both do.
	// Refresh has to come after this, since it needs the folder and the filters.
	if (!CanonicalFolder(initialFolder, &fFolder) && !CanonicalFolder(WorkingFolder().CStr(), &fFolder))
		fFolder = "/";
	Refresh();
}

void
QE_FileChooser::SelectFilter(int index)
{
	if (index < 0 || index >= CountFilters())
		return;
	fSelectedFilter = index;
	Refresh();
}

bool
QE_FileChooser::SetFolder(const char* folder)
{
	QE_Path canonical;
	if (!CanonicalFolder(folder, &canonical))
		return false;
	fFolder = canonical;
	Refresh();
	return true;
}

bool
QE_FileChooser::GoUp()
{
	if (fFolder.Compare("/") == 0)
		return false;
	QE_Path parent = fFolder.Folder();
	// A folder directly under the root may have an empty parent path, which stands for "/" here.
	return SetFolder(parent.IsEmpty() ? "/" : parent.CStr());
}

static QE_FileChooser::Outcome
OutcomeOf(host_path_problem problem)
{
	switch (problem) {
		case HOST_PATH_OK: return QE_FileChooser::CHOSEN;
		case HOST_PATH_NO_PERMISSION: return QE_FileChooser::NO_PERMISSION;
		case HOST_PATH_NOT_A_FOLDER: return QE_FileChooser::NOT_A_FOLDER;
		case HOST_PATH_EXISTS: return QE_FileChooser::EXISTS;
		default: return QE_FileChooser::NOT_FOUND;
	}
}

QE_FileChooser::Outcome
QE_FileChooser::EnterFolder(const char* folder)
{
	QE_Path full = MakeFullPath(folder);
	// Whether the folder can be listed is asked before SetFolder, so a refused one leaves the
	// shown folder and its entries as they were.
	Outcome outcome = OutcomeOf(HostListProblem(full.CStr()));
	if (outcome != CHOSEN)
		return outcome;
	return SetFolder(full.CStr()) ? NAVIGATED : NOT_FOUND;
}

QE_FileChooser::Outcome
QE_FileChooser::MakeFolder(const char* name)
{
	QE_String text(name);
	text.TrimLeading();
	text.TrimTrailing();
	if (text.IsEmpty())
		return EMPTY;
	QE_Path full = MakeFullPath(text.CStr());
	Outcome outcome = OutcomeOf(HostMakeFolder(full.CStr()));
	return outcome == CHOSEN ? EnterFolder(full.CStr()) : outcome;
}

static bool
LessNoCase(const std::string& a, const std::string& b)
{
	// Names that differ only in case are ordered by their exact characters, "A.wav" before
	// "a.wav", so the order does not depend on how the directory was read.
	int order = strcasecmp(a.c_str(), b.c_str());
	return order != 0 ? order < 0 : a < b;
}

void
QE_FileChooser::Refresh()
{
	std::vector<std::string> folders;
	std::vector<std::string> files;
	const char* pattern = FilterAt(fSelectedFilter).pattern.CStr();
	QE_DirList list(fFolder.CStr());
	while (const char* name = list.NextEntry()) {
		if (name[0] == '.')
			continue;	// hidden, as the desktop's file dialogs keep them
		QE_Path full = fFolder;
		full.AddComponent(name);
		// The filter is applied to files alone; folders stay listed whatever it is, so that the
		// user can still move through them.
		if (HostIsFolder(full.CStr()))
			folders.push_back(name);
		else if (MatchesPattern(name, pattern))
			files.push_back(name);
	}
	std::sort(folders.begin(), folders.end(), LessNoCase);
	std::sort(files.begin(), files.end(), LessNoCase);
	fEntries.clear();
	for (const std::string& name : folders)
		fEntries.push_back(Entry{name.c_str(), true});
	for (const std::string& name : files)
		fEntries.push_back(Entry{name.c_str(), false});
}

QE_Path
QE_FileChooser::MakeFullPath(const char* typed) const
{
	QE_Path path;
	if (typed[0] == '/') {
		path = typed;
	} else {
		path = fFolder;
		path.AddComponent(typed);
	}
	return path;
}

QE_FileChooser::Outcome
QE_FileChooser::Resolve(const char* typed, QE_Path* path)
{
	QE_String text(typed);
	text.TrimLeading();
	text.TrimTrailing();
	if (text.IsEmpty())
		return EMPTY;

	QE_Path full = MakeFullPath(text.CStr());
	// Tested before the default extension is added: typing the name of an existing folder enters
	// it, even when saving.
	if (HostIsFolder(full.CStr()))
		return EnterFolder(full.CStr());

	if (fMode == OPEN) {
		Outcome outcome = OutcomeOf(HostReadProblem(full.CStr()));
		if (outcome == CHOSEN)
			*path = full;
		return outcome;
	}

	// A typed name without an extension gets the default one, in its case.
	if (!fDefaultExtension.IsEmpty() && full.LeafName().FindLast('.') < 0) {
		// With "song.wav" as the default name, "take2" becomes "take2.wav", while "take2.aif"
		// stays. Only the leaf is searched for a dot, so one in a folder's name does not count.
		full.AppendChar('.');
		full.Append(fDefaultExtension);
	}
	QE_Path folder = full.Folder();
	// When saving, the file itself may be missing; what has to exist and be writable is the folder
	// that will hold it.
	Outcome outcome = OutcomeOf(HostWriteProblem(folder.IsEmpty() ? "/" : folder.CStr()));
	if (outcome != CHOSEN)
		return outcome;
	*path = full;
	return HostPathExists(full.CStr()) ? ASK_OVERWRITE : CHOSEN;
}

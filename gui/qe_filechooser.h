// gui/qe_filechooser.h: QE_FileChooser, what the open and save file dialogs
// know apart from their widgets: the filter list, the folder being shown and
// its entries, and how a typed name becomes the chosen path (the default
// extension, a file that must exist, a file that would be replaced).
#pragma once

#include <cstddef>
#include <vector>

#include "core/qe_path.h"
#include "core/qe_string.h"

struct QE_FileFilter {
	QE_String name;
	QE_String pattern;	// "*.wav;*.aif": ';'-separated, '*' and '?' wildcards
};

class QE_FileChooser {
public:
	enum Mode { OPEN, SAVE };

	// What a typed name led to.
	enum Outcome {
		CHOSEN,			// the path is the answer
		NAVIGATED,		// the name was a folder, which is now shown
		NOT_FOUND,		// open: no such file; save: no such folder
		NO_PERMISSION,	// the file or folder may not be read, or the folder written
		NOT_A_FOLDER,	// a part of the path is a file
		EXISTS,			// a new folder: something has that name already
		ASK_OVERWRITE,	// save: the path exists; ask before replacing it
		EMPTY			// nothing was typed
	};

	// Open: one filter of the name (null: "All Files") and the pattern (null:
	// "*.*"), cut into further entries at every "!". Save: "All Files" only,
	// and the default name (null: "Untitled") proposes its extension for
	// typed names without one. A missing initial folder is the working one.
	QE_FileChooser(Mode mode, const char* filterName, const char* pattern,
		const char* defaultName, const char* initialFolder);

	Mode GetMode() const { return fMode; }
	int CountFilters() const { return int(fFilters.size()); }
	const QE_FileFilter& FilterAt(int index) const { return fFilters[std::size_t(index)]; }
	int SelectedFilter() const { return fSelectedFilter; }
	void SelectFilter(int index);	// out of range is ignored; refreshes the entries
	const QE_String& InitialName() const { return fInitialName; }
	const QE_String& DefaultExtension() const { return fDefaultExtension; }

	const QE_Path& Folder() const { return fFolder; }
	// False, keeping the folder, when the path is no folder.
	bool SetFolder(const char* folder);
	// Shows the folder (a name or a path, relative to the folder shown):
	// NAVIGATED, or why it cannot be listed, the folder shown staying.
	Outcome EnterFolder(const char* folder);
	// Makes a new folder of that name (or path) and shows it: NAVIGATED, or
	// why it could not be made.
	Outcome MakeFolder(const char* name);
	bool GoUp();	// false at the root
	// Sub-folders first, then the files the selected filter matches, each
	// group sorted without regard to case; hidden entries are left out.
	void Refresh();
	int CountEntries() const { return int(fEntries.size()); }
	const QE_String& EntryName(int index) const { return fEntries[std::size_t(index)].name; }
	bool EntryIsFolder(int index) const { return fEntries[std::size_t(index)].folder; }

	// Turns the typed text (a name or a path, relative to the folder shown)
	// into the outcome; path receives the full path for CHOSEN and
	// ASK_OVERWRITE.
	Outcome Resolve(const char* typed, QE_Path* path);

	// True when the name matches one of the ';'-separated patterns, without
	// regard to case. "*.*" matches names with and without a dot.
	static bool MatchesPattern(const char* name, const char* patterns);
	// Pairs of name and pattern from a "!"-separated list; a last name
	// without its pattern ends the list.
	static std::vector<QE_FileFilter> ParseFilterList(const char* text);

private:
	struct Entry {
		QE_String name;
		bool folder;
	};

	QE_Path MakeFullPath(const char* typed) const;

	Mode fMode;
	std::vector<QE_FileFilter> fFilters;
	int fSelectedFilter = 0;
	QE_String fInitialName;
	QE_String fDefaultExtension;	// save only; empty appends nothing
	QE_Path fFolder;				// absolute, without a trailing "/" (but "/" itself)
	std::vector<Entry> fEntries;
};

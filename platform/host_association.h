// platform/host_association.h: the document file association as the
// freedesktop desktop expects it: a shared-mime-info package that names the
// extension's type, a desktop entry that opens such files with the program,
// and the program and document icons. All of it lives under the per-user data
// folder, and each file is rewritten only when its content changes.
#pragma once

struct host_file_type {
	const char* extension = "";		// without the dot: "vanu"
	const char* mimeType = "";		// the type the extension stands for
	const char* comment = "";		// the type's description, as file managers show it
	const char* appId = "";			// names the desktop entry and the program icon
	const char* appName = "";		// the desktop entry's Name
	const char* programFile = "";	// absolute path of the program that opens the files
	const char* appIconSvg = "";	// SVG text of the program icon
	const char* docIconSvg = "";	// SVG text of the document icon
};

// Writes below dataFolder (the XDG data home):
//   mime/packages/<appId>.xml
//   applications/<appId>.desktop
//   icons/hicolor/scalable/apps/<appId>.svg
//   icons/hicolor/scalable/mimetypes/<mimeType with "/" as "-">.svg
// creating the folders. Answers how many of the four files could not be
// written; a file whose content is already right counts as written.
int HostWriteFileAssociation(const char* dataFolder, const host_file_type& type);

// Brings the user's databases below dataFolder up to date with the files
// HostWriteFileAssociation wrote for appId, so that file managers see the
// type: "update-mime-database" on mime/ when mime/globs2 is missing or older
// than the package, "update-desktop-database" on applications/ when its
// mimeinfo.cache is missing or older than the entry. Each is started with an
// argument vector (no shell), quietly, and waited for; a tool that is not
// installed is skipped without a word. Answers how many of them ran and
// ended with status 0.
int HostUpdateAssociationDatabases(const char* dataFolder, const char* appId);

// The Exec value of a desktop entry that starts the program with one file:
// the program path quoted by the desktop-entry rules and the %f field code,
// so the file arrives as its own argument and no shell is involved. False
// when the text does not fit the buffer.
bool HostDesktopExecLine(const char* programFile, char* buffer, int size);

// scripting/scriptingreference.h: the scripting reference generator, a
// developer's aid. It reads the structure dump that the binding generator
// prints for a package ("tolua++5.1 -P package.pkg": one attribute a line
// inside Class{, Function{, Variable{, Declaration{ and Define{ blocks) and
// writes one HTML page per script class beside the dump: the member functions
// with their return and argument types and the member variables with their
// types, each with a placeholder text starting with "***" to be written by
// hand.
//
// The packages themselves are installed in the folder "bindings" beside the
// program (as the scripts are in "scripts"), so a run can make the dump of
// exactly the modules it registers with WriteBindingsStructure.
#pragma once

#include "core/qe_path.h"
#include "core/qe_string.h"
#include "platform/host_file.h"

class QE_Stream;

// Reads the dump at path and writes the pages into its folder, each named by
// ReferencePageName; nothing happens when the file cannot be opened. A class
// gets its page when its "btype" line is read; a class without one gets none.
// Each page keeps what it had unless it was written whole. A dump that cannot
// be read on (a NUL byte, a line over the stream's limit) ends the reading
// with a red console line naming the dump and the line; the page it was in
// is not written. QE_OK, or the status of the first page that could not be
// created or written, whose path goes to failedPage and whose problem, as the
// system told it, to failedProblem (when not null); the other pages are
// written still.
int GenerateScriptingReference(const char* path, QE_String* failedPage = nullptr,
	host_path_problem* failedProblem = nullptr);

// The frame of a page: the document head, the class name as its heading and,
// with a base name that is neither null nor empty, the link to the parent's
// page. Names are escaped for HTML.
void WriteReferencePageHeader(QE_Stream& stream, const char* className, const char* baseName);
void WriteReferencePageFooter(QE_Stream& stream);

// The text between the line's first and its last apostrophe; empty unless
// both exist with at least one character between them.
QE_String TextBetweenQuotes(const char* line);

// The page of a class: the letters, digits and "_" of its name, lower-cased,
// followed by ".html", so that no class name reaches outside the folder.
// Empty when the name has none of them.
QE_String ReferencePageName(const char* className);

// Text with "<", ">", "&", '"' and "'" replaced by their character references.
QE_String EscapeHTML(const char* text);

// The folder "bindings" beside the program, which holds the .pkg files of the
// script modules.
QE_Path BindingPackagesFolder();

// The structure dump of every ".pkg" file of folder, in name order, as the
// binding generator program "tolua++5.1" prints it with "-P", each package
// named after its file ("qe.pkg" gives "Package: qe"), into the file at
// dumpPath, which keeps what it had unless the whole dump was written. QE_OK;
// QE_BAD_ARGUMENT for a null path or a folder without packages;
// QE_OPEN_FAILED when the file cannot be made (checked before the generator
// runs); QE_READ_FAILED when the generator cannot be started, fails on a
// package or leaves out the package's name; QE_WRITE_FAILED or QE_DISK_FULL
// when the dump cannot be written. Why the file could not be made or written,
// as the system told it, goes to problem (when not null).
int WriteBindingsStructure(const QE_Path& folder, const char* dumpPath,
	host_path_problem* problem = nullptr);

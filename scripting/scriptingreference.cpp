/*
 * Turns a structure dump of script bindings into HTML reference pages, and makes such a dump by
 * running the generator on each package. GenerateScriptingReference feeds trimmed lines to
 * ReadDumpLine, which remembers the current block in a DumpState and writes through a
 * ReferenceWriter as soon as a name is known, so the order of the dump's lines is the order of the
 * page. The writer holds at most one open page, commits it when the next class begins or the
 * reading ends, and keeps the first failure while later pages go on. WriteBindingsStructure
 * gathers the whole dump in memory before it touches the target file.
 */
#include "scripting/scriptingreference.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/qe_dirlist.h"
#include "core/qe_filereplacement.h"
#include "core/qe_filestream.h"
#include "core/qe_status.h"
#include "gui/qe_app.h"
#include "platform/host_shell.h"
#include "scripting/luaconsole.h"
#include "scripting/luahost.h"

namespace {

// The dump's lines are taken up to this many characters.
const int kMaxLineLength = 255;
const char* const kBindingGenerator = "tolua++5.1";

// The block whose attributes are being read. Closing braces are not tracked: a kind stays in force
// until the next opening line, so attributes that follow a nested block count as the nested
// block's.
enum BlockKind {
	BLOCK_NONE,
	BLOCK_CLASS,
	BLOCK_FUNCTION,
	BLOCK_VARIABLE,
	BLOCK_DECLARATION,
	BLOCK_DEFINE
};

// Compares with the six ASCII blanks directly, so the result depends neither on the locale nor on
// whether char is signed, as isspace's would.
bool
IsBlank(char c)
{
	return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The text must not be null. For a text of blanks alone the first loop runs to the terminator, end
// equals start and the result is empty.
std::string
Trimmed(const char* text)
{
	const char* start = text;
	while (*start != '\0' && IsBlank(*start))
		start++;
	const char* end = start + strlen(start);
	while (end > start && IsBlank(end[-1]))
		end--;
	return std::string(start, end);
}

// ASCII only: the bytes of a multi-byte UTF-8 character match none of the ranges, so
// ReferencePageName drops them.
bool
IsNameCharacter(char c)
{
	return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
		|| c == '_';
}

// Writes into the open page; everything written while no page is open is
// dropped, as the dump of a class without a page is.
class ReferenceWriter {
public:
	explicit ReferenceWriter(const QE_Path& folder) : fFolder(folder) {}
	// A page still open is committed here as well, so AbandonPage has to be called first when its
	// content must not land.
	~ReferenceWriter() { ClosePage(); }

	bool HasPage() const { return fPage != nullptr; }

	// Expects that no page is open; ReadDumpLine asks HasPage before. When the page cannot be
	// opened fPage stays null, so the text of this class is dropped while the reading goes on with
	// the next one.
	void OpenPage(const std::string& className, const std::string& baseName)
	{
		QE_String name = ReferencePageName(className.c_str());
		if (name.IsEmpty())
			return;
		// The folder brings its own final separator or is empty, so plain appending gives
		// "out/m_bone.html" or just "m_bone.html".
		QE_Path path(fFolder);
		path.Append(name);
		// The page is written beside its file, which keeps what it had unless
		// the whole page was written.
		std::unique_ptr<QE_FileReplacement> file(new QE_FileReplacement(path.CStr()));
		std::unique_ptr<QE_FileStream> page(new QE_FileStream);
		if (file->InitCheck() != QE_OK || page->Open(*file) != QE_OK) {
			NoteFailure(path, QE_OPEN_FAILED, file->Problem());
			return;
		}
		// Handed over only after both steps worked: an open fPage means that fPageFile is set too,
		// which ClosePage relies on.
		fPageFile = std::move(file);
		fPage = std::move(page);
		WriteReferencePageHeader(*fPage, className.c_str(),
			baseName.empty() ? nullptr : baseName.c_str());
	}

	// Drops the open page: its file keeps what it had.
	void AbandonPage()
	{
		// The stream goes first, since it was opened on the replacement file that is dropped next.
		fPage.reset();
		fPageFile.reset();
	}

	// Does nothing without an open page, so it can be called at each class, at the end and from
	// the destructor.
	void ClosePage()
	{
		if (fPage == nullptr)
			return;
		WriteReferencePageFooter(*fPage);
		// The stream buffers what it writes: the file's size proves it landed.
		int64_t size = fPage->Position();
		// Position is read while the stream is open, and the stream is closed before Commit: bytes
		// still in the buffer have to reach the file before its size is compared.
		fPage->Close();
		fPage.reset();
		int status = fPageFile->Commit(size);
		if (status != QE_OK)
			NoteFailure(QE_Path(fPageFile->TargetPath()), status, fPageFile->Problem());
		fPageFile.reset();
	}

	// QE_OK, or how the first page that could not be written failed.
	int Status() const { return fStatus; }
	const QE_String& FailedPage() const { return fFailedPage; }
	host_path_problem FailedProblem() const { return fFailedProblem; }

	// Literal markup.
	void Text(const char* text)
	{
		if (fPage != nullptr)
			fPage->WriteString(text);
	}

	// A name or a type from the dump.
	void Value(const std::string& text)
	{
		// Escaping happens here and nowhere earlier for the dump's names; a caller that passed
		// escaped text would see its ampersands escaped twice.
		if (fPage != nullptr)
			fPage->WriteString(EscapeHTML(text.c_str()).CStr());
	}

	void Newlines(int count)
	{
		for (int i = 0; fPage != nullptr && i < count; i++)
			fPage->WriteNewline();
	}

private:
	// Only the first failure is kept, so status, page and problem belong to the same page even
	// when several fail.
	void NoteFailure(const QE_Path& page, int status, host_path_problem problem)
	{
		if (fStatus != QE_OK)
			return;
		fStatus = status;
		fFailedPage.Set(page.CStr());
		fFailedProblem = problem;
	}

	QE_Path fFolder;	// ends with "/" unless empty (the current folder)
	int fStatus = QE_OK;
	QE_String fFailedPage;
	host_path_problem fFailedProblem = HOST_PATH_OK;
	// Null while no page is open; Text, Value and Newlines test it and then write nothing.
	std::unique_ptr<QE_FileStream> fPage;
	std::unique_ptr<QE_FileReplacement> fPageFile;	// fPage's file until it is whole
};

// What the reading keeps between lines.
struct DumpState {
	BlockKind kind = BLOCK_NONE;
	// Functions begun in the current class, reset by "Class{". Zero is what makes the next
	// function write the section heading first; variableCount works the same way.
	int functionCount = 0;
	int variableCount = 0;
	std::string className;
	std::string baseName;
	// Empty until the function's first lname, which is how an alias is told from the name itself.
	std::string functionName;
	// Stays "void" for a function whose type line is absent or empty, which the page then shows as
	// returning nothing.
	std::string returnType = "void";
	std::string variableName;
	std::string variableType = "void";
	std::string argumentName;
	std::string argumentType = "void";
};

// Only this exact spelling becomes "string"; "char*" or "const char *" is shown as it stands.
std::string
RecordedType(const std::string& type)
{
	return type == "const char*" ? std::string("string") : type;
}

// Called when the lname is read, so the type line has to come before it. For type 'const char*'
// and lname 'Name' the heading is "string Name()" and the return line names "string" as well.
void
WriteFunction(ReferenceWriter& out, const DumpState& state)
{
	out.Newlines(5);
	out.Text("<hr>");
	out.Newlines(1);
	out.Text("<span class=function>");
	out.Value(state.returnType);
	out.Text(" ");
	out.Value(state.functionName);
	out.Text("()</span>");
	out.Newlines(2);
	out.Text("<p class=indented>");
	out.Newlines(1);
	out.Text("***function description");
	out.Newlines(1);
	out.Text("</p>");
	out.Newlines(2);
	if (state.returnType == "void") {
		out.Text("<span class=argument>Return value: none</span>");
	} else {
		out.Text("<span class=argument>Return value (");
		out.Value(state.returnType);
		out.Text("): ***description</span>");
	}
	out.Newlines(1);
}

// Called at the variable's name line, with the type read up to then; a type that came later would
// not be shown.
void
WriteVariable(ReferenceWriter& out, const DumpState& state)
{
	out.Newlines(5);
	out.Text("<hr>");
	out.Newlines(1);
	out.Text("<span class=variable>");
	out.Value(state.variableName);
	out.Text(" (");
	out.Value(state.variableType);
	out.Text(")</span>");
	out.Newlines(2);
	out.Text("<p class=indented>");
	out.Newlines(1);
	out.Text("***variable description");
	out.Newlines(1);
	out.Text("</p>");
	out.Newlines(1);
}

// Output is strictly sequential, so an argument lands below the function block written last.
void
WriteArgument(ReferenceWriter& out, const DumpState& state)
{
	out.Text("<span class=argument>");
	out.Value(state.argumentName);
	out.Text(" (");
	out.Value(state.argumentType);
	out.Text("): ***argument description</span>");
	out.Newlines(1);
}

// One trimmed line of the dump.
void
ReadDumpLine(ReferenceWriter& out, DumpState& state, const std::string& line)
{
	// Opening lines have to match as a whole. "Class {" would fall through to the attributes and
	// be ignored there, as closing braces are.
	if (line == "Class{") {
		// The previous class's page is committed before anything of the new class is read, so no
		// text runs into the wrong page.
		out.ClosePage();
		state.className.clear();
		state.baseName.clear();
		state.functionCount = 0;
		state.variableCount = 0;
		state.kind = BLOCK_CLASS;
		return;
	}
	if (line == "Function{") {
		if (state.functionCount == 0) {
			out.Newlines(1);
			out.Text("<h2>Member Functions</h2>");
			out.Newlines(1);
		}
		// Name and type are reset for each function, or one without a type line would show the
		// type of the function before it.
		state.functionName.clear();
		state.returnType = "void";
		state.kind = BLOCK_FUNCTION;
		state.functionCount++;
		return;
	}
	if (line == "Variable{") {
		if (state.variableCount == 0) {
			out.Newlines(1);
			out.Text("<h2>Member Variables</h2>");
			out.Newlines(1);
		}
		state.variableName.clear();
		state.variableType = "void";
		state.kind = BLOCK_VARIABLE;
		state.variableCount++;
		return;
	}
	if (line == "Declaration{") {
		state.argumentName.clear();
		state.argumentType = "void";
		// There is no way back to the enclosing function, so its own attributes have to precede
		// its arguments.
		state.kind = BLOCK_DECLARATION;
		return;
	}
	if (line == "Define{") {
		// No attribute branch handles this kind, so the lines of a define are skipped instead of
		// being taken for those of the block before it.
		state.kind = BLOCK_DEFINE;
		return;
	}

	// The key ends at the first blank; without one find_first_of gives npos and substr takes the
	// whole line. The line lname = 'GetValue' gives the key lname and the value GetValue.
	size_t blank = line.find_first_of(" \t");
	std::string key = line.substr(0, blank);
	std::string value = TextBetweenQuotes(line.c_str()).CStr();
	if (key == "type") {
		// An empty value keeps the default "void" set when the block began.
		if (value.empty())
			return;
		if (state.kind == BLOCK_FUNCTION)
			state.returnType = RecordedType(value);
		else if (state.kind == BLOCK_VARIABLE)
			state.variableType = RecordedType(value);
		else if (state.kind == BLOCK_DECLARATION)
			state.argumentType = RecordedType(value);
	} else if (key == "name") {
		if (value.empty())
			return;
		if (state.kind == BLOCK_VARIABLE) {
			state.variableName = value;
			WriteVariable(out, state);
		} else if (state.kind == BLOCK_DECLARATION) {
			state.argumentName = value;
			WriteArgument(out, state);
		}
	} else if (key == "lname") {
		if (value.empty())
			return;
		if (state.kind == BLOCK_CLASS) {
			state.className = value;
		} else if (state.kind == BLOCK_FUNCTION && state.functionName.empty()) {
			// A second lname of the same function is an alias: no new block.
			state.functionName = value;
			// The name is recorded even for these two, so a later alias of them opens no block
			// either.
			if (value != "new" && value != "delete")
				WriteFunction(out, state);
		}
	} else if (key == "btype" && state.kind == BLOCK_CLASS) {
		// An empty base is fine: the page opens without a parent link. The class's lname has to
		// come before this line, since the page is named after it, and a second btype does not
		// open the page again.
		state.baseName = value;
		if (!out.HasPage() && !state.className.empty())
			out.OpenPage(state.className, state.baseName);
	}
}

// The folder part of path, with its final "/"; empty for a bare file name.
QE_Path
FolderWithSeparator(const char* path)
{
	// Cuts behind the last slash: "out/ref/dump.txt" gives "out/ref/".
	const char* slash = strrchr(path, '/');
	if (slash == nullptr)
		return QE_Path();
	return QE_Path(std::string(path, slash + 1).c_str());
}

}	// namespace

QE_String
TextBetweenQuotes(const char* line)
{
	if (line == nullptr)
		return QE_String();
	const char* first = strchr(line, '\'');
	const char* last = strrchr(line, '\'');
	// A lone apostrophe is both first and last, a distance of 0; an empty pair has a distance of
	// 1. Apostrophes between the outer two stay part of the text.
	if (first == nullptr || last == nullptr || last - first < 2)
		return QE_String();
	return QE_String(std::string(first + 1, last).c_str());
}

// For example "LM.Vector2" gives "lmvector2.html": the dot is dropped before the ending is added.
// A null name gives an empty result, as an unusable one does.
QE_String
ReferencePageName(const char* className)
{
	QE_String name;
	for (const char* c = className; c != nullptr && *c != '\0'; c++) {
		if (!IsNameCharacter(*c))
			continue;
		char lower = (*c >= 'A' && *c <= 'Z') ? char(*c - 'A' + 'a') : *c;
		name.AppendChar(lower);
	}
	if (!name.IsEmpty())
		name.Append(".html");
	return name;
}

// Each source character is looked at once, so the ampersands that the references bring in are not
// escaped again. Null gives an empty text.
QE_String
EscapeHTML(const char* text)
{
	QE_String escaped;
	for (const char* c = text; c != nullptr && *c != '\0'; c++) {
		switch (*c) {
			case '<': escaped.Append("&lt;"); break;
			case '>': escaped.Append("&gt;"); break;
			case '&': escaped.Append("&amp;"); break;
			case '"': escaped.Append("&quot;"); break;
			case '\'': escaped.Append("&#39;"); break;
			default: escaped.AppendChar(*c); break;
		}
	}
	return escaped;
}

void
WriteReferencePageHeader(QE_Stream& stream, const char* className, const char* baseName)
{
	QE_String name = EscapeHTML(className);
	stream.WriteString("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
	stream.WriteNewline();
	stream.WriteString("<html>");
	stream.WriteNewline();
	stream.WriteNewline();
	stream.WriteString("<head>");
	stream.WriteNewline();
	stream.WriteTab();
	stream.WriteString(
		"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
	stream.WriteNewline();
	stream.WriteTab();
	stream.WriteString("<title>Vanu Scripting</title>");
	stream.WriteNewline();
	stream.WriteTab();
	stream.WriteString("<link rel=stylesheet type=\"text/css\" href=\"../scripting.css\">");
	stream.WriteNewline();
	stream.WriteString("</head>");
	stream.WriteNewline();
	stream.WriteNewline();
	stream.WriteString("<body>");
	stream.WriteNewline();
	stream.WriteNewline();
	stream.WriteString("<div id=masthead>");
	stream.WriteNewline();
	stream.WriteString("<h1>Class: ");
	stream.WriteString(name.CStr());
	stream.WriteString("</h1>");
	stream.WriteNewline();
	if (baseName != nullptr && baseName[0] != '\0') {
		// The link goes where the parent's own page is written.
		stream.WriteString("<span class=subtitle>Parent class: <a href=\"");
		// Uses the function that names the files themselves, so link and file name cannot drift
		// apart. The link is written whether or not the parent has a page.
		stream.WriteString(EscapeHTML(ReferencePageName(baseName).CStr()).CStr());
		stream.WriteString("\">");
		stream.WriteString(EscapeHTML(baseName).CStr());
		stream.WriteString("</a></span>");
		stream.WriteNewline();
	}
	stream.WriteString("</div>");
	stream.WriteNewline();
	stream.WriteNewline();
	stream.WriteString("<p class=indented>");
	stream.WriteNewline();
	stream.WriteString("The ");
	stream.WriteString(name.CStr());
	stream.WriteString(" class...***");
	stream.WriteNewline();
	stream.WriteString("</p>");
	stream.WriteNewline();
	stream.WriteNewline();
}

void
WriteReferencePageFooter(QE_Stream& stream)
{
	stream.WriteNewline();
	stream.WriteString("</body>");
	stream.WriteNewline();
	stream.WriteNewline();
	stream.WriteString("</html>");
	stream.WriteNewline();
}

int
GenerateScriptingReference(const char* path, QE_String* failedPage,
	host_path_problem* failedProblem)
{
	if (path == nullptr)
		return QE_OK;
	QE_FileStream input;
	if (input.Open(path, true) != QE_OK)
		return QE_OK;
	ReferenceWriter out(FolderWithSeparator(path));
	DumpState state;
	QE_String line;
	// Lines of any length are read; only their first characters count.
	while (input.ReadRestOfLine(line)) {
		// The cut comes before the trimming. A value whose closing apostrophe lies beyond the
		// limit is left with one apostrophe, counts as empty and is ignored.
		std::string text(line.CStr(), std::min(line.Length(), kMaxLineLength));
		ReadDumpLine(out, state, Trimmed(text.c_str()));
	}
	// The loop ends in the same way at the end of the dump and at an error; only the message tells
	// them apart.
	if (!input.ErrorMessage().IsEmpty()) {
		// A damaged dump (a NUL byte, a line without end) says no more: the
		// page it was in keeps what it had.
		out.AbandonPage();
		QE_String message(path);
		message.Append(": ").Append(input.ErrorMessage());
		PrintToConsole(message.CStr(), ScriptErrorColor());
	}
	// Commits the last page, which no further "Class{" closes, and does nothing after AbandonPage.
	// It has to precede the status queries, since closing can still fail.
	out.ClosePage();
	if (failedPage != nullptr)
		failedPage->Set(out.FailedPage().CStr());
	if (failedProblem != nullptr)
		*failedProblem = out.FailedProblem();
	return out.Status();
}

QE_Path
BindingPackagesFolder()
{
	QE_Path folder = QE_App::AppFolder();
	folder.AddComponent("bindings");
	return folder;
}

// Whether the generator's output holds the line it opens a package's part with.
static bool
OutputNamesPackage(const std::string& output, const std::string& name)
{
	// Compared with whole trimmed lines, so for "qe" a line "Package: qe_gui" does not count,
	// while a carriage return at the end does no harm.
	std::string wanted = "Package: " + name;
	size_t start = 0;
	while (start < output.size()) {
		size_t end = output.find('\n', start);
		if (end == std::string::npos)
			end = output.size();
		if (Trimmed(output.substr(start, end - start).c_str()) == wanted)
			return true;
		start = end + 1;
	}
	return false;
}

// The dump, as it is, into the replacement's temporary, which then takes
// its file's place.
static int
WriteDump(QE_FileReplacement& file, const std::string& dump)
{
	FILE* stream = file.OpenStream();
	if (stream == nullptr)
		return QE_OPEN_FAILED;
	// errno is passed on at once, before another call can change it. A short write does not return
	// here, because the stream still has to go through CloseStream.
	if (fwrite(dump.data(), 1, dump.size(), stream) != dump.size())
		file.NoteError(errno);
	if (!file.CloseStream(stream))
		return file.Problem() == HOST_PATH_NO_SPACE ? QE_DISK_FULL : QE_WRITE_FAILED;
	return file.Commit(int64_t(dump.size()));
}

int
WriteBindingsStructure(const QE_Path& folder, const char* dumpPath, host_path_problem* problem)
{
	// Receives the problem when the caller passes null, so the code below can write through the
	// pointer without testing it.
	host_path_problem ignored = HOST_PATH_OK;
	if (problem == nullptr)
		problem = &ignored;
	*problem = HOST_PATH_OK;
	if (dumpPath == nullptr)
		return QE_BAD_ARGUMENT;
	std::vector<std::string> packages;
	QE_DirList list(folder.CStr());
	while (const char* entry = list.NextEntry()) {
		if (QE_Path(entry).Extension() == QE_String("pkg"))
			packages.push_back(entry);
	}
	if (packages.empty())
		return QE_BAD_ARGUMENT;
	// A directory listing comes in no particular order; sorting gives the same dump for the same
	// packages.
	std::sort(packages.begin(), packages.end());

	// Refused before the generator runs: another user's link, a missing folder.
	QE_FileReplacement file(dumpPath);
	if (file.InitCheck() != QE_OK) {
		*problem = file.Problem();
		return QE_OPEN_FAILED;
	}
	// Collected in full first: when one package fails, the function returns before a byte is
	// written for any of them.
	std::string dump;
	for (const std::string& package : packages) {
		QE_Path path(folder);
		path.AddComponent(package.c_str());
		// Named explicitly: by default the generator cuts the name at the first
		// dot of the whole path, so a folder such as "/src/v1.2" would name
		// every package "/src/v1".
		std::string name = package.substr(0, package.size() - std::strlen(".pkg"));
		// "qe.pkg" has 6 characters, of which the last 4 are cut, leaving "qe". The array only
		// points into name and path, which outlive the run; the null ends the list.
		const char* arguments[] = {kBindingGenerator, "-n", name.c_str(), "-P", path.CStr(),
			nullptr};
		std::string output;
		// A zero exit status alone is not enough: the output also has to name the package.
		if (HostRunCapturingOutput(arguments, &output) != 0 || !OutputNamesPackage(output, name))
			return QE_READ_FAILED;
		dump += output;
	}
	int status = WriteDump(file, dump);
	*problem = status == QE_OK ? HOST_PATH_OK : file.Problem();
	return status;
}

/*
 * Feeds hand-written binding dumps, and the dump of the installed packages, to
 * GenerateScriptingReference and checks the HTML pages that come out. ReferenceTest gives a test
 * its own folder with the dump at out/structure.txt; Generate writes the dump and runs the
 * generator, Page reads one page back, and Written lists what was produced, so a stray file shows
 * up. BlockRules runs small dumps through that path, one parsing rule per case. OwnPackages makes
 * its dump with WriteBindingsStructure first, then compares the pages with class names it works
 * out by a parser of its own.
 */
#include "scripting/scriptingreference.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_status.h"
#include "platform/host_shell.h"

namespace vanu_scriptingreference_test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the CR LF ends that the page comparisons expect. A file that cannot be opened
// yields an empty string, not an error, so a check that some text is absent proves nothing unless
// the page is known to exist.
std::string
ReadFile(const fs::path& path)
{
	std::ifstream file(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
int
CountOf(const std::string& text, const std::string& part)
{
	int count = 0;
	for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
		count++;
	return count;
}

// The dump text as the binding generator indents it: each line of the
// fixture is written as given, with LF ends.
std::string
Lines(const std::vector<std::string>& lines)
{
	std::string text;
	// The last line gets its LF as well; a dump that must end without one has to go to Generate as
	// plain text.
	for (const std::string& line : lines)
		text += line + "\n";
	return text;
}

// A folder of its own for each test, holding the dump in "out" so that a
// page written outside that folder shows up beside it.
class ReferenceTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// mkdtemp replaces the six X in place, so it needs a writable buffer, and fRoot may only
		// be taken from the pattern after the call.
		std::string pattern = std::string(VANU_TEST_TMP_DIR) + "/reference-XXXXXX";
		ASSERT_NE(mkdtemp(pattern.data()), nullptr);
		fRoot = pattern;
		fs::create_directories(Out());
	}

	void TearDown() override
	{
		// With an error code remove_all does not throw, so a folder that cannot be removed does
		// not fail the test.
		std::error_code ignored;
		fs::remove_all(fRoot, ignored);
	}

	fs::path Out() const { return fRoot / "out"; }

	void Generate(const std::string& dump)
	{
		fs::path path = Out() / "structure.txt";
		// The unnamed stream is destroyed at the end of this statement, which flushes and closes
		// the file before the generator opens it.
		std::ofstream(path, std::ios::binary) << dump;
		GenerateScriptingReference(path.c_str());
	}

	// Every file under the test's folder but the dump, relative to the folder.
	std::set<std::string> Written() const
	{
		std::set<std::string> files;
		for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fRoot)) {
			// The dump is left out by its file name, in whatever folder it lies. Paths stay
			// relative to fRoot, so a page in the right place reads "out/a.html" and one that
			// escaped a level up would read "a.html".
			if (entry.is_regular_file() && entry.path().filename() != "structure.txt")
				files.insert(fs::relative(entry.path(), fRoot).string());
		}
		return files;
	}

	std::string Page(const std::string& name) const { return ReadFile(Out() / name); }

	fs::path fRoot;
};

// A class A with one function, then a class B derived from it.
const std::vector<std::string> kSmallDump = {
	"Module{",
	" name = 'M';",
	" Class{",
	"  name = 'A',",
	"  base = '';",
	"  lname = 'A',",
	"  type = 'A',",
	"  btype = '',",
	"  ctype = 'const A',",
	"  Function{",
	"   mod  = '',",
	"   type = 'int',",
	"   ptr  = '',",
	"   name = 'Count',",
	"   lname = 'Count',",
	"   lname = 'Count',",
	"   args = {",
	"    Declaration{",
	"     type = 'float',",
	"     name = 'scale',",
	"    },",
	"   }",
	"  },",
	"  Variable{",
	"   type = 'bool',",
	"   name = 'on',",
	"  },",
	" },",
	" Class{",
	"  name = 'B',",
	"  lname = 'B',",
	"  btype = 'A',",
	" },",
	"}",
};

// Page A is compared as a whole, so a change to the template, even to a blank line, has to be
// repeated here.
TEST_F(ReferenceTest, PageOfAClassIsWrittenLineByLine)
{
	// Count has two lname lines in this dump but must give one block, and class A's ctype line
	// must leave no trace in the page.
	Generate(Lines(kSmallDump));
	const char* expected =
		"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
		"<html>\r\n"
		"\r\n"
		"<head>\r\n"
		"\t<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
		"\t<title>Vanu Scripting</title>\r\n"
		"\t<link rel=stylesheet type=\"text/css\" href=\"../scripting.css\">\r\n"
		"</head>\r\n"
		"\r\n"
		"<body>\r\n"
		"\r\n"
		"<div id=masthead>\r\n"
		"<h1>Class: A</h1>\r\n"
		"</div>\r\n"
		"\r\n"
		"<p class=indented>\r\n"
		"The A class...***\r\n"
		"</p>\r\n"
		"\r\n"
		"\r\n"
		"<h2>Member Functions</h2>\r\n"
		"\r\n\r\n\r\n\r\n\r\n"
		"<hr>\r\n"
		"<span class=function>int Count()</span>\r\n"
		"\r\n"
		"<p class=indented>\r\n"
		"***function description\r\n"
		"</p>\r\n"
		"\r\n"
		"<span class=argument>Return value (int): ***description</span>\r\n"
		"<span class=argument>scale (float): ***argument description</span>\r\n"
		"\r\n"
		"<h2>Member Variables</h2>\r\n"
		"\r\n\r\n\r\n\r\n\r\n"
		"<hr>\r\n"
		"<span class=variable>on (bool)</span>\r\n"
		"\r\n"
		"<p class=indented>\r\n"
		"***variable description\r\n"
		"</p>\r\n"
		"\r\n"
		"</body>\r\n"
		"\r\n"
		"</html>\r\n";
	EXPECT_EQ(Page("a.html"), expected);

	// B has the btype 'A', which becomes a link to a.html under the heading; an empty btype, as in
	// class A, gives no such line.
	std::string derived = Page("b.html");
	EXPECT_NE(derived.find("<h1>Class: B</h1>\r\n<span class=subtitle>Parent class: "
		"<a href=\"a.html\">A</a></span>\r\n</div>"), std::string::npos);
	// B has neither functions nor variables, so neither member heading may appear.
	EXPECT_EQ(CountOf(derived, "<h2>"), 0);
	EXPECT_EQ(Written(), (std::set<std::string>{"out/a.html", "out/b.html"}));
}

// The block rules, each on a small dump: the text that must be in the named
// page (or must not be, or the page must not exist).
struct BlockCase {
	// Shown only in failure messages, to tell which rule broke.
	const char* what;
	std::vector<std::string> dump;
	const char* page;
	std::vector<std::string> present;
	std::vector<std::string> absent;
	int functions;	// "<span class=function>" count in the page; -1: no page at all
};

// Deriving from ReferenceTest gives each case a folder of its own, so pages of one case cannot
// satisfy another.
class BlockRules : public ReferenceTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockRules, Hold)
{
	const BlockCase& test = GetParam();
	Generate(Lines(test.dump));
	// For a case that expects no page the other fields have nothing to be checked against, so the
	// test ends here.
	if (test.functions < 0) {
		EXPECT_FALSE(fs::exists(Out() / test.page)) << test.what;
		return;
	}
	// Must be fatal: reading a page that does not exist gives empty text, which would pass all the
	// absent checks below.
	ASSERT_TRUE(fs::exists(Out() / test.page)) << test.what;
	std::string page = Page(test.page);
	for (const std::string& text : test.present)
		EXPECT_NE(page.find(text), std::string::npos) << test.what << ": " << text;
	for (const std::string& text : test.absent)
		EXPECT_EQ(page.find(text), std::string::npos) << test.what << ": " << text;
	EXPECT_EQ(CountOf(page, "<span class=function>"), test.functions) << test.what;
}

// Most of these dumps leave out closing braces: a block lasts until the next one opens. A function
// without a type line reads "void Run()" but "Return value: none", and a variable without one
// reads "a (void)". In the empty values case type = '' after type = 'int' keeps int, hence "int
// F()". In the apostrophe case 'it's' gives it's, which is escaped to it&#39;s in the page.
INSTANTIATE_TEST_SUITE_P(Dumps, BlockRules, ::testing::Values(
	BlockCase{"a class without btype gets no page",
		{"Class{", "lname = 'Lost',", "Function{", "type = 'int',", "lname = 'Gone',", "},"},
		"lost.html", {}, {}, -1},
	BlockCase{"the functions of a class without a page go nowhere, not into the next page",
		{"Class{", "lname = 'Lost',", "Function{", "lname = 'Gone',", "Class{",
			"lname = 'Kept',", "btype = '',", "Function{", "lname = 'Here',"},
		"kept.html", {"void Here()", "<h2>Member Functions</h2>"}, {"Gone"}, 1},
	BlockCase{"new and delete get no block, their arguments follow the previous block",
		{"Class{", "lname = 'L',", "btype = '',",
			"Function{", "type = 'int',", "lname = 'Index',",
			"Function{", "type = 'L',", "name = 'new',", "lname = 'new',",
			"Declaration{", "type = 'float',", "name = 'size',", "},",
			"Function{", "name = 'delete',", "lname = 'delete',"},
		"l.html",
		{"int Index()</span>",
			"Return value (int): ***description</span>\r\n"
			"<span class=argument>size (float): ***argument description</span>\r\n"},
		{"new()", "delete()"}, 1},
	BlockCase{"const char* is recorded as string, in every kind of block",
		{"Class{", "lname = 'S',", "btype = '',",
			"Function{", "type = 'const char*',", "lname = 'Text',",
			"Declaration{", "type = 'const char*',", "name = 'text',",
			"Variable{", "type = 'const char*',", "name = 'label',"},
		"s.html",
		{"string Text()", "Return value (string)", "text (string):", "label (string)"},
		{"char*", "char "}, 1},
	BlockCase{"a second lname of a function is an alias, not a new block",
		{"Class{", "lname = 'T',", "btype = '',", "Function{", "lname = 'Run',",
			"lname = 'RunAgain',"},
		"t.html", {"void Run()", "Return value: none"}, {"RunAgain"}, 1},
	BlockCase{"the headings come once per class, before its first function and variable",
		{"Class{", "lname = 'H',", "btype = '',", "Function{", "lname = 'One',",
			"Function{", "lname = 'Two',", "Variable{", "name = 'a',", "Variable{",
			"name = 'b',"},
		"h.html", {"a (void)", "b (void)"}, {}, 2},
	BlockCase{"empty values change nothing; a nameless argument writes nothing",
		{"Class{", "lname = 'E',", "lname = '',", "btype = '',", "Function{",
			"type = 'int',", "type = '',", "lname = 'F',", "Declaration{",
			"type = 'void',", "name = '',"},
		"e.html", {"int F()"}, {"<span class=argument> ("}, 1},
	BlockCase{"a type line in a class or define block changes no later block",
		{"Class{", "lname = 'D',", "type = 'D',", "btype = '',", "Define{",
			"type = 'x',", "name = 'CONST',", "lname = 'CONST',", "Function{",
			"lname = 'G',"},
		"d.html", {"void G()"}, {"CONST", "x G"}, 1},
	BlockCase{"a value runs from the first to the last apostrophe",
		{"Class{", "lname = 'Q',", "btype = '',", "Variable{", "type = 'it's',",
			"name = 'v',"},
		"q.html", {"v (it&#39;s)"}, {}, 0},
	BlockCase{"indented lines and CR LF ends are trimmed",
		{"\t  Class{  \r", "  lname = 'W',\r", "btype = ''\t\r", "   Function{\r",
			"      lname = 'Wide',\r"},
		"w.html", {"void Wide()"}, {}, 1}));

// A line longer than the reading takes does not end the reading.
TEST_F(ReferenceTest, LongLineIsCutNotTheEnd)
{
	// The line comes to 611 characters with its key and quotes. It stands before the classes, so a
	// reader that gave up on it would write no page at all.
	std::vector<std::string> dump = {"Verbatim{", " line = '" + std::string(600, 'x') + "',",
		"}"};
	dump.insert(dump.end(), kSmallDump.begin(), kSmallDump.end());
	Generate(Lines(dump));
	EXPECT_TRUE(fs::exists(Out() / "a.html"));
	EXPECT_TRUE(fs::exists(Out() / "b.html"));
}

TEST_F(ReferenceTest, LastLineWithoutLineEndCounts)
{
	// Passed directly, because Lines would add the missing LF. The unfinished line is the btype
	// line, and a class without btype gets no page, so dropping that line would lose last.html.
	Generate("Class{\nlname = 'Last',\nbtype = ''");
	EXPECT_TRUE(fs::exists(Out() / "last.html"));
}

// Pages already there keep what they had when the new ones cannot be
// written whole (a file size limit stops the writes as a full disk does),
// with nothing left beside them; with room they are replaced.
TEST_F(ReferenceTest, PagesThatCannotBeWrittenKeepTheOldOnes)
{
	fs::path dump = Out() / "structure.txt";
	// Dump and old pages are written before the limit is lowered, since the limit holds for every
	// file this process writes.
	std::ofstream(dump, std::ios::binary) << Lines(kSmallDump);
	for (const char* name : {"a.html", "b.html"})
		std::ofstream(Out() / name, std::ios::binary) << "old page";
	struct rlimit saved;
	ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
	struct rlimit small = saved;
	// Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
	// again afterwards.
	small.rlim_cur = 40;	// less than any page
	// By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
	// write fail with an error that the generator can report.
	void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
	ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
	QE_String failed;
	host_path_problem problem = HOST_PATH_OK;
	// Only the status is kept here; the checks wait until limit and handler are restored, so their
	// own output is not cut off and a failing check cannot leave the limit on for later tests.
	int status = GenerateScriptingReference(dump.c_str(), &failed, &problem);
	setrlimit(RLIMIT_FSIZE, &saved);
	std::signal(SIGXFSZ, oldHandler);
	EXPECT_EQ(QE_DISK_FULL, status);	// the first page that failed is named, with why
	EXPECT_EQ((Out() / "a.html").string(), failed.CStr());
	EXPECT_EQ(HOST_PATH_NO_SPACE, problem);
	// A temporary file left behind by a failed write would appear as an extra name in this set.
	EXPECT_EQ(Written(), (std::set<std::string>{"out/a.html", "out/b.html"}));
	EXPECT_EQ("old page", Page("a.html"));
	EXPECT_EQ("old page", Page("b.html"));

	EXPECT_EQ(QE_OK, GenerateScriptingReference(dump.c_str()));
	EXPECT_NE(Page("a.html").find("<h1>Class: A</h1>"), std::string::npos);
}

TEST_F(ReferenceTest, UnreadableFileWritesNothing)
{
	// Neither a file that is not there nor a null path may crash or leave a page behind.
	GenerateScriptingReference((Out() / "missing.txt").c_str());
	GenerateScriptingReference(nullptr);
	EXPECT_TRUE(Written().empty());
}

// Class names become file names of their letters, digits and "_" only, and
// everything a name brings into the page is escaped.
TEST_F(ReferenceTest, ClassNamesStayInsideTheFolder)
{
	// Dots and slashes are dropped and the rest is lowercased: '../x' becomes x.html and
	// '/tmp/../Abs' becomes tmpabs.html. Nothing is left of '../..', so that class gets no page.
	Generate(Lines({"Class{", "lname = '../x',", "btype = '../../base',", "Class{",
		"lname = '/tmp/../Abs',", "btype = '',", "Class{", "lname = '../..',", "btype = '',"}));
	EXPECT_EQ(Written(), (std::set<std::string>{"out/x.html", "out/tmpabs.html"}));
	std::string page = Page("x.html");
	EXPECT_NE(page.find("<h1>Class: ../x</h1>"), std::string::npos);
	// The link target goes through the same reduction, while the link text shows the name as the
	// dump gave it.
	EXPECT_NE(page.find("<a href=\"base.html\">../../base</a>"), std::string::npos);
}

TEST_F(ReferenceTest, MarkupInNamesIsEscaped)
{
	// The file name keeps only the letters of A<b>&"c", hence abc.html below.
	Generate(Lines({"Class{", "lname = 'A<b>&\"c\"',", "btype = 'P<q>',", "Function{",
		"type = 'V<int>',", "lname = 'Get<T>',", "Declaration{", "type = 'a&b',",
		"name = 'x\"y',", "Variable{", "type = 'm<n>',", "name = 'v>w',"}));
	std::string page = Page("abc.html");
	for (const char* text : {"<h1>Class: A&lt;b&gt;&amp;&quot;c&quot;</h1>",
			"<a href=\"pq.html\">P&lt;q&gt;</a>", "V&lt;int&gt; Get&lt;T&gt;()",
			"Return value (V&lt;int&gt;)", "x&quot;y (a&amp;b)", "v&gt;w (m&lt;n&gt;)"})
		EXPECT_NE(page.find(text), std::string::npos) << text;
	EXPECT_EQ(page.find("<b>"), std::string::npos);
	EXPECT_EQ(page.find("<T>"), std::string::npos);
}

TEST(ReferenceText, BetweenQuotesAndPageNames)
{
	struct Case {
		const char* line;
		const char* value;
	};
	// The value lies between the first and the last apostrophe, so 'a'b' gives a'b. With fewer
	// than two apostrophes there is no value and the result is empty, as for "a = 'x".
	for (const Case& test : std::vector<Case>{{"name = 'x',", "x"}, {"a = '',", ""},
			{"a = 'x", ""}, {"no quotes", ""}, {"'a'b'", "a'b"}, {"x = ' ',", " "},
			{"''", ""}, {"'", ""}})
		EXPECT_STREQ(TextBetweenQuotes(test.line).CStr(), test.value) << test.line;
	EXPECT_STREQ(TextBetweenQuotes(nullptr).CStr(), "");

	// A name with no usable character gives an empty string, not ".html", so a caller can tell
	// that there is no page to write. The underscore is kept.
	for (const Case& test : std::vector<Case>{{"VanuLayer", "vanulayer.html"},
			{"QE_Vector2", "qe_vector2.html"}, {"../x", "x.html"}, {"..", ""}, {"", ""},
			{"a b\\c:d", "abcd.html"}})
		EXPECT_STREQ(ReferencePageName(test.line).CStr(), test.value) << test.line;
}

// The packages installed beside the program, as the binding generator dumps them.
class OwnPackages : public ReferenceTest {
protected:
	// The class names of the dump that have a "btype" line.
	static std::set<std::string> ClassesWithBase(const std::string& dump)
	{
		// A small reader of its own, so that the expected pages do not come from the parser under
		// test.
		std::set<std::string> classes;
		std::istringstream lines(dump);
		std::string line, name;
		bool inClass = false;
		while (std::getline(lines, line)) {
			size_t start = line.find_first_not_of(" \t");
			std::string trimmed = start == std::string::npos ? "" : line.substr(start);
			if (trimmed.rfind("Class{", 0) == 0) {
				inClass = true;
				// The class name is the first lname after the opening line; clearing it keeps the
				// previous class's name from being used again.
				name.clear();
			} else if (trimmed.find('{') != std::string::npos) {
				// Any other line with a brace opens a nested block, such as a function, whose
				// lname and btype lines are not the class's.
				inClass = false;
			} else if (inClass && trimmed.rfind("lname = '", 0) == 0 && name.empty()) {
				// The prefix lname = ' is 9 characters long. In lname = 'VanuLayer', the closing
				// apostrophe is at index 18, so 18 - 9 = 9 characters are taken.
				name = trimmed.substr(9, trimmed.find('\'', 9) - 9);
			} else if (inClass && trimmed.rfind("btype = ", 0) == 0) {
				// The line counts even when its value is empty, as it is for a class without a
				// parent.
				classes.insert(name);
			}
		}
		return classes;
	}
};

TEST_F(OwnPackages, EveryClassGetsAPageThatParses)
{
	fs::path dumpPath = Out() / "structure.txt";
	ASSERT_EQ(WriteBindingsStructure(BindingPackagesFolder(), dumpPath.c_str()), QE_OK)
		<< "packages in " << BindingPackagesFolder().CStr();
	std::string dump = ReadFile(dumpPath);
	// The LF is part of the search text; without it "Package: qe" would also be found in "Package:
	// qe_gui".
	for (const char* package : {"Package: qe\n", "Package: qe_gui\n", "Package: vanu\n"})
		EXPECT_NE(dump.find(package), std::string::npos) << package;
	std::set<std::string> classes = ClassesWithBase(dump);
	for (const char* name : {"VanuLayer", "Vector2", "QE_Graphics", "XGraphics",
			"ScriptInterface"})
		EXPECT_EQ(classes.count(name), 1u) << name;

	GenerateScriptingReference(dumpPath.c_str());
	std::set<std::string> expectedPages;
	for (const std::string& name : classes)
		expectedPages.insert("out/" + std::string(ReferencePageName(name.c_str()).CStr()));
	// Whole sets are compared, so a page too many fails as well as a page too few.
	EXPECT_EQ(Written(), expectedPages);

	// Every page through Python's HTML parser: one line per page.
	std::string script = std::string(VANU_LUA_TEST_DIR) + "/../check_reference_html.py";
	std::string folder = Out().string();
	const char* arguments[] = {"python3", script.c_str(), folder.c_str(), nullptr};
	std::string report;
	// HostRunCapturingOutput takes a null-terminated argument list. A result other than 0 ends the
	// test, since the report could not be relied on.
	ASSERT_EQ(HostRunCapturingOutput(arguments, &report), 0);
	std::map<std::string, std::string> verdicts;
	std::istringstream lines(report);
	std::string line;
	while (std::getline(lines, line)) {
		// The first blank splits a report line: "a.html ok Class: A" is stored as "ok Class: A"
		// under a.html.
		size_t blank = line.find(' ');
		verdicts[line.substr(0, blank)] = line.substr(blank + 1);
	}
	// Counted before the loop, because looking up an unknown page with [] adds an empty entry. Two
	// classes that shared one page name would also show here.
	EXPECT_EQ(verdicts.size(), classes.size());
	for (const std::string& name : classes) {
		std::string page = ReferencePageName(name.c_str()).CStr();
		EXPECT_EQ(verdicts[page], "ok Class: " + name) << page;
	}

	// The layer's page: its parentless heading, members, and no block for
	// the constructor.
	std::string layer = Page("vanulayer.html");
	EXPECT_EQ(layer.find("Parent class"), std::string::npos);
	EXPECT_NE(layer.find("<span class=variable>fTranslation (AnimVec3)</span>"),
		std::string::npos);
	// The leading blank ties the match to a whole name after a type, so a function whose name
	// merely ends in "new" does not count.
	EXPECT_EQ(layer.find(" new()"), std::string::npos);
	EXPECT_EQ(layer.find(" delete()"), std::string::npos);
	EXPECT_NE(Page("xgraphics.html").find("<a href=\"qe_graphics.html\">QE_Graphics</a>"),
		std::string::npos);
}

// The generator names a package after the text before the first dot of the
// whole path it is given, so a folder with a dot in its path must not change
// the names in the dump.
TEST_F(OwnPackages, PackagesInAFolderWithDotsKeepTheirNames)
{
	// Two folders in the path have a dot, and the first dot comes well before the package file
	// names.
	fs::path folder = fRoot / "checkout.v2" / "build.dir" / "bindings";
	fs::create_directories(folder);
	fs::path installed = BindingPackagesFolder().CStr();
	for (const fs::directory_entry& entry : fs::directory_iterator(installed)) {
		if (entry.path().extension() == ".pkg")
			fs::copy_file(entry.path(), folder / entry.path().filename());
	}
	fs::path dumpPath = Out() / "structure.txt";
	ASSERT_EQ(WriteBindingsStructure(QE_Path(folder.c_str()), dumpPath.c_str()), QE_OK);
	std::string dump = ReadFile(dumpPath);
	for (const char* package : {"Package: qe\n", "Package: qe_gui\n", "Package: vanu\n"})
		EXPECT_NE(dump.find(package), std::string::npos) << package;
	EXPECT_EQ(dump.find("Package: checkout"), std::string::npos);
}

TEST_F(OwnPackages, FolderWithoutPackagesIsRefused)
{
	fs::path dumpPath = Out() / "structure.txt";
	// fRoot holds only the empty "out" folder, so there is no package to dump.
	EXPECT_EQ(WriteBindingsStructure(QE_Path(fRoot.c_str()), dumpPath.c_str()),
		QE_BAD_ARGUMENT);
	EXPECT_EQ(WriteBindingsStructure(BindingPackagesFolder(), nullptr), QE_BAD_ARGUMENT);
	// The packages are good here and only the target's folder is absent, so the open fails and the
	// reason is handed back through the last argument.
	std::string unwritable = (fRoot / "no-such-folder" / "structure.txt").string();
	host_path_problem problem = HOST_PATH_OK;
	EXPECT_EQ(WriteBindingsStructure(BindingPackagesFolder(), unwritable.c_str(), &problem),
		QE_OPEN_FAILED);
	EXPECT_EQ(HOST_PATH_NOT_FOUND, problem);
}

}	// namespace
}	// namespace vanu_scriptingreference_test

// tests/app/cmdline_options_test.cpp
#include "app/cmdline_options.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanuapp.h"
#include "gui/qe_startup.h"
#include "tests/support/temp_home.h"

namespace cmdline_options_test {
namespace {

// Checks the renderer's option table from two sides. One side cuts a section out of the README and
// compares the option names and format words found there, as sets, with those in the table, so an
// entry missing from either fails. The other runs the whole program once per table index on a
// one-frame render and expects exit status 0 and no complaint about an argument. The last test
// ties the table's size to the fixed index range those runs use.
std::string
ReadmeSection(const std::string& heading)
{
	std::ifstream file(std::string(VANU_TEST_DATA_DIR) + "/../../README.md");
	std::stringstream text;
	text << file.rdbuf();
	std::string readme = text.str();
	size_t start = readme.find("\n## " + heading + "\n");
	if (start == std::string::npos)
		return std::string();
	// Searching from start + 1 skips this heading's own match; "### " subheadings do not match and
	// stay in the section.
	size_t end = readme.find("\n## ", start + 1);
	return readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Collects capture group 1 of each match, so a pattern needs one group; repeated mentions collapse
// into one entry.
std::set<std::string>
Matches(const std::string& text, const std::regex& pattern)
{
	std::set<std::string> found;
	for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
		found.insert((*it)[1].str());
	return found;
}

// Splits "a|b" into {a, b}; a null argument gives an empty set.
std::set<std::string>
Alternatives(const char* argument)
{
	std::set<std::string> words;
	std::stringstream list(argument != nullptr ? argument : "");
	for (std::string word; std::getline(list, word, '|');)
		words.insert(word);
	return words;
}

TEST(CommandLineOptionsReadme, NamesEveryOptionOfTheRendererAndNoOther)
{
	std::string section = ReadmeSection("Rendering from the command line");
	ASSERT_FALSE(section.empty());
	std::set<std::string> documented = Matches(section, std::regex("`(-[a-z]+)`"));
	std::set<std::string> known;
	int count = 0;
	const CommandLineOption* options = CommandLineOptions(count);
	for (int i = 0; i < count; i++)
		known.insert(options[i].name);
	EXPECT_EQ(known, documented);

	// The format row names the words "-f" takes.
	std::smatch row;
	ASSERT_TRUE(std::regex_search(section, row, std::regex("\\| `-f` ([^|]*)\\|")));
	std::string words = row[1].str();
	EXPECT_EQ(Alternatives(FindCommandLineOption("-f")->argument),
		Matches(words, std::regex("`([a-z]+)`")));
}

// Every option of the table reaches the renderer as an option: none is
// refused as an unrecognised argument.
class CommandLineOptionsAccepted : public ::testing::TestWithParam<int> {
protected:
	void SetUp() override
	{
		fFolder = fHome.Root() + "/work";
		std::filesystem::create_directories(fFolder);
		fDoc = fFolder + "/square.vanu";
		// Without -o, pictures are written beside the document, so the test renders a copy in its
		// temporary folder.
		std::filesystem::copy_file(std::string(VANU_TEST_DATA_DIR) + "/render/square.vanu", fDoc);
	}

	TempHome fHome;
	std::string fFolder;
	std::string fDoc;
};

TEST_P(CommandLineOptionsAccepted, RendersWithTheOption)
{
	int count = 0;
	const CommandLineOption& option = CommandLineOptions(count)[GetParam()];
	std::vector<std::string> arguments = {"vanu", "-r", fDoc, "-start", "1", "-end", "1"};
	std::string name = option.name;
	if (name == "-o")
		arguments.insert(arguments.end(), {"-o", fFolder + "/out.png", "-f", "png"});
	else if (name == "-f")
		arguments.insert(arguments.end(), {"-f", "bmp"});
	else if (name == "-start" || name == "-end")
		arguments.insert(arguments.end(), {name, "1"});
	else if (name != "-r")
		arguments.push_back(name);
	// "-start" gives "-start 1 -end 1 -start 1 -f png", while a switch gets "no" as its value.
	if (option.isSwitch || name == "-layerscripts")
		arguments.push_back("no");
	if (name != "-f" && name != "-o")
		arguments.insert(arguments.end(), {"-f", "png"});
	// These pointers refer into the strings of arguments, which must not change from here until
	// ProgramMain returns.
	std::vector<const char*> argv;
	for (const std::string& argument : arguments)
		argv.push_back(argument.c_str());
	testing::internal::CaptureStdout();
	int status = ProgramMain(int(argv.size()), argv.data(), AppMain);
	std::string output = testing::internal::GetCapturedStdout();
	EXPECT_EQ(0, status) << name << ": " << output;
	EXPECT_EQ(std::string::npos, output.find("Unrecognized argument")) << output;
}

// Range excludes its end, giving indices 0 to 16. A longer table would leave options untried, and
// a shorter one would be indexed past its end.
INSTANTIATE_TEST_SUITE_P(Table, CommandLineOptionsAccepted, ::testing::Range(0, 17));

TEST(CommandLineOptionsTable, HoldsSeventeenOptions)
{
	int count = 0;
	CommandLineOptions(count);
	EXPECT_EQ(17, count);	// the range of CommandLineOptionsAccepted
}

}  // namespace
}  // namespace cmdline_options_test

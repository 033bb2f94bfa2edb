// tests/scripting/luaconsole_test.cpp: the console window: line splitting,
// the 128-line limit, its size and place, closing and reopening, and lines
// printed from other threads.
#include "scripting/luaconsole.h"

#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "core/qe_font.h"
#include "gui/qe_screen.h"
#include "gui/widgets/qe_scrollbar.h"
#include "gui/widgets/qe_scrollview.h"
#include "tests/scripting/lua_fixture.h"

namespace luaconsole_test {

namespace {

// Prints through PrintToConsole and then checks what the window holds: its lines, colours, size
// and scroll position. Texts reduces the fixture's snapshot to plain strings, so that whole line
// lists can be compared at once. No test creates the window itself; the first print opens it, and
// the fixture's TearDown closes it, so each test starts without a console.
class LuaConsoleTest : public LuaFixture {
protected:
	std::vector<std::string> Texts()
	{
		std::vector<std::string> texts;
		for (const ShownLine& line : ConsoleLines())
			texts.push_back(line.text);
		return texts;
	}
};

struct SplitCase {
	const char* text;
	std::vector<std::string> lines;
};

class LuaConsoleSplit : public LuaConsoleTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(LuaConsoleSplit, LineFeedsSplitTheText)
{
	const SplitCase& c = GetParam();
	PrintToConsole(c.text, MakeColor(1, 2, 3, 255));
	EXPECT_EQ(c.lines, Texts());
	// Each piece of a split text must carry the colour of the one call that printed it.
	for (const ShownLine& line : ConsoleLines())
		EXPECT_TRUE(SameColor(line.color, 1, 2, 3, 255));
}

// A line feed ends a line and does not start another, so "a\n" gives one line and "\n" one empty
// line. An empty text still prints an empty line, and the gap in "a\n\nb" is kept.
INSTANTIATE_TEST_SUITE_P(Texts, LuaConsoleSplit, ::testing::Values(
	SplitCase{"plain", {"plain"}},
	SplitCase{"", {""}},
	SplitCase{"a\nb", {"a", "b"}},
	SplitCase{"x\nyz", {"x", "yz"}},
	SplitCase{"a\n", {"a"}},
	SplitCase{"\n", {""}},
	SplitCase{"a\n\nb", {"a", "", "b"}}));

TEST_F(LuaConsoleTest, OpensAtTheLowerLeftOfTheWorkArea)
{
	EXPECT_EQ(nullptr, TheLuaConsole());
	PrintToConsole("first", Text);
	LuaConsole* console = TheLuaConsole();
	ASSERT_NE(nullptr, console);
	EXPECT_EQ(400, console->Bounds().Width());
	EXPECT_EQ(128, console->Bounds().Height());
	EXPECT_EQ(WND_TOOL, console->Type());
	EXPECT_TRUE(console->IsResizable());
	QE_Point minimum, maximum;
	console->GetSizeLimits(&minimum, &maximum);
	EXPECT_EQ(128, minimum.x);
	EXPECT_EQ(100, minimum.y);
	EXPECT_EQ(8192, maximum.x);
	EXPECT_FALSE(console->ScrollView()->IsFramed());
}

TEST_F(LuaConsoleTest, KeepsTheLast128Lines)
{
	for (int i = 1; i <= 130; i++)
		PrintToConsole(std::to_string(i).c_str(), Text);
	std::vector<std::string> texts = Texts();
	ASSERT_EQ(128u, texts.size());
	// 130 prints into 128 places push out the two oldest, "1" and "2".
	EXPECT_EQ("3", texts.front());
	EXPECT_EQ("130", texts.back());
	LuaConsoleView* view = TheLuaConsole()->LineView();
	EXPECT_EQ(128 * gRegularFont->Height(), view->Size().y);
	// Scrolled to the newest line.
	QE_ScrollView* scroll = TheLuaConsole()->ScrollView();
	// The view's height less the visible part is the furthest scroll offset, where the last line
	// touches the bottom edge.
	EXPECT_EQ(view->Size().y - scroll->VisibleBounds().Height(), scroll->ScrollY());
}

TEST_F(LuaConsoleTest, LongLineWidensTheViewForGood)
{
	PrintToConsole("short", Text);
	LuaConsoleView* view = TheLuaConsole()->LineView();
	int narrow = view->Size().x;
	std::string wide(300, 'W');
	PrintToConsole(wide.c_str(), Text);
	int wideWidth = gRegularFont->StringWidth(wide.c_str());
	EXPECT_EQ(wideWidth, view->Size().x);
	EXPECT_GT(wideWidth, narrow);
	EXPECT_GT(TheLuaConsole()->ScrollView()->HorizontalScrollBar()->Maximum(), 0);
	// A wide line extends the horizontal range, but the view stays at the left edge, where lines
	// begin.
	EXPECT_EQ(0, TheLuaConsole()->ScrollView()->ScrollX());
	PrintToConsole("x", Text);
	// The shorter line must not shrink the view: its width follows the widest line printed so far,
	// not the latest.
	EXPECT_EQ(wideWidth, view->Size().x);
}

TEST_F(LuaConsoleTest, ClosingAndPrintingOpensAFreshConsole)
{
	PrintToConsole("old", Text);
	CloseLuaConsole();
	EXPECT_EQ(nullptr, TheLuaConsole());
	PrintToConsole("new", Text);
	ASSERT_NE(nullptr, TheLuaConsole());
	EXPECT_EQ(std::vector<std::string>{"new"}, Texts());
}

TEST_F(LuaConsoleTest, LinesFromOtherThreadsWaitForTheWindowThread)
{
	PrintToConsole("window", Text);
	std::thread worker([] {
		PrintToConsole("worker 1", Text);
		PrintToConsole("worker 2", Text);
	});
	// Joining first makes sure both prints have returned, so their absence below comes from the
	// queue and not from timing.
	worker.join();
	EXPECT_EQ(std::vector<std::string>{"window"}, Texts());	// queued, not shown yet
	// The test's own thread acts as the window thread here; queued lines follow "window" in the
	// order the worker printed them.
	FlushConsoleQueue();
	EXPECT_EQ((std::vector<std::string>{"window", "worker 1", "worker 2"}), Texts());
}

}	// namespace

}  // namespace luaconsole_test

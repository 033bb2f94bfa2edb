// tests/gui/qe_view_test.cpp
#include "gui/qe_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "gui/qe_cursor.h"
#include "gui/qe_layer.h"
#include "gui/qe_startup.h"
#include "gui/qe_wnd.h"

namespace qe_view_test {

namespace {

// Every view of a test writes what it received into one shared log.
std::vector<std::string>* gEvents = nullptr;

// Appends one line to the log of the running test. The log is null outside EventLog tests, so a
// LogView made in a plain TEST, or one that goes with a fixture's members after TearDown, can
// still report without a log to write to.
void
Record(const std::string& event)
{
	if (gEvents != nullptr)
		gEvents->push_back(event);
}

// Builds the text the expectations compare against, so its form must match them exactly:
// At("button", "down", 10, 5) gives "button down 10,5". The position is in the receiving view's
// own coordinates.
std::string
At(const std::string& name, const char* what, int x, int y)
{
	return name + " " + what + " " + std::to_string(x) + "," + std::to_string(y);
}

// A view that logs what reaches it. The mouse and message overrides do not call QE_View, so an
// event ends here once it is logged; FilesDropped, Attached and Detached do call it, because the
// base class carries those on to the children.
class LogView : public QE_View {
public:
	explicit LogView(const char* name, bool focusable = false, bool* deleted = nullptr)
		: QE_View(FOLLOW_LEFT | FOLLOW_TOP), fName(name), fFocusable(focusable),
		fDeleted(deleted) {}
	~LogView() override
	{
		// Lets a test see the deletion without touching the view afterwards; the flag has to
		// outlive the view.
		if (fDeleted != nullptr)
			*fDeleted = true;
	}

	void MouseDown(int x, int y, int, int, const QE_Message&) override
	{
		Record(At(fName, "down", x, y));
	}
	void MouseMoved(int x, int y, int, const QE_Message&) override
	{
		Record(At(fName, "moved", x, y));
	}
	void MouseWheel(float, int x, int y, int, const QE_Message&) override
	{
		Record(At(fName, "wheel", x, y));
	}
	void MouseUp(int x, int y, int, int, const QE_Message&) override
	{
		Record(At(fName, "up", x, y));
	}
	void FilesDropped(const char* path, int x, int y, int modifiers) override
	{
		Record(At(fName, path, x, y));
		// Logged before the base call, which hands the drop to the child under the point. That
		// order puts the container's line ahead of the child's in the log.
		QE_View::FilesDropped(path, x, y, modifiers);
	}
	void MessageReceived(const QE_Message& message) override
	{
		// Nothing is passed on from here, so a message climbing the tree stops at the first
		// LogView it meets.
		Record(fName + " message " + std::to_string(message.fWhat));
	}
	bool AcceptsFocus() override { return fFocusable; }
	void FocusChanged(bool focused) override
	{
		Record(fName + (focused ? " focused" : " unfocused"));
	}
	void EnableChanged(bool enabled) override
	{
		Record(fName + (enabled ? " enabled" : " disabled"));
	}
	void Attached() override
	{
		Record(fName + " attached");
		// The base call tells the children, so with the line above logged first a parent reports
		// ahead of its children.
		QE_View::Attached();
	}
	void Detached() override
	{
		Record(fName + " detached");
		QE_View::Detached();
	}

private:
	std::string fName;
	bool fFocusable;
	bool* fDeleted;	// not owned
};

// Makes a LogView placed in its parent's coordinates. Being the first resize, ResizeTo sets the
// preferred size as well. The caller owns the view until it is added to a parent or layer.
LogView*
MakeView(const char* name, int x, int y, int width, int height, bool focusable = false)
{
	LogView* view = new LogView(name, focusable);
	view->MoveTo(x, y);
	view->ResizeTo(width, height);
	return view;
}

// Points the shared log at this fixture for the length of one test. A derived fixture that
// overrides SetUp or TearDown has to call these, or its views log nothing or write to a log that
// is gone.
class EventLog : public ::testing::Test {
protected:
	void SetUp() override { gEvents = &fEvents; }
	void TearDown() override { gEvents = nullptr; }

	// Returns what was logged since the last call and leaves the log empty. Tests also call it and
	// drop the result, to keep the events of their preparation out of the next comparison.
	std::vector<std::string> Take()
	{
		std::vector<std::string> events;
		events.swap(fEvents);
		return events;
	}

	std::vector<std::string> fEvents;
	QE_Message fMessage;
};

using Events = std::vector<std::string>;

// --- sizes -----------------------------------------------------------------

TEST(QE_ViewSize, FirstResizeSetsThePreferredSize)
{
	// A view that was never resized has the preferred size -1 x -1, meaning none yet, although its
	// actual size is already 32 wide.
	QE_View view(FOLLOW_LEFT | FOLLOW_TOP);
	EXPECT_EQ(-1, view.PreferredSize().x);
	EXPECT_EQ(-1, view.PreferredSize().y);
	EXPECT_EQ(32, view.Size().x);

	view.ResizeTo(100, 20);
	EXPECT_EQ(100, view.PreferredSize().x);
	EXPECT_EQ(20, view.PreferredSize().y);

	// Only the first resize sets the preferred size: the view shrinks to 50, while the preferred
	// width stays 100 until it is set explicitly.
	view.ResizeTo(50, 20);
	EXPECT_EQ(50, view.Size().x);
	EXPECT_EQ(100, view.PreferredSize().x);

	view.SetPreferredSize(50, 20);
	EXPECT_EQ(50, view.PreferredSize().x);
	EXPECT_EQ(20, view.PreferredSize().y);
	EXPECT_EQ(50, view.Size().x);
	EXPECT_EQ(20, view.Size().y);
}

// Frames include their last pixel: 10 wide from 7 ends at 7 + 10 - 1 = 16, and 4 high from 9 ends
// at 12. Bounds is the same area moved to 0, so its right edge is 9.
TEST(QE_ViewSize, ResizeKeepsTheTopLeft)
{
	QE_View view(0);
	view.MoveTo(7, 9);
	view.ResizeTo(10, 4);
	EXPECT_EQ(7, view.Frame().left);
	EXPECT_EQ(9, view.Frame().top);
	EXPECT_EQ(16, view.Frame().right);
	EXPECT_EQ(12, view.Frame().bottom);
	EXPECT_EQ(0, view.Bounds().left);
	EXPECT_EQ(9, view.Bounds().right);
}

// A child at (10, 5), 20 x 10, in a 100 x 50 parent that grows to 130 x 60.
struct FollowCase {
	// The follow flags under test; the fields after them are the child's expected place and size
	// once the parent has grown.
	int flags;
	int left, top, width, height;
};

class QE_ViewFollow : public ::testing::TestWithParam<FollowCase> {};

TEST_P(QE_ViewFollow, ChildFollowsTheGrowingParent)
{
	const FollowCase& c = GetParam();
	QE_View parent(0);
	parent.ResizeTo(100, 50);
	QE_View* child = new QE_View(c.flags);
	child->MoveTo(10, 5);
	child->ResizeTo(20, 10);
	// The child is placed before it is added and the parent grows only afterwards, so the one
	// change the child can follow is the 30 x 10 growth below.
	parent.AddChild(child);

	parent.ResizeTo(130, 60);
	EXPECT_EQ(c.left, child->Frame().left);
	EXPECT_EQ(c.top, child->Frame().top);
	EXPECT_EQ(c.width, child->Size().x);
	EXPECT_EQ(c.height, child->Size().y);
}

// The parent grows by 30 x 10. Following both edges of an axis stretches the child (width 20 + 30
// = 50), following only the far edge moves it (left 10 + 30 = 40, top 5 + 10 = 15), and the near
// edge or no flag leaves it where it was.
INSTANTIATE_TEST_SUITE_P(Flags, QE_ViewFollow, ::testing::Values(
	FollowCase{FOLLOW_LEFT | FOLLOW_RIGHT | FOLLOW_TOP, 10, 5, 50, 10},
	FollowCase{FOLLOW_RIGHT, 40, 5, 20, 10},
	FollowCase{FOLLOW_LEFT, 10, 5, 20, 10},
	FollowCase{0, 10, 5, 20, 10},
	FollowCase{FOLLOW_TOP | FOLLOW_BOTTOM, 10, 5, 20, 20},
	FollowCase{FOLLOW_BOTTOM, 10, 15, 20, 10},
	FollowCase{FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM, 10, 5, 50, 20}));

// The row stretches with the parent from 100 to 130, and that must count as a resize for its own
// children: the button keeps its distance to the right edge and moves from 80 to 110.
TEST(QE_ViewFollow, StretchedChildPassesTheChangeOn)
{
	QE_View parent(0);
	parent.ResizeTo(100, 50);
	QE_View* row = new QE_View(FOLLOW_LEFT | FOLLOW_RIGHT);
	row->ResizeTo(100, 20);
	parent.AddChild(row);
	QE_View* button = new QE_View(FOLLOW_RIGHT);
	button->MoveTo(80, 0);
	button->ResizeTo(20, 20);
	row->AddChild(button);

	parent.ResizeTo(130, 50);
	EXPECT_EQ(130, row->Size().x);
	EXPECT_EQ(110, button->Frame().left);
	EXPECT_EQ(20, button->Size().x);
}

// SetSize changes the view's own size and skips the follow step. After ResizeTo(150, 50) the child
// would stand at 10 + 50 = 60.
TEST(QE_ViewFollow, SetSizeLeavesTheChildren)
{
	QE_View parent(0);
	parent.ResizeTo(100, 50);
	QE_View* child = new QE_View(FOLLOW_RIGHT);
	child->MoveTo(10, 0);
	parent.AddChild(child);
	parent.SetSize(150, 50);
	EXPECT_EQ(10, child->Frame().left);
}

// The default sizing pass: one child decides the size of both, a view
// without children takes its own preferred size, several are left alone.
TEST(QE_ViewLayout, SizingPassByChildCount)
{
	QE_View single(0);
	QE_View* only = new QE_View(0);
	only->MoveTo(5, 6);
	only->SetPreferredSize(40, 12);
	// Makes the size differ from the preferred one, so that the 40 x 12 found after Layout can
	// only come from the preferred size. The pass also moves the only child from (5, 6) to the
	// origin.
	only->SetSize(3, 3);
	single.AddChild(only);
	single.Layout();
	EXPECT_EQ(0, only->Frame().left);
	EXPECT_EQ(0, only->Frame().top);
	EXPECT_EQ(40, only->Size().x);
	EXPECT_EQ(12, only->Size().y);
	EXPECT_EQ(40, single.Size().x);
	EXPECT_EQ(12, single.Size().y);

	QE_View leaf(0);
	leaf.SetPreferredSize(25, 9);
	leaf.SetSize(1, 1);
	leaf.Layout();
	EXPECT_EQ(25, leaf.Size().x);
	EXPECT_EQ(9, leaf.Size().y);

	// With two children neither decides the size: the parent keeps its 70 x 30 and the first child
	// its place at (3, 3).
	QE_View pair(0);
	pair.ResizeTo(70, 30);
	QE_View* first = new QE_View(0);
	first->SetPreferredSize(10, 10);
	first->MoveTo(3, 3);
	pair.AddChild(first);
	pair.AddChild(new QE_View(0));
	pair.Layout();
	EXPECT_EQ(70, pair.Size().x);
	EXPECT_EQ(3, first->Frame().left);
}

// --- tree ------------------------------------------------------------------

TEST(QE_ViewTree, DestructorDeletesTheChildren)
{
	bool childDeleted = false;
	bool grandchildDeleted = false;
	// The root is on the heap so that the test can delete it and read both flags while they are
	// still in scope.
	QE_View* root = new QE_View(0);
	LogView* child = new LogView("child", false, &childDeleted);
	root->AddChild(child);
	child->AddChild(new LogView("grandchild", false, &grandchildDeleted));
	delete root;
	EXPECT_TRUE(childDeleted);
	EXPECT_TRUE(grandchildDeleted);
}

// Removing a child gives its ownership back to the caller, who has to delete it. The later
// children move up one index, and ChildAt answers null for an index out of range on either side.
TEST_F(EventLog, RemoveChildHandsTheChildBack)
{
	bool deleted = false;
	QE_View parent(0);
	QE_View* a = new QE_View(0);
	LogView* b = new LogView("b", false, &deleted);
	QE_View* c = new QE_View(0);
	parent.AddChild(a);
	parent.AddChild(b);
	parent.AddChild(c);

	parent.RemoveChild(b);
	EXPECT_EQ(2, parent.CountChildren());
	EXPECT_EQ(a, parent.ChildAt(0));
	EXPECT_EQ(c, parent.ChildAt(1));
	EXPECT_EQ(nullptr, parent.ChildAt(2));
	EXPECT_EQ(nullptr, parent.ChildAt(-1));
	EXPECT_EQ(nullptr, b->Parent());
	EXPECT_FALSE(deleted);

	parent.RemoveChild(b);	// no longer a child: nothing happens
	EXPECT_EQ(2, parent.CountChildren());
	delete b;
	EXPECT_TRUE(deleted);
}

// The press makes the button the target of the moves and the release that follow. Removing the
// button must end that, since its owner may delete it at any time; the parent is a plain QE_View,
// so an entry in the log could only come from the removed button.
TEST_F(EventLog, RemovedChildStopsBeingTheMouseTarget)
{
	QE_View parent(0);
	parent.ResizeTo(100, 100);
	LogView* button = MakeView("button", 10, 10, 20, 20);
	parent.AddChild(button);
	parent.RouteMouseDown(15, 15, MOUSE_LEFT, 0, fMessage);
	parent.RemoveChild(button);
	Take();

	parent.RouteMouseMoved(15, 15, 0, fMessage);
	parent.RouteMouseUp(15, 15, MOUSE_LEFT, 0, fMessage);
	EXPECT_EQ(Events{}, Take());
	delete button;
}

// The middle and leaf views are plain QE_Views, whose default is to pass a message to the parent.
// It climbs two levels and arrives before Dispatch returns.
TEST_F(EventLog, MessagesClimbToTheParent)
{
	LogView parent("parent");
	QE_View* middle = new QE_View(0);
	QE_View* leaf = new QE_View(0);
	parent.AddChild(middle);
	middle->AddChild(leaf);
	leaf->Dispatch(42);
	EXPECT_EQ(Events{"parent message 42"}, Take());

	QE_View alone(0);
	alone.Dispatch(43);	// in no layer: dropped
	EXPECT_EQ(Events{}, Take());
}

// The program's focus is a bare pointer to a view. Deleting some other view must leave it alone,
// and deleting the focused one must set it to null, so that it never points at a deleted view.
TEST(QE_ViewTree, DeletingTheFocusedViewClearsTheProgramsFocus)
{
	LogView* kept = new LogView("kept", true);
	LogView* other = new LogView("other", true);
	SetFocusedView(kept);
	delete other;
	EXPECT_EQ(kept, FocusedView());
	delete kept;
	EXPECT_EQ(nullptr, FocusedView());
}

class RecordingLayer : public QE_Layer {
public:
	RecordingLayer() : QE_Layer(0) {}
	void MessageReceived(const QE_Message& message) override { fLast = message.fWhat; }

	int fLast = 0;
};

// A root view has no parent to pass a message to, so the climb ends at the layer that holds the
// view.
TEST(QE_ViewTree, RootViewPassesMessagesToItsLayer)
{
	RecordingLayer layer;
	QE_View* root = new QE_View(0);
	layer.AddView(root);
	QE_View* child = new QE_View(0);
	root->AddChild(child);
	child->Dispatch(9);
	EXPECT_EQ(9, layer.fLast);
}

// Without a layer there is nothing to draw on or convert to: the lookups give null, and the
// conversions return the point unchanged, not even adding the child's own offset of (5, 5).
// Refresh only has to return.
TEST(QE_ViewTree, OutsideALayerNothingIsReached)
{
	QE_View root(0);
	QE_View* child = new QE_View(0);
	child->MoveTo(5, 5);
	root.AddChild(child);
	EXPECT_EQ(nullptr, child->Layer());
	EXPECT_EQ(nullptr, child->Window());
	EXPECT_FALSE(child->Lock(0));
	EXPECT_EQ(nullptr, child->Bitmap());
	EXPECT_EQ(nullptr, child->Graphics());
	QE_Rect rect(0, 0, 3, 3);
	EXPECT_FALSE(child->ClipToVisible(rect));
	EXPECT_EQ(7, child->ConvertToLayer(QE_Point(7, 8)).x);
	EXPECT_EQ(8, child->ConvertFromWindow(QE_Point(7, 8)).y);
	child->Refresh();
}

// --- routing ---------------------------------------------------------------

// A 200 x 100 container with a button at (50, 20), 40 x 20.
class QE_ViewRouting : public EventLog {
protected:
	void SetUp() override
	{
		EventLog::SetUp();
		fContainer = MakeView("box", 0, 0, 200, 100);
		fButton = MakeView("button", 50, 20, 40, 20);
		fContainer->AddChild(fButton);
	}
	void TearDown() override
	{
		delete fContainer;
		EventLog::TearDown();
	}

	LogView* fContainer = nullptr;	// owned
	LogView* fButton = nullptr;		// owned by fContainer
};

// The press on the empty area makes the box the target, and the release ends that. The next move
// is routed by position again and reaches the button at (60 - 50, 25 - 20) = (10, 5).
// IsMouseDown(0) asks about any button, not a certain one.
TEST_F(QE_ViewRouting, PressOnEmptyAreaThenMoveOverButton)
{
	fContainer->RouteMouseDown(10, 10, MOUSE_LEFT, 0, fMessage);
	fContainer->RouteMouseUp(12, 11, MOUSE_LEFT, 0, fMessage);
	fContainer->RouteMouseMoved(60, 25, 0, fMessage);
	EXPECT_EQ((Events{"box down 10,10", "box up 12,11", "button moved 10,5"}), Take());
	EXPECT_FALSE(fContainer->IsMouseDown(0));
}

// A press binds the mouse to the view it hit. Positions outside that view still go to it in its
// own coordinates, so (150, 80) becomes (100, 60). The container counts as pressed too, since the
// press was routed through it.
TEST_F(QE_ViewRouting, DragLeavingTheButtonStaysWithIt)
{
	fContainer->RouteMouseDown(60, 25, MOUSE_LEFT, 0, fMessage);
	EXPECT_TRUE(fButton->IsMouseDown(MOUSE_LEFT));
	EXPECT_TRUE(fContainer->IsMouseDown(0));
	fContainer->RouteMouseMoved(150, 80, 0, fMessage);
	fContainer->RouteMouseUp(150, 80, MOUSE_LEFT, 0, fMessage);
	fContainer->RouteMouseMoved(10, 10, 0, fMessage);	// the drag is over
	EXPECT_EQ((Events{"button down 10,5", "button moved 100,60", "button up 100,60",
		"box moved 10,10"}), Take());
	EXPECT_FALSE(fButton->IsMouseDown(0));
}

// While one button is held, a second press goes to the same target wherever the pointer is: (5, 5)
// becomes (5 - 50, 5 - 20) = (-45, -15). Releasing the right button does not end the binding; only
// the release of the last held button does.
TEST_F(QE_ViewRouting, SecondButtonGoesToTheSameTarget)
{
	fContainer->RouteMouseDown(60, 25, MOUSE_LEFT, 0, fMessage);
	fContainer->RouteMouseDown(5, 5, MOUSE_RIGHT, 0, fMessage);
	EXPECT_TRUE(fButton->IsMouseDown(MOUSE_RIGHT));
	EXPECT_FALSE(fButton->IsMouseDown(MOUSE_MIDDLE));
	fContainer->RouteMouseUp(5, 5, MOUSE_RIGHT, 0, fMessage);
	fContainer->RouteMouseMoved(5, 6, 0, fMessage);		// left still held
	fContainer->RouteMouseUp(5, 6, MOUSE_LEFT, 0, fMessage);
	fContainer->RouteMouseMoved(5, 7, 0, fMessage);
	EXPECT_EQ((Events{"button down 10,5", "button down -45,-15", "button up -45,-15",
		"button moved -45,-14", "button up -45,-14", "box moved 5,7"}), Take());
}

// Unlike a press, the wheel goes to the deepest view under the pointer and then to its parent as
// well.
TEST_F(QE_ViewRouting, WheelReachesEveryViewUnderThePointer)
{
	fContainer->RouteMouseWheel(1.0f, 60, 25, 0, fMessage);
	EXPECT_EQ((Events{"button wheel 10,5", "box wheel 60,25"}), Take());

	// While a press on the container is held, the wheel is the container's.
	fContainer->RouteMouseDown(10, 10, MOUSE_LEFT, 0, fMessage);
	Take();
	fContainer->RouteMouseWheel(1.0f, 60, 25, 0, fMessage);
	EXPECT_EQ((Events{"box wheel 60,25"}), Take());
}

// The box is asked first and passes the drop on to the button at (55 - 50, 30 - 20) = (5, 10). At
// (5, 5) there is no child, so the box is the only one to hear of it.
TEST_F(QE_ViewRouting, DroppedFilesGoToTheChildUnderThePoint)
{
	fContainer->FilesDropped("a.png", 55, 30, 0);
	fContainer->FilesDropped("b.png", 5, 5, 0);
	EXPECT_EQ((Events{"box a.png 55,30", "button a.png 5,10", "box b.png 5,5"}), Take());
}

// --- focus and enabling ----------------------------------------------------

// Under the root: field a, a group holding fields c and d, field e.
class QE_ViewFocusOrder : public EventLog {
protected:
	void SetUp() override
	{
		EventLog::SetUp();
		// The order in which the views are added is the tab order the tests expect: a, c, d, e.
		// The group does not take the focus itself, so the search only passes through it.
		fRoot.AddChild(fA = new LogView("a", true));
		fRoot.AddChild(fGroup = new LogView("group"));
		fGroup->AddChild(fC = new LogView("c", true));
		fGroup->AddChild(fD = new LogView("d", true));
		fRoot.AddChild(fE = new LogView("e", true));
	}

	LogView* Named(char name)
	{
		switch (name) {
			case 'a': return fA;
			case 'c': return fC;
			case 'd': return fD;
			case 'e': return fE;
			// The value 0 in a case lands here, so an expected 0 compares with null.
			default: return nullptr;
		}
	}

	QE_View fRoot{0};
	LogView* fA = nullptr;	// the views are owned by fRoot
	LogView* fGroup = nullptr;
	LogView* fC = nullptr;
	LogView* fD = nullptr;
	LogView* fE = nullptr;
};

struct FocusOrderCase {
	char focused;	// 0: none
	bool backward;
	char disabled;	// 0: none
	char expected;	// 0: null
};

class QE_ViewFindFocusable : public QE_ViewFocusOrder,
	public ::testing::WithParamInterface<FocusOrderCase> {};

TEST_P(QE_ViewFindFocusable, NextViewInTabOrder)
{
	const FocusOrderCase& c = GetParam();
	if (c.disabled != 0)
		Named(c.disabled)->Enable(false);
	if (c.focused != 0)
		Named(c.focused)->SetFocus(true);
	EXPECT_EQ(Named(c.expected), fRoot.FindFocusable(c.backward));
}

// The search starts at the focused view, or at the matching end when none is focused, goes into
// the group and out again, and skips disabled views: from a with c disabled it finds d. It does
// not wrap round, so forward from e and backward from a give null.
INSTANTIATE_TEST_SUITE_P(Order, QE_ViewFindFocusable, ::testing::Values(
	FocusOrderCase{0, false, 0, 'a'},
	FocusOrderCase{0, true, 0, 'e'},
	FocusOrderCase{'a', false, 0, 'c'},
	FocusOrderCase{'a', true, 0, 0},
	FocusOrderCase{'c', false, 0, 'd'},
	FocusOrderCase{'d', false, 0, 'e'},
	FocusOrderCase{'d', true, 0, 'c'},
	FocusOrderCase{'c', true, 0, 'a'},
	FocusOrderCase{'e', false, 0, 0},
	FocusOrderCase{'e', true, 0, 'd'},
	FocusOrderCase{'a', false, 'c', 'd'},
	FocusOrderCase{'e', true, 'd', 'c'}));

class FocusableGroup : public QE_View {
public:
	FocusableGroup() : QE_View(0) {}
	bool AcceptsFocus() override { return true; }
};

// A group that takes the focus itself comes after its children, in both directions. With nothing
// focused, the backward search also finds the field and not the group, so it is not simply the
// forward order reversed.
TEST(QE_ViewFindFocusable, ChildrenComeBeforeTheirParent)
{
	QE_View root(0);
	FocusableGroup* group = new FocusableGroup;
	root.AddChild(group);
	LogView* field = new LogView("field", true);
	group->AddChild(field);
	EXPECT_EQ(field, root.FindFocusable(false));
	EXPECT_EQ(field, root.FindFocusable(true));
	field->SetFocus(true);
	EXPECT_EQ(group, root.FindFocusable(false));
}

// SetFocus on a view that refuses the focus does nothing and logs nothing. IsFocused is true for
// the view itself only, while HasFocus is also true for its ancestors, here the group and the
// root.
TEST_F(QE_ViewFocusOrder, SetFocusOnlyForViewsThatTakeIt)
{
	fGroup->SetFocus(true);
	EXPECT_FALSE(fGroup->IsFocused());
	fC->SetFocus(true);
	EXPECT_TRUE(fC->IsFocused());
	EXPECT_TRUE(fGroup->HasFocus());
	EXPECT_TRUE(fRoot.HasFocus());
	EXPECT_FALSE(fA->HasFocus());
	EXPECT_EQ((Events{"c focused"}), Take());
}

// Disabling runs down through the children, and a focused child gives up the focus before it hears
// that it is disabled. Enabling the group again enables the children with it.
TEST_F(QE_ViewFocusOrder, DisablingAContainerTakesTheFocusAway)
{
	fD->SetFocus(true);
	Take();
	fGroup->Enable(false);
	EXPECT_FALSE(fD->IsFocused());
	EXPECT_FALSE(fGroup->HasFocus());
	EXPECT_FALSE(fC->IsEnabled());
	EXPECT_FALSE(fGroup->IsEnabled());
	// Children first, the parent last.
	EXPECT_EQ((Events{"c disabled", "d unfocused", "d disabled", "group disabled"}), Take());

	fD->SetFocus(true);	// a disabled view does not take the focus
	EXPECT_FALSE(fD->IsFocused());
	fGroup->Enable(true);
	EXPECT_TRUE(fD->IsEnabled());
}

// --- in a layer --------------------------------------------------------------

// A 100 x 100 layer holding one root view at (10, 10), 50 x 50.
class QE_ViewInLayer : public EventLog {
protected:
	void SetUp() override
	{
		EventLog::SetUp();
		fLayer.ResizeTo(100, 100);
		fRoot = MakeView("root", 10, 10, 50, 50);
		fLayer.AddView(fRoot);
	}
	void TearDown() override
	{
		EventLog::TearDown();
	}

	// Takes layer coordinates and reads the pixel as one 32-bit value with alpha in the top byte,
	// so opaque red is 0xFFFF0000.
	uint32_t Pixel(int x, int y)
	{
		return *reinterpret_cast<uint32_t*>(fLayer.Buffer()->PixelAddress(x, y));
	}

	// A member, so it goes after TearDown has cleared the log; whatever its views report while
	// they are deleted is not recorded.
	QE_Layer fLayer{FOLLOW_LEFT | FOLLOW_TOP};
	LogView* fRoot = nullptr;	// owned by fLayer
};

// The child's (5, 7) plus the root's (10, 10) gives (15, 17) in the layer, so the child's point
// (1, 2) is the layer's (16, 19). Converting back must give the same point again.
TEST_F(QE_ViewInLayer, ConversionsAddEveryAncestor)
{
	QE_View* child = MakeView("child", 5, 7, 20, 20);
	fRoot->AddChild(child);
	EXPECT_EQ(&fLayer, child->Layer());
	EXPECT_EQ(15, child->FrameInLayer().left);
	EXPECT_EQ(17, child->FrameInLayer().top);
	QE_Point inLayer = child->ConvertToLayer(QE_Point(1, 2));
	EXPECT_EQ(16, inLayer.x);
	EXPECT_EQ(19, inLayer.y);
	QE_Point back = child->ConvertFromLayer(inLayer);
	EXPECT_EQ(1, back.x);
	EXPECT_EQ(2, back.y);
}

struct ClipCase {
	int x, y, width, height;	// the child in the root's coordinates
	bool visible;
	int left, top, right, bottom;	// the visible part in layer coordinates
};

class QE_ViewClip : public QE_ViewInLayer, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(QE_ViewClip, VisiblePartIsClippedByEveryAncestor)
{
	const ClipCase& c = GetParam();
	QE_View* child = MakeView("child", c.x, c.y, c.width, c.height);
	fRoot->AddChild(child);
	// ClipToVisible reads the rectangle in the child's coordinates and leaves the visible part in
	// layer coordinates in the same variable.
	QE_Rect rect = child->Bounds();
	ASSERT_EQ(c.visible, child->ClipToVisible(rect));
	QE_BitmapInfo* bitmap = child->Bitmap();
	if (!c.visible) {
		EXPECT_EQ(nullptr, bitmap);
		EXPECT_EQ(nullptr, child->Graphics());
		return;
	}
	EXPECT_EQ(c.left, rect.left);
	EXPECT_EQ(c.top, rect.top);
	EXPECT_EQ(c.right, rect.right);
	EXPECT_EQ(c.bottom, rect.bottom);
	ASSERT_NE(nullptr, bitmap);
	EXPECT_EQ(c.right - c.left + 1, bitmap->fWidth);
	EXPECT_EQ(c.bottom - c.top + 1, bitmap->fHeight);
	// The child's bitmap is no copy: it points into the layer's buffer at the first visible pixel,
	// so drawing through it changes the layer.
	EXPECT_EQ(fLayer.Buffer()->PixelAddress(c.left, c.top), bitmap->fData);
}

// The root covers layer (10, 10) to (59, 59). A child at (-5, -8) would cover (5, 2) to (24, 21)
// and keeps (10, 10) to (24, 21). The root's own rows are 0 to 49, so a child at y = 50 is the
// first one fully outside; the zeros of the hidden cases are not compared.
INSTANTIATE_TEST_SUITE_P(Places, QE_ViewClip, ::testing::Values(
	ClipCase{5, 5, 20, 20, true, 15, 15, 34, 34},
	ClipCase{-5, -8, 20, 20, true, 10, 10, 24, 21},
	ClipCase{40, 45, 20, 20, true, 50, 55, 59, 59},
	ClipCase{60, 0, 20, 20, false, 0, 0, 0, 0},
	ClipCase{-20, 0, 20, 20, false, 0, 0, 0, 0},
	ClipCase{0, 50, 20, 20, false, 0, 0, 0, 0}));

// At (90, 95) the 50 x 50 root would reach (139, 144), but the layer ends at (99, 99). At x = 100
// nothing is left. The rectangle is fetched again before the second call because the first one
// changed it.
TEST_F(QE_ViewInLayer, LayerBoundsClipTheRootView)
{
	fRoot->MoveTo(90, 95);
	QE_Rect rect = fRoot->Bounds();
	ASSERT_TRUE(fRoot->ClipToVisible(rect));
	EXPECT_EQ(99, rect.right);
	EXPECT_EQ(99, rect.bottom);
	fRoot->MoveTo(100, 0);
	rect = fRoot->Bounds();
	EXPECT_FALSE(fRoot->ClipToVisible(rect));
}

TEST_F(QE_ViewInLayer, ScrolledViewDrawsWithItsOwnTopLeftAsOrigin)
{
	// The child's top-left, layer (5, 2), lies outside the root; what shows
	// starts at layer (10, 10).
	QE_View* child = MakeView("child", -5, -8, 20, 20);
	fRoot->AddChild(child);
	uint32_t background = Pixel(10, 10);
	QE_Graphics* graphics = child->Graphics();
	ASSERT_NE(nullptr, graphics);
	graphics->SetColor(255, 0, 0, 255);
	// The child's point (5, 8) is layer (5 + 5, 2 + 8) = (10, 10), the first pixel that shows.
	// Were the origin the visible corner, the red would land at (15, 18) instead.
	graphics->FillRect(QE_Rect(5, 8, 5, 8));
	graphics->EndDraw();
	EXPECT_EQ(0xFFFF0000u, Pixel(10, 10));
	EXPECT_EQ(background, Pixel(11, 10));
	EXPECT_EQ(background, Pixel(10, 11));

	graphics = child->Graphics();
	ASSERT_NE(nullptr, graphics);
	graphics->SetColor(0, 0, 255, 255);
	// Fills the whole child, layer (5, 2) to (24, 21). Pixels (25, 21) and (24, 22) lie just past
	// the child, while (9, 10) and (5, 2) lie inside it but outside the root, so they have to keep
	// the background.
	graphics->FillRect(QE_Rect(0, 0, 19, 19));
	graphics->EndDraw();
	EXPECT_EQ(0xFF0000FFu, Pixel(24, 21));
	EXPECT_EQ(background, Pixel(25, 21));
	EXPECT_EQ(background, Pixel(24, 22));
	EXPECT_EQ(background, Pixel(9, 10));
	EXPECT_EQ(background, Pixel(5, 2));
}

// A press on a view that takes the focus moves it there before the press itself is delivered, so
// the view is already focused in its MouseDown. A press on the label leaves the focus where it
// was.
TEST_F(QE_ViewInLayer, PressMovesTheFocusToFieldsOnly)
{
	LogView* first = MakeView("first", 0, 0, 20, 10, true);
	LogView* label = MakeView("label", 0, 20, 20, 10);
	LogView* second = MakeView("second", 25, 0, 20, 10, true);
	fRoot->AddChild(first);
	fRoot->AddChild(label);
	fRoot->AddChild(second);

	fRoot->RouteMouseDown(5, 5, MOUSE_LEFT, 0, fMessage);
	fRoot->RouteMouseUp(5, 5, MOUSE_LEFT, 0, fMessage);
	EXPECT_EQ(first, fLayer.FocusView());
	EXPECT_EQ(first, FocusedView());

	fRoot->RouteMouseDown(5, 25, MOUSE_LEFT, 0, fMessage);	// the label
	fRoot->RouteMouseUp(5, 25, MOUSE_LEFT, 0, fMessage);
	EXPECT_TRUE(first->IsFocused());
	EXPECT_EQ(first, FocusedView());

	Take();
	fRoot->RouteMouseDown(30, 5, MOUSE_LEFT, 0, fMessage);
	EXPECT_FALSE(first->IsFocused());
	EXPECT_TRUE(second->IsFocused());
	EXPECT_EQ(second, fLayer.FocusView());
	EXPECT_EQ(second, FocusedView());
	EXPECT_EQ((Events{"first unfocused", "second focused", "second down 5,5"}), Take());
	fRoot->RouteMouseUp(30, 5, MOUSE_LEFT, 0, fMessage);
}

// The focus is kept twice, by the layer and for the whole program. Disabling an ancestor of the
// focused field has to clear both.
TEST_F(QE_ViewInLayer, DisabledContainerLosesTheLayersFocus)
{
	QE_View* group = MakeView("group", 0, 0, 40, 40);
	LogView* field = MakeView("field", 0, 0, 20, 10, true);
	fRoot->AddChild(group);
	group->AddChild(field);
	field->SetFocus(true);
	ASSERT_EQ(field, fLayer.FocusView());
	ASSERT_EQ(field, FocusedView());

	group->Enable(false);
	EXPECT_FALSE(field->IsFocused());
	EXPECT_EQ(nullptr, fLayer.FocusView());
	EXPECT_EQ(nullptr, FocusedView());
}

TEST_F(QE_ViewInLayer, RemovingAGroupTakesItsFocusedFieldAlong)
{
	QE_View* group = MakeView("group", 0, 0, 40, 40);
	LogView* field = MakeView("field", 0, 0, 20, 10, true);
	fRoot->AddChild(group);
	group->AddChild(field);
	field->SetFocus(true);
	// At (30, 30) the pointer is over the group but past the 20 x 10 field, so the group becomes
	// the hover view. The removal below must then clear the layer's pointers to the field and to
	// the group, which the test deletes.
	fRoot->RouteMouseMoved(30, 30, 0, fMessage);
	ASSERT_EQ(group, fLayer.HoverView());
	Take();

	fRoot->RemoveChild(group);
	EXPECT_FALSE(field->IsFocused());
	EXPECT_EQ(nullptr, fLayer.FocusView());
	EXPECT_EQ(nullptr, FocusedView());
	EXPECT_EQ(nullptr, fLayer.HoverView());
	EXPECT_EQ(nullptr, group->Layer());
	EXPECT_EQ((Events{"field unfocused"}), Take());
	delete group;
}

// With no button held, the hover view follows the pointer: the button covers 10 to 19 on both
// axes, so (12, 12) finds it and (40, 40) finds only the root.
TEST_F(QE_ViewInLayer, PlainMoveMakesTheDeepestViewTheHoverView)
{
	LogView* button = MakeView("button", 10, 10, 10, 10);
	fRoot->AddChild(button);
	fRoot->RouteMouseMoved(12, 12, 0, fMessage);
	EXPECT_EQ(button, fLayer.HoverView());
	fRoot->RouteMouseMoved(40, 40, 0, fMessage);
	EXPECT_EQ(fRoot, fLayer.HoverView());
}

// --- in a window -------------------------------------------------------------

// A window with a layer at (20, 10) and in it a root view at (10, 10),
// 100 x 100; the root's children are placed by the tests.
class QE_ViewInWindow : public EventLog {
protected:
	void SetUp() override
	{
		EventLog::SetUp();
		// Must come before the window is made, because SDL reads the variable when its video part
		// starts.
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		fCursorsWereDisabled = gCursorsDisabled;
		gCursorsDisabled = true;	// the cursor is only recorded, never shown
		fWindow = new QE_Wnd("views", QE_Rect(0, 0, 199, 199), false, WND_DIALOG, nullptr);
		QE_Layer* layer = new QE_Layer(FOLLOW_LEFT | FOLLOW_TOP);
		layer->MoveTo(20, 10);
		layer->ResizeTo(150, 150);
		fRoot = MakeView("root", 10, 10, 100, 100);
		layer->AddView(fRoot);
		fWindow->AddLayer(layer);
		// Drops what the root logged while it was put into the window, so that each test starts
		// with an empty log.
		Take();
	}
	void TearDown() override
	{
		// Takes the layer and its views along while the cursor, a member of this fixture, still
		// exists. The global cursor switch is put back afterwards for the tests that follow.
		fWindow->Destroy();
		gCursorsDisabled = fCursorsWereDisabled;
		EventLog::TearDown();
	}

	void MovePointer(int x, int y)
	{
		QE_Message message;
		fWindow->MouseMoved(x, y, 0, message);
	}

	QE_Wnd* fWindow = nullptr;	// deleted by Destroy
	LogView* fRoot = nullptr;	// owned by the layer
	bool fCursorsWereDisabled = false;
	// Declared before the cursor, because members are initialized in order and the cursor is built
	// from these pixels.
	uint32_t fPixels[16 * 16] = {};
	QE_Cursor fCursor{fPixels, 16, 16, 0, 0};
};

// A subtree hears of the window when it joins or leaves a parent that is already in one, the
// parent ahead of its children in both directions.
TEST_F(QE_ViewInWindow, ChildrenAreAttachedAndDetachedInAWindow)
{
	LogView* child = MakeView("child", 0, 0, 10, 10);
	child->AddChild(MakeView("grandchild", 0, 0, 5, 5));
	fRoot->AddChild(child);
	EXPECT_EQ((Events{"child attached", "grandchild attached"}), Take());
	fRoot->RemoveChild(child);
	EXPECT_EQ((Events{"child detached", "grandchild detached"}), Take());
	delete child;
}

// The terms are the layer, the root, the child and the point, which makes (51, 42) in the window.
TEST_F(QE_ViewInWindow, WindowConversionsAddTheLayerFrame)
{
	QE_View* child = MakeView("child", 20, 20, 30, 30);
	fRoot->AddChild(child);
	QE_Point inWindow = child->ConvertToWindow(QE_Point(1, 2));
	EXPECT_EQ(20 + 10 + 20 + 1, inWindow.x);
	EXPECT_EQ(10 + 10 + 20 + 2, inWindow.y);
	QE_Point back = child->ConvertFromWindow(inWindow);
	EXPECT_EQ(1, back.x);
	EXPECT_EQ(2, back.y);
}

// The child covers window (50, 40) to (79, 69).
struct CursorCase {
	int pointerX, pointerY;
	bool shown;
};

class QE_ViewCursor : public QE_ViewInWindow,
	public ::testing::WithParamInterface<CursorCase> {};

// The pointer is already in place when the cursor is set, so the window must take it without
// waiting for another move. When the pointer is elsewhere, the child only keeps the cursor for
// later. The child's last pixel (79, 69) still counts as inside, and (55, 70) is one row below it.
TEST_P(QE_ViewCursor, ShownAtOnceOnlyUnderThePointer)
{
	const CursorCase& c = GetParam();
	QE_View* child = MakeView("child", 20, 20, 30, 30);
	fRoot->AddChild(child);
	MovePointer(c.pointerX, c.pointerY);
	child->SetCursor(&fCursor);
	EXPECT_EQ(&fCursor, child->Cursor());
	EXPECT_EQ(c.shown ? &fCursor : nullptr, fWindow->Cursor());
}

INSTANTIATE_TEST_SUITE_P(Pointer, QE_ViewCursor, ::testing::Values(
	CursorCase{55, 45, true},
	CursorCase{50, 40, true},
	CursorCase{79, 69, true},
	CursorCase{49, 45, false},
	CursorCase{55, 70, false}));

// Here the cursor is set first and the move brings it up: 45 is left of the child's first column
// 50, and 55 is inside.
TEST_F(QE_ViewInWindow, MoveOverAChildShowsItsCursor)
{
	QE_View* child = MakeView("child", 20, 20, 30, 30);
	fRoot->AddChild(child);
	child->SetCursor(&fCursor);
	MovePointer(45, 45);
	EXPECT_EQ(nullptr, fWindow->Cursor());
	MovePointer(55, 45);
	EXPECT_EQ(&fCursor, fWindow->Cursor());
}

}	// namespace

}  // namespace qe_view_test

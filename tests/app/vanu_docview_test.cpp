// tests/app/vanu_docview_test.cpp
#include "app/vanu_docview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/statusbarview.h"
#include "app/toolbardivider.h"
#include "app/vanu_app_seams.h"
#include "app/vanu_preferences.h"
#include "app/vanu_toolcursors.h"
#include "app/vanu_view.h"
#include "app/vanuapp.h"
#include "core/qe_bitmapinfo.h"
#include "core/qe_blendtables.h"
#include "core/qe_font.h"
#include "core/qe_message.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_menu.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_imagewidget.h"
#include "gui/widgets/qe_menubar.h"
#include "gui/widgets/qe_popupdialog.h"
#include "gui/widgets/qe_textcontrol.h"
#include "gui/widgets/qe_toolgrid.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_events.h"
#include "render/layerrenderer.h"
#include "tests/support/temp_home.h"

namespace vanu_docview_test {
namespace {

// Literal columns in the tests follow from this width: 1000 / 2 - 2 = 498 is the left view's last
// column and 504 the right view's first. Another width needs new numbers throughout.
constexpr int kWidth = 1000;	// the editing area spans columns 0 to 999
constexpr int kHeight = 600;

// One tool script as the fake host shows it.
struct FakeTool {
	std::string name;
	bool enabled = true;
	bool button = false;
	int iconSide = 0;		// 0: no icon
	std::string description;
	std::vector<uint32_t> iconPixels;
	// Points into iconPixels, so that vector must not be resized once the icon is set up.
	QE_BitmapInfo icon;
};

// Tools are the addresses of FakeTool records; every call is noted.
class FakeToolHost : public VanuToolHost {
public:
	// Each record has its own heap block, so the returned reference and the tool pointer made from
	// it stay valid while more tools are added. The order of the calls sets the index that
	// ToolAt() and the messages from 3500 up use.
	FakeTool& AddTool(const std::string& name, bool enabled = true, bool button = false,
		int iconSide = 0)
	{
		std::unique_ptr<FakeTool> tool(new FakeTool);
		tool->name = name;
		tool->enabled = enabled;
		tool->button = button;
		tool->iconSide = iconSide;
		tool->description = "Describes " + name;
		if (iconSide > 0) {
			// Opaque black pixels; a side of 0 skips this and leaves the tool without a picture.
			tool->iconPixels.assign(size_t(iconSide * iconSide), 0xFF000000u);
			tool->icon.fData = reinterpret_cast<uint8_t*>(tool->iconPixels.data());
			tool->icon.fWidth = tool->icon.fHeight = iconSide;
			tool->icon.fDepth = 32;
			tool->icon.fBytesPerPixel = 4;
			tool->icon.fRowBytes = iconSide * 4;
		}
		fTools.push_back(std::move(tool));
		return *fTools.back();
	}

	// A ToolScript pointer serves here purely as a handle: it is the record's address, cast one
	// way here and back in Of(). Passing any other pointer to Of() would read memory that is no
	// FakeTool.
	static ToolScript* Script(FakeTool& tool) { return reinterpret_cast<ToolScript*>(&tool); }
	static FakeTool* Of(ToolScript* tool) { return reinterpret_cast<FakeTool*>(tool); }

	void OnMouseDown(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput&) override {}
	void OnMouseMoved(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput&) override {}
	void OnMouseUp(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput&) override {}
	void DrawMe(ToolScript*, VanuDoc*, VanuView*) override {}
	QE_Cursor* ToolCursor(ToolScript*) override { return nullptr; }
	QE_String Description(ToolScript* tool) override { return Of(tool)->description.c_str(); }
	QE_String UILabel(ToolScript* tool) override { return ("Label " + Of(tool)->name).c_str(); }
	const QE_BitmapInfo* IconPicture(ToolScript* tool) override
	{
		return Of(tool)->iconSide > 0 ? &Of(tool)->icon : nullptr;
	}
	// The tool's options: one 40 x 10 widget.
	void DoLayout(ToolScript* tool, VanuDoc*, VanuView* view, QE_LayoutView* layout) override
	{
		// Calls are noted as a verb and the tool's name, such as "layout pen", in the order they
		// arrive, so a test can compare the whole sequence.
		fCalls.push_back("layout " + Of(tool)->name);
		fLayoutView = view;
		layout->AddChild(new QE_PaddingView(40, 10, FOLLOW_LEFT | FOLLOW_TOP), ALIGN_TOP, 0);
	}
	void UpdateWidgets(ToolScript* tool, VanuDoc*, VanuView*) override
	{
		fCalls.push_back("update " + Of(tool)->name);
	}
	bool IsEnabled(ToolScript* tool, VanuDoc*, VanuView*) override { return Of(tool)->enabled; }
	void HandleMessage(ToolScript* tool, VanuDoc*, VanuView* view, int message) override
	{
		fCalls.push_back("message " + Of(tool)->name + " " + std::to_string(message));
		fLayoutView = view;
	}
	bool IsButtonTool(ToolScript* tool) override { return Of(tool)->button; }
	void Run(ToolScript* tool, VanuDoc*, VanuView*) override
	{
		fCalls.push_back("run " + Of(tool)->name);
	}
	int CountTools() override { return int(fTools.size()); }
	ToolScript* ToolAt(int index) override
	{
		// An index out of range gives null and not a failure.
		return index >= 0 && index < CountTools() ? Script(*fTools[size_t(index)]) : nullptr;
	}
	QE_String TableName(ToolScript* tool) override { return Of(tool)->name.c_str(); }

	std::vector<std::unique_ptr<FakeTool>> fTools;
	std::vector<std::string> fCalls;
	// The view given with the latest layout or message call; tests compare it with the current
	// view.
	VanuView* fLayoutView = nullptr;
};

// Notes the messages that reach it.
class RecordingHandler : public QE_Handler {
public:
	// Keeps the message number and drops the rest, in order of arrival.
	void MessageReceived(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
	}
	std::vector<int> fReceived;
};

class FakeToolWindows : public VanuToolWindows {
public:
	// Null stands for a closed Tools window, which is how the tests choose between the two ways of
	// selecting a tool. The other three windows are present throughout.
	QE_Handler* ToolsWindow() override { return fToolsOpen ? &fTools : nullptr; }
	QE_Handler* TimelineWindow() override { return &fTimeline; }
	QE_Handler* StyleWindow() override { return &fStyle; }
	QE_Handler* ActionsWindow() override { return &fActions; }

	bool fToolsOpen = false;
	RecordingHandler fTools;
	RecordingHandler fTimeline;
	RecordingHandler fStyle;
	RecordingHandler fActions;
};

// The main window's part: it notes what the document view passes on and, as
// the main window does, hands the frame change and Stop back to it (and the
// layer change, which the real one answers itself).
class HostWindow : public QE_Wnd {
public:
	// Rectangles include their right and bottom edge, hence the - 1: columns 100 to 1099 are 1000
	// wide.
	HostWindow()
		: QE_Wnd("docview test", QE_Rect(100, 100, 100 + kWidth - 1, 100 + kHeight - 1), true,
			WND_APPLICATION, nullptr)
	{
	}

	// Notes the message before handing it back, so a document view that passed it on once more
	// would leave a second entry in fReceived.
	void MessageReceived(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
		// The pointer is null until SetUp has built the document view, and messages may come
		// before that.
		if (fDocView != nullptr && (message.fWhat == 1004 || message.fWhat == 1102
				|| message.fWhat == 1005))
			fDocView->HandleMessage(message);
	}

	VanuDocView* fDocView = nullptr;	// not owned
	std::vector<int> fReceived;
};

// A plain copy of a rectangle's four inclusive edges, which tests can write as a literal, compare
// and print.
struct Edges {
	int left, top, right, bottom;
	bool operator==(const Edges& o) const
	{
		return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
	}
};

// GoogleTest uses this to print the edges when a comparison fails; without it the message would
// show raw bytes.
std::ostream&
operator<<(std::ostream& out, const Edges& e)
{
	return out << "(" << e.left << ", " << e.top << ", " << e.right << ", " << e.bottom << ")";
}

Edges
EdgesOf(const QE_Rect& r)
{
	return Edges{r.left, r.top, r.right, r.bottom};
}

class DocViewTest : public ::testing::Test {
protected:
	// SDL reads this variable when video starts, so it must be set before the first SetUp. The 1
	// replaces a value already in the environment.
	static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

	// Builds everything in order of need: video, tables and renderer, fonts and colours, the
	// application, the document, and last the window with the document view in it.
	void SetUp() override
	{
		// A skip here leaves out the test body, but TearDown still runs, with fWindow null.
		if (!HostStartVideo())
			GTEST_SKIP() << "no offscreen video driver";
		BuildBlendTables();
		InstallLayerRenderer();
		// Must come before the document view is built: the heights of its bars depend on the
		// fonts.
		CreateToolkitFonts();
		ResetColorScheme();
		fApp.reset(new VanuApp());
		// The replaced host is kept, so that TearDown can put it back before fHost is destroyed.
		fPreviousHost = SetToolHost(&fHost);
		fLayer = new MeshLayer();
		fDoc.AddLayer(fLayer);
		fDoc.SetCurrentLayer(fLayer);
		fDoc.SetAllow3D(false);
		fWindow = new HostWindow();
		// Takes up the whole window, so frames inside the document view can be used as window
		// coordinates.
		fDocView = new VanuDocView(fWindow->Bounds());
		fWindow->AddLayer(fDocView);
		fWindow->fDocView = fDocView;
		fDocView->SetToolWindows(&fPanels);
	}

	void TearDown() override
	{
		// The window goes first and takes the document view with it, while the tool host, the
		// application and the fonts they use still exist.
		if (fWindow != nullptr)
			fWindow->Destroy();
		SetToolHost(fPreviousHost);
		fApp.reset();
		ResetPreferences();
		DeleteToolkitFonts();
	}

	// A document starts in the single view, so layout 1 needs no message. The others are chosen
	// with 3002 to 3004, the same messages the cells of the layout grid carry.
	void ShowDocument(int layout)
	{
		fDocView->SetDocument(&fDoc);
		if (layout != 1)
			fDocView->HandleMessage(QE_Message(3000 + layout));
	}

	QE_Rect Area() const { return fDocView->ViewArea(); }

	// An empty slot gives edges of -1, which match no view, so a missing view shows up as a failed
	// comparison and not as a crash.
	Edges View(int slot) const
	{
		VanuView* view = fDocView->EditingView(slot);
		return view != nullptr ? EdgesOf(view->Frame()) : Edges{-1, -1, -1, -1};
	}

	// The client area becomes width x height, as the system side resizes it.
	void Resize(int width, int height)
	{
		fWindow->ResizeTo(width, height);
		// Confirms that the window took the size. A failure ends this helper but not the calling
		// test.
		ASSERT_EQ(width, fWindow->Bounds().Width());
		ASSERT_EQ(height, fWindow->Bounds().Height());
	}

	// Calls the window's mouse handling directly, without the SDL queue, so the effect is there on
	// return. Each Press needs its Release, or the button counts as held for what follows.
	void Press(int x, int y, int button = MOUSE_LEFT)
	{
		QE_Message record;
		fWindow->MouseDown(x, y, button, 0, record);
	}
	void Move(int x, int y)
	{
		QE_Message record;
		fWindow->MouseMoved(x, y, 0, record);
	}
	void Release(int x, int y, int button = MOUSE_LEFT)
	{
		QE_Message record;
		fWindow->MouseUp(x, y, button, 0, record);
	}

	// Reads a pixel from the document view's buffer, in buffer coordinates without a range check.
	// The four bytes are joined lowest first, giving 0xAARRGGBB on any machine, the same form as
	// Packed().
	uint32_t Pixel(int x, int y)
	{
		const QE_BitmapInfo* bitmap = fDocView->Buffer()->Bitmap();
		const uint8_t* p = bitmap->fData + y * bitmap->fRowBytes + x * 4;
		return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
	}
	static uint32_t Packed(const rgb_color& c)
	{
		return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
	}

	// Declared first and so destroyed last: the temporary home is there for as long as the other
	// members are.
	TempHome fHome;
	std::unique_ptr<VanuApp> fApp;
	FakeToolHost fHost;
	VanuToolHost* fPreviousHost = nullptr;
	FakeToolWindows fPanels;
	VanuDoc fDoc;
	MeshLayer* fLayer = nullptr;		// owned by fDoc
	HostWindow* fWindow = nullptr;		// deleted with its system window
	VanuDocView* fDocView = nullptr;	// owned by fWindow
};

// --- Construction and the bars ---

TEST_F(DocViewTest, BarsStackFromMenuBarToStatusBarAroundTheEditingArea)
{
	// The expectations below follow the bars from the top down: menu bar, tool options, editing
	// area, toolbar, status bar. Each starts on the row after the one above it ends.
	EXPECT_EQ(15, fDocView->FollowFlags());
	QE_Rect menu = fDocView->MenuBar()->Frame();
	EXPECT_EQ(fDocView->MenuBar(), fDocView->MainView());
	EXPECT_EQ(Edges({0, 0, kWidth - 1, menu.bottom}), EdgesOf(menu));
	ASSERT_EQ(9, fDocView->MenuBar()->CountMenus());
	const char* titles[] = {"File", "Edit", "Draw", "Bone", "Animation", "Scripts", "View",
		"Window", "Help"};
	for (int i = 0; i < 9; i++)
		EXPECT_STREQ(titles[i], fDocView->MenuBar()->MenuAt(i)->Title()) << i;

	QE_Rect options = fDocView->ToolOptionsBar()->Frame();
	// The bar is ButtonHeight() + 8 rows high, since both edges are included.
	EXPECT_EQ(Edges({0, menu.bottom + 1, kWidth - 1, menu.bottom + ButtonHeight() + 8}),
		EdgesOf(options));
	EXPECT_TRUE(fDocView->ToolOptionsBar()->EdgeAtBottom());
	EXPECT_EQ(7, fDocView->ToolOptionsBar()->FollowFlags());

	int h = gRegularFont->Height();
	QE_Rect status = fDocView->StatusBar()->Frame();
	// The height is a font line and a quarter, rounded down: a line of 18 gives 18 + 4 = 22 rows.
	EXPECT_EQ(Edges({0, kHeight - (h + h / 4), kWidth - 1, kHeight - 1}), EdgesOf(status));
	QE_Rect toolbar = fDocView->Toolbar()->Frame();
	EXPECT_EQ(Edges({0, status.top - WidgetLineHeight() - 4, kWidth - 1, status.top - 1}),
		EdgesOf(toolbar));
	EXPECT_FALSE(fDocView->Toolbar()->EdgeAtBottom());
	EXPECT_EQ(13, fDocView->Toolbar()->FollowFlags());

	// The area takes all rows left between the two strips, with no gap on either side.
	EXPECT_EQ(Edges({0, options.bottom + 1, kWidth - 1, toolbar.top - 1}), EdgesOf(Area()));
	EXPECT_TRUE(fDocView->TabNavigation());
}

// Places are worked out from the right edge leftwards, each control from the one to its right, so
// a change in one width moves all those before it. The transport buttons alone count from the
// left.
TEST_F(DocViewTest, ToolbarControlsSitAtTheirPlacesAndTheRightOnesFollowTheEdge)
{
	int w = fDocView->Toolbar()->Frame().Width();
	int h = fDocView->Toolbar()->Frame().Height();
	QE_Rect quality = fDocView->QualityButton()->Frame();
	// Leaves one free column at the edge: with w = 1000 and a button 120 wide it covers 879 to
	// 998.
	EXPECT_EQ(w - 1 - quality.Width(), quality.left);
	EXPECT_EQ(3, quality.top);
	EXPECT_STREQ("Display Quality", fDocView->QualityButton()->Label());

	QE_Rect grid = fDocView->LayoutGrid()->Frame();
	EXPECT_EQ(68, grid.Width());
	EXPECT_EQ(15, grid.Height());
	EXPECT_EQ(quality.left - 68 - 17, grid.left);
	EXPECT_EQ(h / 2 - 7, grid.top);
	for (int i = 0; i < 4; i++)
		EXPECT_EQ(3001 + i, fDocView->LayoutGrid()->CellMessage(i));

	QE_Rect box = fDocView->GridBox()->Frame();
	QE_Rect icon = fDocView->GridIcon()->Frame();
	QE_Rect field = fDocView->GridSizeField()->Frame();
	// Box, icon and field form one group, with 4 free columns before the field, and the group ends
	// 17 columns before the layout grid.
	EXPECT_EQ(grid.left - (box.Width() + icon.Width() + field.Width() + 4) - 17, box.left);
	EXPECT_EQ(3, box.top);
	EXPECT_EQ(Edges({box.right + 1, h / 2 - 6, box.right + 20, h / 2 + 8}), EdgesOf(icon));
	EXPECT_EQ(icon.right + 5, field.left);
	EXPECT_EQ(3, field.top);
	EXPECT_STREQ("20", fDocView->GridSizeField()->Value());	// the grid size option

	QE_Rect layer = fDocView->LayerButton()->Frame();
	EXPECT_EQ(box.left - layer.Width() - 16, layer.left);
	EXPECT_STREQ("Current Layer", fDocView->LayerButton()->Label());

	// Each button is 24 wide with one free column after it, so they start at 1, 26, 51, 76, 101
	// and 126.
	int x = 1;
	for (int i = 0; i < 6; i++) {
		QE_Rect button = fDocView->TransportButton(i)->Frame();
		EXPECT_EQ(Edges({x, h / 2 - 8, x + 23, h / 2 + 9}), EdgesOf(button)) << i;
		EXPECT_EQ(1100 + i, fDocView->TransportButton(i)->Message());
		x = button.right + 2;
	}
	EXPECT_EQ(nullptr, fDocView->TransportButton(6));

	// Widening by 100 must move the right-hand controls by exactly 100 and leave the first
	// transport button where it is.
	Resize(kWidth + 100, kHeight);
	EXPECT_EQ(quality.left + 100, fDocView->QualityButton()->Frame().left);
	EXPECT_EQ(grid.left + 100, fDocView->LayoutGrid()->Frame().left);
	EXPECT_EQ(layer.left + 100, fDocView->LayerButton()->Frame().left);
	EXPECT_EQ(1, fDocView->TransportButton(0)->Frame().left);
}

// The bevel of each strip lies along the edge that meets the editing area.
TEST_F(DocViewTest, StripsHaveTheirBevelOnTheEdgeFacingTheViews)
{
	const int x = 200;	// clear of every control
	QE_Rect options = fDocView->ToolOptionsBar()->Frame();
	// The two strips mirror each other: the outline and shadow are the last two rows of the upper
	// one and the first two of the lower one.
	EXPECT_EQ(Packed(BoxGradient1), Pixel(x, options.top));
	EXPECT_EQ(Packed(WidgetShadow), Pixel(x, options.bottom - 1));
	EXPECT_EQ(Packed(WidgetOutline), Pixel(x, options.bottom));
	QE_Rect toolbar = fDocView->Toolbar()->Frame();
	EXPECT_EQ(Packed(WidgetOutline), Pixel(x, toolbar.top));
	EXPECT_EQ(Packed(WidgetShadow), Pixel(x, toolbar.top + 1));
	EXPECT_EQ(Packed(BoxGradient2), Pixel(x, toolbar.bottom));
	// Without a document the editing area is plain grey.
	EXPECT_EQ(0xFF777777u, Pixel(x, Area().top + 30));
}

// Without a document the document controls and the transport are disabled;
// a document enables them, closing it disables them again.
TEST_F(DocViewTest, DocumentControlsFollowTheDocument)
{
	// Eight states: the four controls and then the four cells of the layout grid.
	auto controls = [this] {
		std::vector<bool> states = {fDocView->QualityButton()->IsEnabled(),
			fDocView->GridBox()->IsEnabled(), fDocView->GridSizeField()->IsEnabled(),
			fDocView->LayerButton()->IsEnabled()};
		for (int i = 0; i < 4; i++)
			states.push_back(fDocView->LayoutGrid()->IsCellEnabled(i));
		return states;
	};
	auto transport = [this] {
		std::vector<bool> states;
		for (int i = 0; i < 6; i++)
			states.push_back(fDocView->TransportButton(i)->IsEnabled());
		return states;
	};
	EXPECT_EQ(std::vector<bool>(8, false), controls());
	EXPECT_EQ(std::vector<bool>(6, false), transport());
	EXPECT_EQ(nullptr, fDocView->Document());
	EXPECT_EQ(0, fDocView->ViewLayout());

	// An end frame after frame 0 gives playback somewhere to go; the forward buttons checked below
	// are enabled for that.
	fDoc.SetEndFrame(24);
	ShowDocument(4);
	EXPECT_EQ(std::vector<bool>(8, true), controls());
	// At frame 0, stopped: Play, Step Forward and Jump To End.
	EXPECT_EQ(std::vector<bool>({false, false, false, true, true, true}), transport());
	EXPECT_EQ(24, fDocView->EndFrame());

	// A tool puts its description in the status bar, so the empty text below shows that closing
	// cleared it.
	fDocView->SetTool(FakeToolHost::Script(fHost.AddTool("pen")));
	fDocView->ClearDocument();
	EXPECT_EQ(std::vector<bool>(8, false), controls());
	EXPECT_EQ(std::vector<bool>(6, false), transport());
	EXPECT_EQ(nullptr, fDocView->CurrentView());
	EXPECT_EQ(nullptr, fDocView->EditingView(0));
	EXPECT_EQ(1, fDocView->EndFrame());
	EXPECT_STREQ("", fDocView->StatusBar()->LeftText().CStr());
	EXPECT_EQ(4, fDocView->ViewLayout());	// kept, but nothing uses it

	// A new document starts in the single view with the first cell checked.
	fDocView->SetDocument(&fDoc);
	EXPECT_EQ(1, fDocView->ViewLayout());
	EXPECT_TRUE(fDocView->LayoutGrid()->IsCellChecked(0));
	EXPECT_FALSE(fDocView->LayoutGrid()->IsCellChecked(3));
}

// --- Layouts ---

struct LayoutCase {
	const char* name;
	int layout;
	int count;
	// One entry for each view; the places left over are zero and are not compared.
	int follow[4];
};

class Layouts : public DocViewTest, public ::testing::WithParamInterface<LayoutCase> {};

// Goes through all four slots in each layout: those in use must have the right frame and document,
// and the rest must be null.
TEST_P(Layouts, ViewsFillTheAreaWithFivePixelGaps)
{
	const LayoutCase& c = GetParam();
	ShowDocument(c.layout);
	QE_Rect a = Area();
	// With an area from row 50 to 449, 400 high, this is 50 + 200 - 2 = 248. The lower view starts
	// at my + 6 = 254, which leaves the five rows 249 to 253 as the gap.
	int my = a.top + a.Height() / 2 - 2;	// the first row's last line
	std::vector<Edges> expected;
	switch (c.layout) {
		case 1:
			expected = {EdgesOf(a)};
			break;
		case 2:	// columns 0 to 498 and 504 to 999: the gap is 499 to 503
			expected = {{0, a.top, 498, a.bottom}, {504, a.top, 999, a.bottom}};
			break;
		case 3:
			expected = {{0, a.top, 999, my}, {0, my + 6, 999, a.bottom}};
			break;
		default:
			expected = {{0, a.top, 498, my}, {504, a.top, 999, my}, {0, my + 6, 498, a.bottom},
				{504, my + 6, 999, a.bottom}};
			break;
	}
	EXPECT_EQ(c.layout, fDocView->ViewLayout());
	for (int slot = 0; slot < 4; slot++) {
		VanuView* view = fDocView->EditingView(slot);
		if (slot >= c.count) {
			EXPECT_EQ(nullptr, view) << slot;
			continue;
		}
		ASSERT_NE(nullptr, view) << slot;
		EXPECT_EQ(expected[size_t(slot)], EdgesOf(view->Frame())) << slot;
		EXPECT_EQ(c.follow[slot], view->FollowFlags()) << slot;
		EXPECT_EQ(&fDoc, view->Document());
	}
	EXPECT_EQ(fDocView->EditingView(0), fDocView->CurrentView());
	EXPECT_TRUE(fDocView->CurrentView()->IsFocused());
}

INSTANTIATE_TEST_SUITE_P(Cases, Layouts, ::testing::Values(
	LayoutCase{"Single", 1, 1, {15}},
	LayoutCase{"SideBySide", 2, 2, {11, 15}},
	LayoutCase{"OverUnder", 3, 2, {7, 15}},
	LayoutCase{"FourWay", 4, 4, {3, 7, 11, 15}}),
	[](const auto& info) { return std::string(info.param.name); });

TEST_F(DocViewTest, ANewLayoutGivesEveryViewTheToolAndTheFirstViewTheFocus)
{
	ShowDocument(2);
	FakeTool& pen = fHost.AddTool("pen");
	fDocView->SetTool(FakeToolHost::Script(pen));
	// Makes the second view current first, so that the return to the first view below is caused by
	// the new layout.
	Press(700, Area().top + 20);	// into the right view
	Release(700, Area().top + 20);
	EXPECT_EQ(fDocView->EditingView(1), fDocView->CurrentView());
	fDocView->HandleMessage(QE_Message(3004));
	for (int slot = 0; slot < 4; slot++)
		EXPECT_EQ(FakeToolHost::Script(pen), fDocView->EditingView(slot)->Tool()) << slot;
	EXPECT_EQ(fDocView->EditingView(0), fDocView->CurrentView());
	EXPECT_EQ(fDocView->EditingView(0), fDocView->FocusView());
}

// --- The 64-pixel rule on resizing ---

struct ResizeCase {
	const char* name;
	int layout;
	int width, height;		// the new client size
	// The divider is named by its middle column: the views beside it end 3 before and start 3
	// after, which leaves five columns free.
	int dividerX;			// -1: the views keep their columns
	int dividerY;			// relative to the area's bottom; 0: keep
};

class ResizeRule : public DocViewTest, public ::testing::WithParamInterface<ResizeCase> {};

// Resizing keeps the divider until the right or bottom view has less than 64 left. At width 568
// the right view covers 504 to 567, exactly 64, and nothing moves; at 544 it would have 40, so the
// divider moves.
TEST_P(ResizeRule, ASqueezedRightOrBottomViewMovesItsDivider)
{
	const ResizeCase& c = GetParam();
	ShowDocument(c.layout);
	QE_Rect before = Area();
	// Taken before resizing, because a divider that is not squeezed stays on its old rows and is
	// not centred again.
	int my = before.top + before.Height() / 2 - 2;
	Resize(c.width, c.height);
	QE_Rect a = Area();
	ASSERT_EQ(c.width - 1, a.right);

	// Expected columns and rows of the first and second view of each axis.
	int leftRight = 498, rightLeft = 504;
	// For a divider at 479 in a window 544 wide, the left view ends at 476 and the right one
	// covers 482 to 543, which is 62 columns.
	if (c.dividerX >= 0) {
		leftRight = c.dividerX - 3;
		rightLeft = c.dividerX + 3;
	}
	int upperBottom = my, lowerTop = my + 6;
	if (c.dividerY != 0) {
		// dividerY counts up from the new bottom edge, so 64 puts the divider at a.bottom - 64 and
		// leaves the lower view 62 rows.
		int y = a.bottom - c.dividerY;
		upperBottom = y - 3;
		lowerTop = y + 3;
	}
	switch (c.layout) {
		case 2:
			EXPECT_EQ(Edges({0, a.top, leftRight, a.bottom}), View(0));
			EXPECT_EQ(Edges({rightLeft, a.top, a.right, a.bottom}), View(1));
			break;
		case 3:
			EXPECT_EQ(Edges({0, a.top, a.right, upperBottom}), View(0));
			EXPECT_EQ(Edges({0, lowerTop, a.right, a.bottom}), View(1));
			break;
		default:
			EXPECT_EQ(Edges({0, a.top, leftRight, upperBottom}), View(0));
			EXPECT_EQ(Edges({rightLeft, a.top, a.right, upperBottom}), View(1));
			EXPECT_EQ(Edges({0, lowerTop, leftRight, a.bottom}), View(2));
			EXPECT_EQ(Edges({rightLeft, lowerTop, a.right, a.bottom}), View(3));
			break;
	}
}

// Narrowing by 456 pixels leaves the right view 40 wide: the divider goes to
// A.right - 64 = 479 and the right view is 62 wide. At 100 pixels A.right -
// 64 is 35, below A.left + 64, so the divider stays at 64.
INSTANTIATE_TEST_SUITE_P(Cases, ResizeRule, ::testing::Values(
	ResizeCase{"WiderKeepsTheDivider", 2, 1200, kHeight, -1, 0},
	ResizeCase{"SideBySideAt40", 2, 544, kHeight, 479, 0},
	ResizeCase{"SideBySideNarrow", 2, 100, kHeight, 64, 0},
	ResizeCase{"SideBySideAt64", 2, 568, kHeight, -1, 0},
	ResizeCase{"OverUnderLower", 3, kWidth, 330, -1, 64},
	ResizeCase{"FourWayBoth", 4, 544, 330, 479, 64}),
	[](const auto& info) { return std::string(info.param.name); });

TEST_F(DocViewTest, SideBySideSqueezedToFortyGivesTheRightViewSixtyTwo)
{
	ShowDocument(2);
	Resize(544, kHeight);
	EXPECT_EQ(62, fDocView->EditingView(1)->Frame().Width());
	// Counts the free columns between the views; both edges belong to the views, hence the - 1.
	EXPECT_EQ(5, fDocView->EditingView(1)->Frame().left - fDocView->EditingView(0)->Frame().right - 1);
}

// --- Divider dragging ---

struct DragCase {
	const char* name;
	int layout;
	int pressX;
	int pressDy;	// from the area's top; -1: the gap row of the layout
	int toX;
	int toDy;		// from the area's top; 10000 for far below
	// 1 drags the divider between columns, 2 the one between rows, and 3 both at once.
	int axes;		// 0: no drag starts
	int leftWidth;	// of slot 0 afterwards
	int upperRows;	// of slot 0 afterwards; 0: unchanged
};

class DividerDrag : public DocViewTest, public ::testing::WithParamInterface<DragCase> {};

// A drag starts only from a press inside the gap: 499 and 503 work, while 498 and 504 belong to
// the views. The divider then goes to the pointer's column and does not keep the offset of the
// press: pressed at 503 and moved to 300, the left view ends at 297 and is 298 wide.
TEST_P(DividerDrag, StartsStrictlyBetweenViewsAndStopsSixtyFourFromTheEdges)
{
	const DragCase& c = GetParam();
	ShowDocument(c.layout);
	QE_Rect a = Area();
	int my = a.top + a.Height() / 2 - 2;
	// my + 3 is the middle of the five gap rows, which in the four-way layout is also the crossing
	// when the column fits.
	int pressY = c.pressDy < 0 ? my + 3 : a.top + c.pressDy;
	int upperBefore = fDocView->EditingView(0)->Frame().Height();
	Press(c.pressX, pressY);
	EXPECT_EQ(c.axes != 0, fDocView->IsDraggingDivider());
	EXPECT_EQ(c.axes, fDocView->IsDraggingDivider() ? fDocView->DragAxes() : 0);
	Move(c.toX, std::min(a.top + c.toDy, kHeight - 1));
	// The release is on another row than the move. Where rows matter both lie within the first 64,
	// so the divider stays at its limit and the upper view keeps 62 rows.
	Release(c.toX, a.top + 10);
	EXPECT_FALSE(fDocView->IsDraggingDivider());
	// At the limits the divider stands 64 from the edge: at column 64 the left view covers 0 to
	// 61, 62 wide, and at 999 - 64 = 935 it ends at 932, 933 wide.
	EXPECT_EQ(c.leftWidth, fDocView->EditingView(0)->Frame().Width());
	EXPECT_EQ(c.upperRows == 0 ? upperBefore : c.upperRows,
		fDocView->EditingView(0)->Frame().Height());
	if (c.layout == 2 && c.axes != 0) {
		QE_Rect right = fDocView->EditingView(1)->Frame();
		EXPECT_EQ(5, right.left - fDocView->EditingView(0)->Frame().right - 1);
		EXPECT_EQ(a.right, right.right);
	}
}

// The left view of a 1000-pixel area ends at 498 and the right view starts
// at 504; over-under the upper view ends at my.
INSTANTIATE_TEST_SUITE_P(Cases, DividerDrag, ::testing::Values(
	DragCase{"ToTheLeftEdge", 2, 501, 40, 0, 40, 1, 62, 0},
	DragCase{"ToTheRightEdge", 2, 499, 40, 999, 40, 1, 999 - 64 - 2, 0},
	DragCase{"ToTheMiddle", 2, 503, 40, 300, 40, 1, 298, 0},
	DragCase{"OnTheLeftViewsEdgeColumn", 2, 498, 40, 0, 40, 0, 499, 0},
	DragCase{"OnTheRightViewsEdgeColumn", 2, 504, 40, 0, 40, 0, 499, 0},
	DragCase{"OverUnderToTheTop", 3, 300, -1, 300, 0, 2, 1000, 62},
	DragCase{"FourWayVerticalOnly", 4, 501, 20, 200, 20, 1, 198, 0},
	DragCase{"FourWayCrossingDragsBoth", 4, 501, -1, 0, 20, 3, 62, 62}),
	[](const auto& info) { return std::string(info.param.name); });

// Drags the crossing to the bottom left corner, where both axes meet their limit at once: the
// column stops at 64 and the row at 64 above the area's bottom.
TEST_F(DocViewTest, FourWayCrossingDragReachesTheBottomLimit)
{
	ShowDocument(4);
	QE_Rect a = Area();
	int my = a.top + a.Height() / 2 - 2;
	Press(501, my + 3);
	EXPECT_EQ(3, fDocView->DragAxes());
	Move(0, kHeight - 1);
	Release(0, kHeight - 1);
	int y = a.bottom - 64;
	EXPECT_EQ(Edges({0, a.top, 64 - 3, y - 3}), View(0));
	EXPECT_EQ(Edges({64 + 3, a.top, 999, y - 3}), View(1));
	EXPECT_EQ(Edges({0, y + 3, 64 - 3, a.bottom}), View(2));
	EXPECT_EQ(Edges({64 + 3, y + 3, 999, a.bottom}), View(3));
}

TEST_F(DocViewTest, AClickInAnotherViewMakesItCurrent)
{
	ShowDocument(4);
	QE_Rect a = Area();
	// Gives the last view flags of its own, so that the 22 read from the document view at the end
	// shows that it answers for the current view.
	fDocView->EditingView(3)->SetQualityFlags(22);
	Press(800, a.bottom - 10);
	Release(800, a.bottom - 10);
	EXPECT_EQ(fDocView->EditingView(3), fDocView->CurrentView());
	EXPECT_TRUE(fDocView->EditingView(3)->IsFocused());
	EXPECT_EQ(22, fDocView->QualityFlags());
}

struct CursorCase {
	const char* name;
	int layout;
	int x;
	int dy;		// from the area's top; -1: the gap row
	int cursor;	// TOOL_CURSOR_*; -1: left alone
};

class DividerCursor : public DocViewTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(DividerCursor, DoubleArrowsOverTheGaps)
{
	const CursorCase& c = GetParam();
	ShowDocument(c.layout);
	QE_Rect a = Area();
	int my = a.top + a.Height() / 2 - 2;
	// Starts from no cursor, so null afterwards means the move did not set one.
	fWindow->SetCursor(nullptr);
	Move(c.x, c.dy < 0 ? my + 3 : a.top + c.dy);
	QE_Cursor* expected = c.cursor >= 0 ? fApp->ToolCursor(c.cursor) : nullptr;
	EXPECT_EQ(expected, fWindow->Cursor());
}

INSTANTIATE_TEST_SUITE_P(Cases, DividerCursor, ::testing::Values(
	CursorCase{"VerticalGap", 2, 501, 30, TOOL_CURSOR_SPLIT_H},
	CursorCase{"EdgeColumn", 2, 504, 30, -1},
	CursorCase{"HorizontalGap", 3, 300, -1, TOOL_CURSOR_SPLIT_V},
	CursorCase{"Crossing", 4, 501, -1, TOOL_CURSOR_MOVE},
	CursorCase{"FourWayVertical", 4, 501, 30, TOOL_CURSOR_SPLIT_H},
	CursorCase{"SingleView", 1, 501, 30, -1}),
	[](const auto& info) { return std::string(info.param.name); });

// The press lands in the left view and the pointer then crosses the gap with the button held, so
// the gap's double arrow must not replace the cursor in use.
TEST_F(DocViewTest, NoCursorChangeWhileAButtonIsHeld)
{
	ShowDocument(2);
	QE_Rect a = Area();
	Press(300, a.top + 30);
	fWindow->SetCursor(nullptr);
	Move(501, a.top + 30);
	EXPECT_EQ(nullptr, fWindow->Cursor());
	Release(501, a.top + 30);
}

TEST_F(DocViewTest, AfterClosingAFourWayDocumentResizingAndMovingChangeNothing)
{
	ShowDocument(4);
	fDocView->ClearDocument();
	// Counted after closing, to show below that neither the resize nor the mouse brings a view
	// back.
	int views = fDocView->CountViews();
	Resize(544, 330);
	QE_Rect a2 = Area();
	// The middle of the resized area, where a centred divider crossing would be if the old layout
	// were still in use.
	int x = a2.left + a2.Width() / 2;
	int y = a2.top + a2.Height() / 2;
	fWindow->SetCursor(nullptr);
	fWindow->fReceived.clear();
	Move(x, y);
	Press(x, y);
	Move(x - 100, y);
	Release(x - 100, y);
	EXPECT_FALSE(fDocView->IsDraggingDivider());
	EXPECT_EQ(nullptr, fWindow->Cursor());
	EXPECT_EQ(views, fDocView->CountViews());
	EXPECT_EQ(nullptr, fDocView->EditingView(0));
	EXPECT_TRUE(fWindow->fReceived.empty());
	// The editing area is the grey of no document.
	EXPECT_EQ(0xFF777777u, Pixel(272, Area().top + 40));
}

// --- Drawing ---

struct BevelCase {
	const char* name;
	int layout;
	bool across;	// the gap runs across rows (over-under)
};

class DividerBevel : public DocViewTest, public ::testing::WithParamInterface<BevelCase> {};

// Reads the five gap pixels from the left or top view towards the other. They run 499 to 503
// across columns, or my + 1 to my + 5 across rows, taken at a spot away from any crossing.
TEST_P(DividerBevel, OutlineHighlightFillShadowOutline)
{
	const BevelCase& c = GetParam();
	ShowDocument(c.layout);
	QE_Rect a = Area();
	int my = a.top + a.Height() / 2 - 2;
	const uint32_t expected[5] = {Packed(WidgetOutline), Packed(WidgetHighlight),
		Packed(WidgetFill), Packed(WidgetShadow), Packed(WidgetOutline)};
	for (int i = 0; i < 5; i++) {
		uint32_t pixel = c.across ? Pixel(300, my + 1 + i) : Pixel(499 + i, a.top + 40);
		EXPECT_EQ(expected[i], pixel) << i;
	}
}

INSTANTIATE_TEST_SUITE_P(Cases, DividerBevel, ::testing::Values(
	BevelCase{"SideBySide", 2, false},
	BevelCase{"OverUnder", 3, true},
	BevelCase{"FourWayColumn", 4, false},
	BevelCase{"FourWayRow", 4, true}),
	[](const auto& info) { return std::string(info.param.name); });

// Four-way, around the bottom-right view: outline one pixel out, shadow on
// its ring; the top-right view has its shadow on the left and its highlight
// below, the bottom-left view its shadow on top and its highlight right.
TEST_F(DocViewTest, FourWayRingsAreLitFromTheTopLeft)
{
	// Each view has two rings: the outline one pixel out and the light or shadow two pixels out.
	// So column 500 belongs to the view ending at 498 and column 502 to the one starting at 504;
	// rows my + 2 and my + 4 divide in the same way.
	ShowDocument(4);
	QE_Rect a = Area();
	int my = a.top + a.Height() / 2 - 2;
	QE_Rect br = fDocView->EditingView(3)->Frame();
	EXPECT_EQ(Packed(WidgetOutline), Pixel(br.left - 1, br.top + 20));
	EXPECT_EQ(Packed(WidgetShadow), Pixel(br.left - 2, br.top + 20));
	EXPECT_EQ(Packed(WidgetShadow), Pixel(br.left + 20, br.top - 2));
	EXPECT_EQ(Packed(WidgetShadow), Pixel(502, a.top + 20));	// top-right, left side
	EXPECT_EQ(Packed(WidgetHighlight), Pixel(800, my + 2));		// top-right, bottom side
	EXPECT_EQ(Packed(WidgetHighlight), Pixel(500, my + 40));	// bottom-left, right side
	EXPECT_EQ(Packed(WidgetShadow), Pixel(100, my + 4));		// bottom-left, top side
	EXPECT_EQ(Packed(WidgetHighlight), Pixel(100, my + 2));		// top-left, bottom side
}

// --- Tools ---

struct ToolCase {
	const char* name;
	int iconSide;
};

class ToolOptions : public DocViewTest, public ::testing::WithParamInterface<ToolCase> {};

// The bar holds the icon, if there is one, and then the tool's widgets, so the layout is the last
// child in both cases. Two views are open, yet the tool is asked for its widgets once, with the
// current view.
TEST_P(ToolOptions, IconThenWidgetsCentredOnTheBar)
{
	const ToolCase& c = GetParam();
	ShowDocument(2);
	FakeTool& pen = fHost.AddTool("pen", true, false, c.iconSide);
	fDocView->SetTool(FakeToolHost::Script(pen));
	ToolbarDivider* bar = fDocView->ToolOptionsBar();
	int barHeight = bar->Frame().Height();
	ASSERT_EQ(c.iconSide > 0 ? 2 : 1, bar->CountChildren());
	int x = 8;
	if (c.iconSide > 0) {
		QE_View* image = bar->ChildAt(0);
		// The same margin is used for left and top. Each half is rounded down by itself: a bar 32
		// high and an icon of 13 give 16 - 6 = 10, so the icon covers 10 to 22.
		int g = barHeight / 2 - c.iconSide / 2;
		EXPECT_EQ(Edges({g, g, g + c.iconSide - 1, g + c.iconSide - 1}),
			EdgesOf(image->Frame()));
		EXPECT_STREQ("Label pen", static_cast<QE_ImageWidget*>(image)->ToolTipText());
		// The widgets start 8 columns after the icon's last one; without an icon they start at
		// column 8.
		x = g + c.iconSide - 1 + 8;
	}
	QE_View* layout = bar->ChildAt(bar->CountChildren() - 1);
	EXPECT_EQ(40, layout->Frame().Width());
	// 10 high: half the bar less half its height and one, halves away from zero.
	int y = int(std::lround(barHeight * 0.5 - 5.0 - 1.0));
	// For a bar 31 high y is 15.5 - 5 - 1 = 9.5, which becomes 10; plain integer division would
	// give 9.
	EXPECT_EQ(Edges({x, y, x + 39, y + 9}), EdgesOf(layout->Frame()));
	EXPECT_EQ(std::vector<std::string>({"layout pen", "update pen"}), fHost.fCalls);
	EXPECT_EQ(fDocView->CurrentView(), fHost.fLayoutView);
	EXPECT_STREQ("Describes pen", fDocView->StatusBar()->LeftText().CStr());
	EXPECT_EQ(FakeToolHost::Script(pen), fDocView->CurrentTool());
	EXPECT_EQ(FakeToolHost::Script(pen), fDocView->EditingView(1)->Tool());
	// Filling the bar with widgets must not take the keyboard from the view.
	EXPECT_TRUE(fDocView->CurrentView()->IsFocused());
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolOptions, ::testing::Values(
	ToolCase{"WithoutIcon", 0}, ToolCase{"WithIcon", 16}, ToolCase{"WithOddIcon", 13}),
	[](const auto& info) { return std::string(info.param.name); });

TEST_F(DocViewTest, ANullToolEmptiesTheBarAndTheDescription)
{
	ShowDocument(1);
	// A tool with an icon, so that both the picture and the widgets have to be gone afterwards.
	fDocView->SetTool(FakeToolHost::Script(fHost.AddTool("pen", true, false, 16)));
	fDocView->SetTool(nullptr);
	EXPECT_EQ(0, fDocView->ToolOptionsBar()->CountChildren());
	EXPECT_STREQ("", fDocView->StatusBar()->LeftText().CStr());
	EXPECT_EQ(nullptr, fDocView->EditingView(0)->Tool());
}

TEST_F(DocViewTest, OptionWidgetMessagesGoToTheCurrentTool)
{
	ShowDocument(2);
	fDocView->SetTool(FakeToolHost::Script(fHost.AddTool("pen")));
	fHost.fCalls.clear();
	fWindow->fReceived.clear();
	// Without an icon, child 0 is the tool's layout, so this acts as a message from one of its
	// widgets. The tool gets the number unchanged, and the window hears 1001 and not the widget's
	// own message.
	fDocView->ToolOptionsBar()->ChildAt(0)->Dispatch(-9990);
	EXPECT_EQ(std::vector<std::string>({"message pen -9990"}), fHost.fCalls);
	EXPECT_EQ(fDocView->CurrentView(), fHost.fLayoutView);
	EXPECT_EQ(std::vector<int>({1001}), fWindow->fReceived);
}

struct SelectCase {
	const char* name;
	const char* wanted;
	bool toolsWindowOpen;
	int chosen;					// index of the tool that becomes current; -1: none
	std::vector<int> toTools;	// messages the Tools window gets
	std::vector<std::string> calls;
};

class SelectTool : public DocViewTest, public ::testing::WithParamInterface<SelectCase> {};

// The first tool whose name matches exactly decides, whatever comes after it. With the Tools
// window open the choice is sent there as 3500 plus the tool's index, and the document view's own
// tool is left alone; a button tool is run at once either way.
TEST_P(SelectTool, FirstOfTheNameWhenEnabled)
{
	const SelectCase& c = GetParam();
	// The numbers are the indexes used by the cases, so tools must be added in this order.
	fHost.AddTool("select");					// 0
	fHost.AddTool("fill", false);				// 1, disabled
	fHost.AddTool("fill");						// 2, never reached
	fHost.AddTool("flip", true, true);			// 3, a button tool
	fHost.AddTool("Select");					// 4
	ShowDocument(1);
	fPanels.fToolsOpen = c.toolsWindowOpen;
	fHost.fCalls.clear();
	fDocView->SelectToolByName(c.wanted);
	ToolScript* expected = c.chosen >= 0 ? fHost.ToolAt(c.chosen) : nullptr;
	EXPECT_EQ(expected, fDocView->CurrentTool());
	EXPECT_EQ(c.toTools, fPanels.fTools.fReceived);
	std::vector<std::string> runs;
	// Choosing a tool also notes layout and update calls; just the runs matter here.
	for (const std::string& call : fHost.fCalls) {
		if (call.rfind("run ", 0) == 0)
			runs.push_back(call);
	}
	EXPECT_EQ(c.calls, runs);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectTool, ::testing::Values(
	SelectCase{"Direct", "select", false, 0, {}, {}},
	SelectCase{"CaseSensitive", "Select", false, 4, {}, {}},
	SelectCase{"ThroughTheToolsWindow", "select", true, -1, {3500}, {}},
	SelectCase{"DisabledStopsTheSearch", "fill", false, -1, {}, {}},
	SelectCase{"ButtonToolRuns", "flip", true, -1, {}, {"run flip"}},
	SelectCase{"Unknown", "lasso", false, -1, {}, {}}),
	[](const auto& info) { return std::string(info.param.name); });

// --- Quality flags ---

struct QualityCase {
	const char* name;
	int layout;		// 0: no document
	// The document view itself must report 22 in every case, with or without a document.
	int viewFlags;	// the current view's flags afterwards; -1: no view
	int preference;	// afterwards; 94 is the default
};

class QualityFlagsCase : public DocViewTest,
	public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityFlagsCase, OneViewSetsThePreferenceTooMoreViewsOnlyTheCurrent)
{
	const QualityCase& c = GetParam();
	// Set before the document is shown, so the views start at 94 and an untouched second view can
	// be recognised by it.
	VanuPreferences().fQualityFlags = 94;
	if (c.layout > 0)
		ShowDocument(c.layout);
	fDocView->SetQualityFlags(22);
	if (c.viewFlags >= 0) {
		EXPECT_EQ(c.viewFlags, fDocView->CurrentView()->QualityFlags());
		if (fDocView->EditingView(1) != nullptr) {
			EXPECT_EQ(94, fDocView->EditingView(1)->QualityFlags());
		}
	}
	EXPECT_EQ(c.preference, VanuPreferences().fQualityFlags);
	EXPECT_EQ(22, fDocView->QualityFlags());
}

INSTANTIATE_TEST_SUITE_P(Cases, QualityFlagsCase, ::testing::Values(
	QualityCase{"NoDocument", 0, -1, 22},
	QualityCase{"OneView", 1, 22, 22},
	QualityCase{"TwoViews", 2, 22, 94},
	QualityCase{"FourViews", 4, 22, 94}),
	[](const auto& info) { return std::string(info.param.name); });

// --- Messages ---

TEST_F(DocViewTest, RefreshReachesTheTimelineActionsAndStyleWindowsOnlyWithADocument)
{
	fDocView->RefreshAll();
	EXPECT_TRUE(fPanels.fTimeline.fReceived.empty());
	EXPECT_TRUE(fPanels.fActions.fReceived.empty());
	fDocView->SetDocument(&fDoc);
	// Showing the document may already have sent messages, so the lists are emptied to leave those
	// of the one refresh.
	fPanels.fTimeline.fReceived.clear();
	fPanels.fActions.fReceived.clear();
	fPanels.fStyle.fReceived.clear();
	fDocView->RefreshAll();
	EXPECT_EQ(std::vector<int>({1006}), fPanels.fTimeline.fReceived);
	EXPECT_EQ(std::vector<int>({1006}), fPanels.fActions.fReceived);
	EXPECT_EQ(std::vector<int>({1006}), fPanels.fStyle.fReceived);	// by the 1000
}

// The document view takes the frame change and Stop itself; a message the
// window hands back that the document view passes on reaches the window once.
TEST_F(DocViewTest, MessagesHandedBackByTheWindowAreNotPassedOnAgain)
{
	fDocView->SetDocument(&fDoc);
	fWindow->fReceived.clear();
	fDocView->ClearDocument();
	// Closing a document sends the window nothing, so the 1006 below comes from showing it again.
	EXPECT_TRUE(fWindow->fReceived.empty());
	fDocView->SetDocument(&fDoc);
	EXPECT_EQ(std::vector<int>({1006}), fWindow->fReceived);
	fWindow->fReceived.clear();
	// HostWindow hands 1005 back to the document view. If that passed it on again, the window
	// would note a second 1005.
	fDocView->Dispatch(1005);
	EXPECT_EQ(std::vector<int>({1005}), fWindow->fReceived);
}

// Messages from 3500 up name a tool by index, so 3501 is "flip". It runs only once a document is
// there, and it does not become the current tool; 3500 names an ordinary tool and does nothing
// here.
TEST_F(DocViewTest, ButtonToolMessagesRunTheToolOnlyWithADocument)
{
	fHost.AddTool("pen");
	fHost.AddTool("flip", true, true);
	fDocView->HandleMessage(QE_Message(3501));
	EXPECT_TRUE(fHost.fCalls.empty());
	fDocView->SetDocument(&fDoc);
	fWindow->fReceived.clear();
	fDocView->HandleMessage(QE_Message(3500));	// not a button tool
	fDocView->HandleMessage(QE_Message(3501));
	EXPECT_EQ(std::vector<std::string>({"run flip"}), fHost.fCalls);
	// Both messages come from running "flip"; the earlier 3500 added none.
	EXPECT_EQ(std::vector<int>({1001, 1006}), fWindow->fReceived);
	EXPECT_EQ(nullptr, fDocView->CurrentTool());
}

}	// namespace
}	// namespace vanu_docview_test

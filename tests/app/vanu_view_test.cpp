// tests/app/vanu_view_test.cpp
#include "app/vanu_view.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/onionskins.h"
#include "app/vanu_app_seams.h"
#include "app/vanu_preferences.h"
#include "core/qe_blendtables.h"
#include "core/qe_matrix.h"
#include "core/qe_message.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "render/layerrenderer.h"
#include "tests/support/mesh_text.h"
#include "tests/support/message_log.h"

namespace vanu_view_test {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kWidth = 400;
// The centre of the view is pixel (200, 150). A world unit spans half the height times the zoom,
// so at the fitted zoom of 0.9 it is 150 x 0.9 = 135 pixels, the figure behind most positions in
// these tests.
constexpr int kHeight = 300;
const float kPeaked = 0.001f;	// straight segments between the points

// Records every call the view makes of the current tool.
class FakeToolHost : public VanuToolHost {
public:
	void OnMouseDown(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput& e) override
	{
		fCalls.push_back("down");
		fLast = e;
	}
	void OnMouseMoved(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput& e) override
	{
		fCalls.push_back("moved");
		fLast = e;
	}
	void OnMouseUp(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput& e) override
	{
		fCalls.push_back("up");
		fLast = e;
	}
	// Drawing goes into the same list as the mouse calls. Tests that care about the mouse calls
	// alone filter the "draw" entries out, and others count them.
	void DrawMe(ToolScript*, VanuDoc*, VanuView*) override { fCalls.push_back("draw"); }
	// From here on the answers are neutral and leave no record: no cursor, no texts, no tools to
	// list, and a tool that is always enabled.
	QE_Cursor* ToolCursor(ToolScript*) override { return nullptr; }
	QE_String Description(ToolScript*) override { return QE_String(); }
	QE_String UILabel(ToolScript*) override { return QE_String(); }
	const QE_BitmapInfo* IconPicture(ToolScript*) override { return nullptr; }
	void DoLayout(ToolScript*, VanuDoc*, VanuView*, QE_LayoutView*) override {}
	void UpdateWidgets(ToolScript*, VanuDoc*, VanuView*) override {}
	bool IsEnabled(ToolScript*, VanuDoc*, VanuView*) override { return true; }
	void HandleMessage(ToolScript*, VanuDoc*, VanuView*, int) override {}
	bool IsButtonTool(ToolScript*) override { return false; }
	void Run(ToolScript*, VanuDoc*, VanuView*) override {}
	int CountTools() override { return 0; }
	ToolScript* ToolAt(int) override { return nullptr; }
	QE_String TableName(ToolScript*) override { return QE_String(); }

	std::vector<std::string> fCalls;
	VanuMouseInput fLast;
};

// A layer that notes how it was asked to draw: the mode, the document's frame
// and the quality flags it would draw with, and the process-wide preference.
class ProbeLayer : public VanuLayer {
public:
	// The preference is noted beside the flags in use, so a test can tell flags handed over for
	// one drawing from a change made to the process-wide value.
	struct Call {
		int mode;
		int frame;
		int flags;
		int preference;
	};

	void Draw(VanuDoc* doc, QE_Graphics*, int& mode, VanuLayer*,
		RenderSettings* settings) override
	{
		fCalls.push_back({mode, doc->CurFrame(), int(DisplayQualityFlags(settings)),
			VanuPreferences().fQualityFlags});
	}

	std::vector<Call> fCalls;
};

// An editing view without a window: it hangs under a logging root in fScreen, and its pixels are
// read back from that layer's buffer. Tests may change the preferences, view options, shell
// settings and onion skins freely, because SetUp copies these process-wide values and TearDown
// puts them back.
class EditingView : public ::testing::Test {
protected:
	void SetUp() override
	{
		BuildBlendTables();
		InstallLayerRenderer();
		fSavedPrefs = VanuPreferences();
		fSavedOptions = ViewOptions();
		fSavedShell = ShellPreferences();
		fSavedSkins = OnionSkins();
		// Installed before the view exists, so even its first drawing meets the fake host and not
		// the one that was there before.
		fPreviousHost = SetToolHost(&fHost);
		fLayer = new MeshLayer();
		fDoc.AddLayer(fLayer);
		fDoc.SetCurrentLayer(fLayer);
		fDoc.SetAllow3D(false);
		fRoot = AddLoggedRoot(&fScreen, kWidth, kHeight);
		// The rectangle's right and bottom edges are inclusive, hence the minus one: columns 0 to
		// 399 make a width of 400.
		fView = new VanuView(QE_Rect(0, 0, kWidth - 1, kHeight - 1), &fDoc,
			FOLLOW_LEFT | FOLLOW_TOP, true);
		fRoot->AddChild(fView);
		fView->Draw();	// the first drawing fits the 320 x 240 frame: zoom 0.9
	}

	void TearDown() override
	{
		// fHost dies with the fixture, so the process must not be left pointing at it.
		SetToolHost(fPreviousHost);
		VanuPreferences() = fSavedPrefs;
		ViewOptions() = fSavedOptions;
		ShellPreferences() = fSavedShell;
		OnionSkins() = fSavedSkins;
	}

	// Loads the geometry through the mesh's text reader instead of building points by hand, then
	// sets frame 0 so the layer takes up the new mesh. A text that cannot be read fails the test
	// but returns from this helper alone.
	void ReadMesh(const std::vector<std::pair<float, float>>& points,
		const std::vector<CurveText>& curves, const std::vector<ShapeText>& shapes = {})
	{
		ASSERT_TRUE(ReadMeshText(fLayer->Mesh(), MeshText(points, curves, shapes)));
		fLayer->SetCurFrame(0);
	}

	// A closed square curve of half side h about (cx, cy), straight sides.
	static CurveText Square(int first)
	{
		// Joins four consecutive points, so Square(4) uses points 4, 5, 6 and 7. The corners'
		// places come from the caller's point list, which has to give them in order around the
		// square.
		return CurveText{{first, first + 1, first + 2, first + 3}, true,
			{kPeaked, kPeaked, kPeaked, kPeaked}};
	}

	uint32_t Pixel(int x, int y) { return BufferPixel(&fScreen, x, y); }
	static uint32_t Packed(const rgb_color& c)
	{
		// Alpha goes in the top byte, then red, green and blue: {220, 64, 64, 255} becomes
		// 0xFFDC4040. Buffer pixels can then be compared as single numbers.
		return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
	}

	// One press, a single move straight to the end point and a release there, with the same
	// modifiers throughout.
	void Drag(int button, int modifiers, QE_Point from, QE_Point to)
	{
		fView->MouseDown(from.x, from.y, button, modifiers, fEvent);
		fView->MouseMoved(to.x, to.y, modifiers, fEvent);
		fView->MouseUp(to.x, to.y, button, modifiers, fEvent);
	}

	// Gives the view a tool pointer that is not null. There is no script behind it, which works
	// because the fake host never looks at the pointer.
	ToolScript* Tool() { return reinterpret_cast<ToolScript*>(&fToolToken); }

	VanuPrefs fSavedPrefs;
	VanuOptions fSavedOptions;
	VanuShellPrefs fSavedShell;
	OnionSkinSettings fSavedSkins;
	FakeToolHost fHost;
	VanuToolHost* fPreviousHost = nullptr;
	VanuDoc fDoc;
	MeshLayer* fLayer = nullptr;	// owned by fDoc
	QE_Layer fScreen{FOLLOW_LEFT | FOLLOW_TOP};
	MessageLog* fRoot = nullptr;	// owned by fScreen
	VanuView* fView = nullptr;		// owned by fRoot
	QE_Message fEvent;
	int fToolToken = 0;
};

TEST_F(EditingView, FirstDrawFitsTheFrame)
{
	XGraphics* g = fView->Graphics();
	EXPECT_FLOAT_EQ(0.9f, g->GetZoom());
	EXPECT_FLOAT_EQ(0.0f, g->GetPan().x);
	EXPECT_FLOAT_EQ(0.0f, g->GetPan().y);
}

// The expected effect of a right drag under the given modifiers. The name becomes the suffix of
// the test's name.
struct RightDragCase {
	const char* name;
	int modifiers;
	bool pans, zooms, rotates;
};

class RightDrag : public EditingView, public ::testing::WithParamInterface<RightDragCase> {};

TEST_P(RightDrag, ModifiersChooseTheNavigation)
{
	fView->SetTool(Tool());
	XGraphics* g = fView->Graphics();
	// From right of the centre to above it: a quarter turn about the centre.
	Drag(MOUSE_RIGHT, GetParam().modifiers, QE_Point(300, 150), QE_Point(200, 50));
	EXPECT_EQ(GetParam().pans, g->GetPan().x != 0.0f);
	EXPECT_EQ(GetParam().zooms, g->GetZoom() != 0.9f);
	EXPECT_EQ(GetParam().rotates, std::fabs(g->GetRotation()) > 1e-3f);
	// The host may be asked to draw during the drag, but a down, moved or up in the list would
	// mean that the navigation also reached the tool.
	EXPECT_TRUE(fHost.fCalls.empty() || fHost.fCalls == std::vector<std::string>(
		fHost.fCalls.size(), "draw"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RightDrag, ::testing::Values(
	RightDragCase{"Plain", 0, true, false, false},
	RightDragCase{"Shift", MOD_SHIFT, false, true, false},
	RightDragCase{"Ctrl", MOD_CTRL, false, false, true},
	RightDragCase{"ShiftCtrl", MOD_SHIFT | MOD_CTRL, false, true, false}),
	[](const auto& info) { return std::string(info.param.name); });

TEST_F(EditingView, OtherButtonsGoToTheToolAndTheEndRedrawsTheOtherViews)
{
	fView->SetTool(Tool());
	for (int button : {MOUSE_LEFT, MOUSE_MIDDLE}) {
		fHost.fCalls.clear();
		fRoot->fReceived.clear();
		fEvent.SetFloat("pressure", 0.5f);
		Drag(button, MOD_SHIFT | MOD_ALT, QE_Point(200, 150), QE_Point(230, 150));
		// How often the view redraws is not the question here, so the draws are dropped before the
		// order is compared.
		std::vector<std::string> calls;
		for (const std::string& call : fHost.fCalls)
			if (call != "draw")
				calls.push_back(call);
		EXPECT_EQ((std::vector<std::string>{"down", "moved", "up"}), calls) << button;
		EXPECT_EQ(230, fHost.fLast.pt.x);
		// The start stays at the press point through the whole drag, while pt follows the pointer.
		EXPECT_EQ(200, fHost.fLast.startPt.x);
		EXPECT_NEAR(0.0f, fHost.fLast.startVec.x, 1e-5f);
		// 30 pixels to the right at 135 pixels per world unit is about 0.222.
		EXPECT_NEAR(30.0f / 135.0f, fHost.fLast.vec.x, 1e-4f);
		EXPECT_TRUE(fHost.fLast.shiftKey && fHost.fLast.altKey && !fHost.fLast.ctrlKey);
		EXPECT_FLOAT_EQ(0.5f, fHost.fLast.penPressure);
		// The parent receives these two messages once per drag and in this order. The list is
		// cleared for each button, so both buttons are checked separately.
		EXPECT_EQ((std::vector<int>{1002, 1000}), fRoot->fReceived);
	}
	// A move without a pressed button reaches no script.
	fHost.fCalls.clear();
	fView->MouseMoved(10, 10, 0, fEvent);
	EXPECT_TRUE(fHost.fCalls.empty());
}

TEST_F(EditingView, WithoutAToolTheButtonsOnlyKeepTheirFlags)
{
	Drag(MOUSE_LEFT, 0, QE_Point(200, 150), QE_Point(230, 150));
	// Without a tool the host is not even asked to draw, and the parent hears nothing at the end
	// of the drag.
	EXPECT_TRUE(fHost.fCalls.empty());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(EditingView, WheelNotchesScaleTheZoomAboutTheCentre)
{
	struct Case { float notches; float factor; };
	// Each notch takes a fifth off the factor, 1 - 0.2 x notches: one notch gives 0.8, one the
	// other way 1.2, two together 0.6.
	for (Case c : {Case{1, 0.8f}, Case{-1, 1.2f}, Case{2, 0.6f}}) {
		fView->Graphics()->SetZoom(1.0f);
		fView->MouseWheel(c.notches, 10, 10, 0, fEvent);
		EXPECT_FLOAT_EQ(c.factor, fView->Graphics()->GetZoom()) << c.notches;
		// The pointer is at (10, 10), far from the centre, and yet the pan stays at zero.
		EXPECT_FLOAT_EQ(0.0f, fView->Graphics()->GetPan().x);
	}
	// Forty steps of 0.8 multiply to about 0.0001, far below the limit, so the zoom has to stop at
	// 0.01.
	for (int i = 0; i < 40; i++)
		fView->MouseWheel(1, 0, 0, 0, fEvent);
	EXPECT_FLOAT_EQ(0.01f, fView->Graphics()->GetZoom());
	// 1 - 0.2 x 10 is -1. Without the lower limit the zoom would turn negative and mirror the
	// drawing.
	fView->MouseWheel(10, 0, 0, 0, fEvent);	// a factor below zero
	EXPECT_FLOAT_EQ(0.01f, fView->Graphics()->GetZoom());
}

TEST_F(EditingView, ZoomDragRightZoomsInTwiceAsFastAsLeftZoomsOut)
{
	// To the right each pixel adds 0.0075 to the factor, to the left it takes off 0.00375: 100
	// pixels give 1.75 or 0.625. At -400 the factor would be -0.5, so the limit of 0.01 applies.
	struct Case { int dx; float zoom; };
	for (Case c : {Case{100, 0.9f * 1.75f}, Case{-100, 0.9f * 0.625f}, Case{-400, 0.01f}}) {
		fView->Graphics()->SetZoom(0.9f);
		Drag(MOUSE_RIGHT, MOD_SHIFT, QE_Point(200, 150), QE_Point(200 + c.dx, 150));
		EXPECT_NEAR(c.zoom, fView->Graphics()->GetZoom(), 1e-5f) << c.dx;
	}
}

TEST_F(EditingView, ZoomBoxFillsTheViewHeightWithTheDiagonal)
{
	ShellPreferences().fZoomBox = true;
	// A box from the centre 60 pixels right and 80 down: 100 pixels, which at
	// zoom 0.9 are 100 / 135 world units.
	Drag(MOUSE_RIGHT, MOD_SHIFT, QE_Point(200, 150), QE_Point(260, 230));
	// The view is 2 world units high at zoom 1, so a diagonal of 100 / 135 = 0.741 units fills it
	// at zoom 2.7.
	EXPECT_NEAR(2.0f / (100.0f / 135.0f), fView->Graphics()->GetZoom(), 1e-3f);
	// The pan brings the middle of the box, pixel (230, 190), to the centre. It lies 30 pixels
	// right and 40 down, so x moves left, and y moves up because world y grows upwards.
	EXPECT_NEAR(-30.0f / 135.0f, fView->Graphics()->GetPan().x, 1e-4f);
	EXPECT_NEAR(40.0f / 135.0f, fView->Graphics()->GetPan().y, 1e-4f);
	// A box of no size keeps the zoom.
	Drag(MOUSE_RIGHT, MOD_SHIFT, QE_Point(100, 100), QE_Point(100, 100));
	// A diagonal of zero would otherwise be a division by zero in the zoom.
	EXPECT_NEAR(2.0f / (100.0f / 135.0f), fView->Graphics()->GetZoom(), 1e-3f);
}

TEST_F(EditingView, RotatingWithShiftSnapsAndReleasingShiftContinuesUnrounded)
{
	// Gives the pixel 100 away from the centre at an angle counted counterclockwise from the
	// right. The sine is subtracted because pixel rows grow downwards: at(0) is (300, 150).
	auto at = [](float degrees) {
		float r = degrees * kPi / 180.0f;
		return QE_Point(200 + int(std::lround(100 * std::cos(r))),
			150 - int(std::lround(100 * std::sin(r))));
	};
	fView->MouseDown(at(0).x, at(0).y, MOUSE_RIGHT, MOD_CTRL, fEvent);
	fView->MouseMoved(at(50).x, at(50).y, MOD_CTRL | MOD_SHIFT, fEvent);
	// A turn of 50 degrees is rounded to 45 while Shift is held.
	EXPECT_NEAR(kPi / 4, fView->Graphics()->GetRotation(), 1e-5f);
	fView->MouseMoved(at(60).x, at(60).y, MOD_CTRL, fEvent);
	// The turn is 60 degrees from the press. Had the rounded 45 been kept as the base, the last 10
	// degrees would lead to 55. The tolerance allows for the pointer being rounded to whole
	// pixels.
	EXPECT_NEAR(60 * kPi / 180, fView->Graphics()->GetRotation(), 0.01f);
	fView->MouseUp(at(60).x, at(60).y, MOUSE_RIGHT, MOD_CTRL, fEvent);
}

TEST_F(EditingView, OrbitStopsAtTheTiltLimitAndAltChangesOnlyTheDistance)
{
	fDoc.SetAllow3D(true);
	// The tilt stops just short of straight up or down, where the direction of view would be
	// parallel to the up axis.
	const float limit = kPi / 2 - 0.01f;
	float tilt, turn, distance;
	QE_Vector3 target;
	fView->OrbitDown(QE_Point(200, 150));
	// Starting an orbit switches the outside view on by itself and sets the zoom from 0.9 to 1.
	ASSERT_TRUE(fDoc.IsOutsideViewEnabled());
	EXPECT_FLOAT_EQ(1.0f, fView->Graphics()->GetZoom());
	// 3000 pixels is far more than the tilt range needs, so both directions end at their limit.
	// Dragging down tilts to the negative side.
	fView->OrbitMoved(QE_Point(200, 150 + 3000));
	fDoc.GetOutsideView(tilt, turn, distance, target);
	EXPECT_NEAR(-limit, tilt, 1e-5f);
	fView->OrbitMoved(QE_Point(200, 150 - 3000));
	fDoc.GetOutsideView(tilt, turn, distance, target);
	EXPECT_NEAR(limit, tilt, 1e-5f);
	fView->OrbitUp(QE_Point(200, 150 - 3000));

	float savedTilt = tilt, savedTurn = turn;
	// The orbit calls take no modifiers, so Alt has to reach the view through an ordinary move
	// beforehand.
	fView->MouseMoved(0, 0, MOD_ALT, fEvent);	// no drag: only the modifiers are kept
	fView->OrbitDown(QE_Point(200, 150));
	// The 50 pixels sideways would turn the view in a plain orbit. With Alt the turn and tilt stay
	// as saved, and the distance stops at 0.01.
	fView->OrbitMoved(QE_Point(250, 150 + 30000));
	fDoc.GetOutsideView(tilt, turn, distance, target);
	EXPECT_FLOAT_EQ(0.01f, distance);
	EXPECT_FLOAT_EQ(savedTilt, tilt);
	EXPECT_FLOAT_EQ(savedTurn, turn);
}

TEST_F(EditingView, ResetViewFitsPointsSelectedPointsOrTheFrame)
{
	// With no points the frame is fitted in every mode.
	for (int mode : {0, 1, 2}) {
		// Set away from the fitted value, so a reset that does nothing would be noticed.
		fView->Graphics()->SetZoom(3.0f);
		fView->ResetView(mode);
		EXPECT_FLOAT_EQ(0.9f, fView->Graphics()->GetZoom()) << mode;
	}
	ReadMesh({{-0.5f, -0.25f}, {0.5f, 0.25f}, {0.0f, 0.0f}}, {CurveText{{0, 1, 2}}});
	fView->Graphics()->SetRotation(1.0f);
	fView->ResetView(0);
	EXPECT_FLOAT_EQ(0.0f, fView->Graphics()->GetRotation());
	// sx 0.5, sy 0.25: 0.9 x min(1.3333 / 0.5, 1 / 0.25)
	EXPECT_NEAR(0.9f * (4.0f / 3.0f) / 0.5f, fView->Graphics()->GetZoom(), 1e-4f);
	float all = fView->Graphics()->GetZoom();
	// A single point has no extent to fit, so mode 1 falls back to what mode 0 does and fits all
	// points.
	fLayer->Mesh().PointAt(2)->fSelected = true;	// one selected point: as mode 0
	fView->ResetView(1);
	EXPECT_FLOAT_EQ(all, fView->Graphics()->GetZoom());
	fLayer->Mesh().PointAt(1)->fSelected = true;
	fView->ResetView(1);
	// The selected points are now (0.5, 0.25) and (0, 0). Their middle is (0.25, 0.125), and the
	// pan is its negative.
	EXPECT_NEAR(-0.25f, fView->Graphics()->GetPan().x, 1e-5f);
	EXPECT_NEAR(-0.125f, fView->Graphics()->GetPan().y, 1e-5f);
}

TEST_F(EditingView, PickPointAnswersTheLowestOfOverlappingPoints)
{
	// Points 1 and 2 are 0.005 x 135 = 0.7 pixels apart, so their markers overlap at the centre
	// and the lower index has to win.
	ReadMesh({{0.9f, 0.9f}, {0.0f, 0.0f}, {0.005f, 0.0f}}, {CurveText{{0, 1, 2}}});
	EXPECT_EQ(1, fView->PickPoint(QE_Point(200, 150)));
	EXPECT_EQ(1, fView->PickPoint(QE_Point(203, 152)));	// within the 5 x 5 marker
	EXPECT_EQ(-1, fView->PickPoint(QE_Point(200, 100)));
}

TEST_F(EditingView, PickShapeAnswersTheTopmostShapeUpToTheLimit)
{
	const float h = 0.2f;
	std::vector<std::pair<float, float>> points;
	std::vector<CurveText> curves;
	std::vector<ShapeText> shapes;
	// Each square is 0.4 wide and shifted by 0.05 from the one before, so all three cover the
	// centre and only the stacking order decides the answer.
	for (int s = 0; s < 3; s++) {
		float dx = 0.05f * float(s);
		for (auto corner : {std::pair<float, float>{-h, -h}, {h, -h}, {h, h}, {-h, h}})
			points.push_back({corner.first + dx, corner.second});
		curves.push_back(Square(4 * s));
		// An edge is a pair of curve and segment: shape s is bounded by the four segments of curve
		// s.
		shapes.push_back(ShapeText{{{s, 0}, {s, 1}, {s, 2}, {s, 3}}, true, false});
	}
	ReadMesh(points, curves, shapes);
	// last is the highest shape that may answer: 1 hides shape 2 and gives 1. With -1 there is no
	// limit, and 7, beyond the last shape, acts the same way.
	struct Case { int last; int answer; };
	for (Case c : {Case{-1, 2}, Case{1, 1}, Case{0, 0}, Case{2, 2}, Case{7, 2}})
		EXPECT_EQ(c.answer, fView->PickShape(QE_Point(200, 150), c.last)) << c.last;
	EXPECT_EQ(-1, fView->PickShape(QE_Point(5, 5)));
	// The shapes keep their look and selection.
	EXPECT_FALSE(fLayer->Mesh().ShapeAt(0)->fSelected);
}

TEST_F(EditingView, PickEdgeSkipsTheSegmentOrCurvePassedIn)
{
	// Curves 0 and 2 cross the centre; curve 1 is far away.
	ReadMesh({{-0.5f, 0.0f}, {0.5f, 0.0f}, {-0.5f, 0.9f}, {0.5f, 0.9f}, {0.0f, -0.5f},
		{0.0f, 0.5f}, {0.0f, 0.8f}},
		{CurveText{{0, 1}, false, {kPeaked, kPeaked}},
			CurveText{{2, 3}, false, {kPeaked, kPeaked}},
			CurveText{{4, 5, 6}, false, {kPeaked, kPeaked, kPeaked}}});
	// The two numbers go in as the edge to skip and come out as the edge found. {0, 0} skips one
	// segment and {0, -1} the whole curve. Curve 0 has a single segment, so both lead on to curve
	// 2.
	struct Case { int curve, segment, wantCurve, wantSegment; };
	for (Case c : {Case{-1, -1, 0, 0}, Case{0, 0, 2, 0}, Case{0, -1, 2, 0}, Case{2, -1, 0, 0}}) {
		int curve = c.curve, segment = c.segment;
		fView->PickEdge(QE_Point(200, 150), curve, segment);
		EXPECT_EQ(c.wantCurve, curve) << c.curve << " " << c.segment;
		EXPECT_EQ(c.wantSegment, segment) << c.curve << " " << c.segment;
	}
	// The input names an edge that exists, so the -1 pair below has to come from finding nothing
	// and not from the values passed in.
	int curve = 0, segment = 0;
	fView->PickEdge(QE_Point(5, 5), curve, segment);
	EXPECT_EQ(-1, curve);
	EXPECT_EQ(-1, segment);
}

TEST_F(EditingView, PickingAnswersNothingOnALayerOfAnotherKind)
{
	ProbeLayer* probe = new ProbeLayer();
	fDoc.AddLayer(probe);
	fDoc.SetCurrentLayer(probe);
	EXPECT_EQ(-1, fView->PickPoint(QE_Point(200, 150)));
	EXPECT_EQ(-1, fView->PickShape(QE_Point(200, 150)));
	// The last argument asks for the nearest bone, which on a bone layer would name one even at a
	// distance. A layer of another kind still answers -1.
	EXPECT_EQ(-1, fView->PickBone(QE_Point(200, 150), QE_Vector2(0, 0), probe, false));
	int curve = 3, segment = 4;
	fView->PickEdge(QE_Point(200, 150), curve, segment);
	// This differs from a miss on a mesh layer, where both numbers become -1.
	EXPECT_EQ(3, curve);	// unchanged
	EXPECT_EQ(4, segment);
}

TEST_F(EditingView, PickingLeavesThePointerConversionAsItWas)
{
	// A new document's 3-D camera and a moved layer: a conversion that picking
	// would spoil if it kept the layer's transform behind.
	fDoc.SetAllow3D(true);
	fLayer->fTranslation.SetValue(0, QE_Vector3(0.3f, 0.1f, 0.0f));
	fLayer->SetCurFrame(0);
	ReadMesh({{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {-0.2f, 0.2f}}, {Square(0)},
		{ShapeText{{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, true, false}});
	fView->Draw();
	const QE_Point pointer(250, 100);
	// Taken once before the first pick. Each result below is compared with it, so a change left
	// behind by one pick cannot become the measure for the next.
	const QE_Vector2 before = fView->Point2Vec(pointer, nullptr);
	struct Case {
		const char* name;
		// A plain function pointer is enough, since the lambdas below capture nothing and take the
		// view and the bone layer as arguments.
		void (*pick)(VanuView*, VanuLayer*);
	};
	const Case cases[] = {
		{"PickPoint", [](VanuView* v, VanuLayer*) { v->PickPoint(QE_Point(200, 150)); }},
		{"PickEdge", [](VanuView* v, VanuLayer*) {
			int curve = -1, segment = -1;
			v->PickEdge(QE_Point(200, 150), curve, segment);
		}},
		{"PickShape", [](VanuView* v, VanuLayer*) { v->PickShape(QE_Point(200, 150)); }},
		{"PickBone", [](VanuView* v, VanuLayer* bones) {
			v->PickBone(QE_Point(200, 150), QE_Vector2(0, 0), bones, false);
		}},
		{"FloodSelect", [](VanuView* v, VanuLayer*) { v->FloodSelect(QE_Point(200, 150), 2); }},
	};
	BoneLayer* bones = new BoneLayer();
	fDoc.AddLayer(bones);
	// One bone, so that PickBone has something to test against.
	ASSERT_TRUE(bones->Skeleton()->AddBone(0) != nullptr);
	for (const Case& c : cases) {
		c.pick(fView, bones);
		QE_Vector2 after = fView->Point2Vec(pointer, nullptr);
		EXPECT_NEAR(before.x, after.x, 1e-5f) << c.name;
		EXPECT_NEAR(before.y, after.y, 1e-5f) << c.name;
	}
}

TEST_F(EditingView, FloodSelectSelectsTheSegmentsAroundTheRegion)
{
	// Two squares side by side; a fill inside the left one reaches only its sides.
	std::vector<std::pair<float, float>> points = {{-0.6f, -0.2f}, {-0.2f, -0.2f},
		{-0.2f, 0.2f}, {-0.6f, 0.2f}, {0.2f, -0.2f}, {0.6f, -0.2f}, {0.6f, 0.2f},
		{0.2f, 0.2f}};
	ReadMesh(points, {Square(0), Square(4)});
	// 54 pixels left of the centre is -54 / 135 = -0.4, the middle of the left square.
	fView->FloodSelect(QE_Point(200 - 54, 150), 2);	// world x -0.4
	M_Mesh& mesh = fLayer->Mesh();
	for (int i = 0; i < 8; i++)
		EXPECT_EQ(i < 4, mesh.PointAt(i)->fSelected) << i;
}

TEST_F(EditingView, OutputOnlyDarkensOutsideTheFrameAndSafeZonesDrawInside)
{
	const rgb_color back = VanuPreferences().fColBack;
	ViewOptions().fOutputOnly = true;
	ViewOptions().fNtscSafeShown = true;
	fView->DrawMe();
	// Three whole-number divisions, each dropping its own fraction, so the sum can fall below 7/8
	// of the value: 203 gives 25 + 50 + 101 = 176, while 203 x 7 / 8 is 177. The pixels are
	// compared exactly, so the test has to round the same way.
	auto dark = [](uint8_t v) { return uint8_t(v / 8 + v / 4 + v / 2); };
	rgb_color darker{dark(back.r), dark(back.g), dark(back.b), back.a};
	// The frame covers columns 20 to 380 and rows 15 to 285, so this pixel lies outside its corner
	// and the next one above its top edge.
	EXPECT_EQ(Packed(darker), Pixel(2, 2));
	EXPECT_EQ(Packed(darker), Pixel(200, 5));
	EXPECT_EQ(Packed(back), Pixel(200, 100));
	// The frame spans 1.3333 x 135 = 180 pixels either side of the centre;
	// the safe zones 90 % and 80 % of it.
	const uint32_t inactive = Packed(VanuPreferences().fColInac);
	// 180 x 0.9 = 162 and 180 x 0.8 = 144 pixels to the side. The inner zone's top edge is 135 x
	// 0.8 = 108 above the centre.
	EXPECT_EQ(inactive, Pixel(200 + 162, 150));
	EXPECT_EQ(inactive, Pixel(200 + 144, 150));
	EXPECT_EQ(inactive, Pixel(200, 150 - 108));
	// Column 380 is the right edge of the frame itself, 200 + 180.
	EXPECT_EQ(Packed(rgb_color{152, 152, 203, 255}), Pixel(380, 150));
}

TEST_F(EditingView, OutsideViewShowsNoFrameSafeZonesOrDarkening)
{
	ViewOptions().fOutputOnly = true;
	ViewOptions().fNtscSafeShown = true;
	fDoc.SetAllow3D(true);
	fDoc.SelectOutsideView(fView);
	fDoc.EnableOutsideView(true);
	ASSERT_TRUE(fDoc.IsOutsideViewEnabled());
	fView->DrawMe();
	const rgb_color back = VanuPreferences().fColBack;
	EXPECT_EQ(Packed(back), Pixel(2, 2));
	// The same pixel carries the outer zone's line in the ordinary view.
	EXPECT_NE(Packed(VanuPreferences().fColInac), Pixel(200 + 162, 150));
	// Counts every pixel that is not background. The frame, zones and darkening are off, so a
	// count above zero comes from what the outside view itself draws.
	int cameraPixels = 0;
	for (int y = 0; y < kHeight; y++)
		for (int x = 0; x < kWidth; x++)
			cameraPixels += Pixel(x, y) != Packed(back) ? 1 : 0;
	EXPECT_GT(cameraPixels, 0);	// the camera symbol
}

TEST_F(EditingView, FrameZeroMarkIsATwoPixelBorder)
{
	const uint32_t mark = Packed(rgb_color{220, 64, 64, 255});
	fView->DrawMe();
	// Checked before the option is switched on, so the mark's colour cannot have been there
	// anyway.
	EXPECT_NE(mark, Pixel(0, 0));
	ShellPreferences().fMarkZero = true;
	fView->DrawMe();
	EXPECT_EQ(mark, Pixel(0, 0));
	EXPECT_EQ(mark, Pixel(1, 1));
	EXPECT_EQ(mark, Pixel(kWidth - 2, kHeight - 2));
	// The third pixel in from the corner is free again, which puts the border at exactly two
	// pixels.
	EXPECT_NE(mark, Pixel(2, 2));
}

TEST_F(EditingView, GridOfAOnePixelHighDocumentIsDrawn)
{
	// The smallest height a frame can have, where a grid spacing worked out from the height could
	// shrink to nothing.
	fDoc.SetShape(320, 1);
	ViewOptions().fGridShown = true;
	fView->DrawMe();
	rgb_color back = VanuPreferences().fColBack;
	// Nine tenths of the background with the fraction cut off, while alpha stays as it is.
	rgb_color grid{uint8_t(back.r * 0.9f), uint8_t(back.g * 0.9f), uint8_t(back.b * 0.9f),
		back.a};
	EXPECT_EQ(Packed(grid), Pixel(200, 10));	// the line at x = 0
}

TEST_F(EditingView, Point2VecOfAPlaneSeenEdgeOnStaysFinite)
{
	fDoc.SetAllow3D(true);
	QE_Matrix flat;
	// With an identity matrix 27 pixels right of the centre is 27 / 135 = 0.2.
	QE_Vector2 v = fView->Point2Vec(QE_Point(200 + 27, 150), &flat);
	EXPECT_NEAR(0.2f, v.x, 1e-4f);
	EXPECT_NEAR(0.0f, v.y, 1e-4f);
	QE_Matrix edgeOn;
	// After a quarter turn the plane contains the line of sight, so the ray through the pointer
	// has no ordinary crossing point with it.
	edgeOn.Rotate(1, kPi / 2);
	v = fView->Point2Vec(QE_Point(200 + 27, 150 - 27), &edgeOn);
	EXPECT_TRUE(std::isfinite(v.x));
	EXPECT_TRUE(std::isfinite(v.y));
	QE_Matrix squashed;
	// A scale of zero leaves a matrix without an inverse.
	squashed.Scale(0, 0, 0);
	v = fView->Point2Vec(QE_Point(10, 10), &squashed);
	EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST_F(EditingView, LayersDrawWithTheViewsFlagsAndThePreferenceStays)
{
	ProbeLayer* probe = new ProbeLayer();
	fDoc.AddLayer(probe);
	fDoc.SetCurrentLayer(probe);
	// Chosen to differ from the view's own flags, so the probe's notes show which of the two a
	// layer was drawn with and that the preference did not change even for a moment.
	VanuPreferences().fQualityFlags = 94;
	fView->SetQualityFlags(0x3FE);
	OnionSkins() = OnionSkinSettings();
	fDoc.SetCurFrame(2);
	// Free slots, a negative value and the current frame are not drawn.
	int frames[ONIONSKIN_SLOTS] = {ONIONSKIN_FREE, 3, 2, -1, 5, ONIONSKIN_FREE, 0,
		ONIONSKIN_FREE};
	for (int i = 0; i < ONIONSKIN_SLOTS; i++)
		OnionSkins().fFrames[i] = frames[i];
	fView->DrawMe();
	std::vector<std::vector<int>> calls;
	for (const ProbeLayer::Call& call : probe->fCalls)
		calls.push_back({call.mode, call.frame, call.flags, call.preference});
	// First come the layer's own pass and the overlay pass at frame 2 with the view's flags, then
	// one mode 8 pass for each skin in slot order: 3, 5, 0. Slots holding the current frame 2 or
	// the value -1 add no pass, and the skins use flags 2.
	EXPECT_EQ((std::vector<std::vector<int>>{{1, 2, 0x3FE, 94}, {2, 2, 0x3FE, 94},
		{8, 3, 2, 94}, {8, 5, 2, 94}, {8, 0, 2, 94}}), calls);
	// The skins were drawn with the document set to their frames, so it must be put back to frame
	// 2 afterwards.
	EXPECT_EQ(2, fDoc.CurFrame());

	probe->fCalls.clear();
	OnionSkins().fSelectedLayerOnly = true;
	fView->DrawMe();
	ASSERT_EQ(5u, probe->fCalls.size());
	// Entries 0 and 1 are the ordinary passes, so entry 2 is the first skin. Its mode turns from 8
	// to 9 when the skins show the selected layer alone.
	EXPECT_EQ(9, probe->fCalls[2].mode);
}

TEST_F(EditingView, LayerPassModesFollowTheCurrentLayer)
{
	ProbeLayer* below = new ProbeLayer();
	ProbeLayer* current = new ProbeLayer();
	ProbeLayer* above = new ProbeLayer();
	ProbeLayer* hidden = new ProbeLayer();
	// The order of adding is the stacking order, which decides who counts as below and above the
	// current layer.
	for (ProbeLayer* layer : {below, current, above, hidden})
		fDoc.AddLayer(layer);
	hidden->SetVisible(false);
	fDoc.SetCurrentLayer(current);
	fView->DrawMe();
	ASSERT_EQ(1u, below->fCalls.size());
	// 0 stands for a layer below the current one, 1 for the current one, 2 for its second pass on
	// top and 3 for a layer above.
	EXPECT_EQ(0, below->fCalls[0].mode);
	ASSERT_EQ(2u, current->fCalls.size());	// its pass and the overlay pass
	EXPECT_EQ(1, current->fCalls[0].mode);
	EXPECT_EQ(2, current->fCalls[1].mode);
	ASSERT_EQ(1u, above->fCalls.size());
	EXPECT_EQ(3, above->fCalls[0].mode);
	EXPECT_TRUE(hidden->fCalls.empty());
}

TEST_F(EditingView, PickBoneHitsExactlyOrAnswersTheNearestBone)
{
	BoneLayer* bones = new BoneLayer();
	fDoc.AddLayer(bones);
	fDoc.SetCurrentLayer(bones);
	// Bone 0 along x from the origin, bone 1 the same 0.5 units higher.
	M_Bone* first = bones->Skeleton()->AddBone(0);
	M_Bone* second = bones->Skeleton()->AddBone(0);
	ASSERT_TRUE(first != nullptr && second != nullptr);
	first->fLength = second->fLength = 0.5f;
	first->fRestMatrix.Identity();
	second->fRestMatrix.Identity();
	second->fRestMatrix.Translate(0, 0.5f, 0);
	// The pointer is used for the exact hit and the world position for the nearest bone, so the
	// cases can set them independently of each other.
	struct Case { QE_Point pointer; QE_Vector2 position; bool exact; int answer; };
	// 27 pixels are 0.2 units along the bone, and 67 pixels up are just under the 0.5 at which
	// bone 1 lies. At (5, 5) nothing is hit: with exact set the answer is -1, otherwise the
	// position decides, and a height of 0.6 is nearer to bone 1.
	for (Case c : {Case{QE_Point(200 + 27, 150), QE_Vector2(0.2f, 0), true, 0},
			Case{QE_Point(200 + 27, 150 - 67), QE_Vector2(0.2f, 0.5f), true, 1},
			Case{QE_Point(5, 5), QE_Vector2(-3, 0.6f), true, -1},
			Case{QE_Point(5, 5), QE_Vector2(-3, 0.6f), false, 1},
			Case{QE_Point(5, 5), QE_Vector2(0.7f, -0.1f), false, 0}}) {
		EXPECT_EQ(c.answer, fView->PickBone(c.pointer, c.position, bones, c.exact))
			<< c.pointer.x << " " << c.pointer.y << " " << c.exact;
	}
}

TEST_F(EditingView, PreviewShapeHatchesTheSelectedClosedOutline)
{
	std::vector<std::pair<float, float>> points = {{-0.6f, -0.2f}, {-0.2f, -0.2f},
		{-0.2f, 0.2f}, {-0.6f, 0.2f}, {0.2f, -0.2f}, {0.6f, -0.2f}, {0.6f, 0.2f},
		{0.2f, 0.2f}};
	ReadMesh(points, {Square(0), Square(4)});
	for (int i = 0; i < 4; i++)
		fLayer->Mesh().PointAt(i)->fSelected = true;
	XGraphics* g = fView->Graphics();
	g->ClearToColor(VanuPreferences().fColBack);
	// DrawPreviewShape is called here without DrawMe around it, so the test opens and closes the
	// drawing itself.
	g->BeginDraw();
	// Smoothed lines would blend into the background, and the count below accepts the exact
	// selection colour alone.
	g->SetSmoothing(false);
	fView->DrawPreviewShape();
	g->EndDraw();
	// Inside the selected square some pixels take the selection colour, inside
	// the other none.
	const uint32_t selection = Packed(VanuPreferences().fColSel);
	int left = 0, right = 0;
	// Looks at 20 x 20 = 400 pixels around the middle of each square, 54 pixels to either side of
	// the centre. A solid fill would colour all 400 of them on the left.
	for (int y = 140; y < 160; y++) {
		for (int x = 0; x < 20; x++) {
			left += Pixel(200 - 54 + x - 10, y) == selection ? 1 : 0;
			right += Pixel(200 + 54 + x - 10, y) == selection ? 1 : 0;
		}
	}
	EXPECT_GT(left, 50);
	EXPECT_LT(left, 400);	// hatched, not filled
	EXPECT_EQ(0, right);
}

TEST_F(EditingView, FastBufferFlagDrawsIntoAPrivateBuffer)
{
	EXPECT_FALSE(fView->DrawsDirectly());
	// 0x3FF and 0x3FE differ in the lowest bit alone, so that bit is what switches the buffer.
	// Each change is followed by a Draw before the result is checked.
	fView->SetQualityFlags(0x3FF);
	fView->Draw();
	EXPECT_TRUE(fView->DrawsDirectly());
	// The private buffer holds one byte per pixel, the ordinary one four.
	EXPECT_EQ(1, fView->Graphics()->BytesPerPixel());
	fView->SetQualityFlags(0x3FE);
	fView->Draw();
	EXPECT_FALSE(fView->DrawsDirectly());
	EXPECT_EQ(4, fView->Graphics()->BytesPerPixel());
}

// A tool that draws the view again at every move of a drag, as the shipped
// tools do; at the release it draws nothing.
class RedrawingToolHost : public FakeToolHost {
public:
	void OnMouseMoved(ToolScript* tool, VanuDoc* doc, VanuView* view,
		const VanuMouseInput& e) override
	{
		FakeToolHost::OnMouseMoved(tool, doc, view, e);
		// Drawing the view leads back to the host's DrawMe, which notes "draw". This is how the
		// number of drawings a move causes becomes countable.
		view->DrawMe();
	}
};

// An editing view in a window of the offscreen display, where the pointer's
// later moves wait in the host's queue while the view handles one.
class EditingViewInWindow : public ::testing::Test {
protected:
	void SetUp() override
	{
		// SDL reads the variable when its video part starts, so it must be set before the window
		// is created.
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		BuildBlendTables();
		InstallLayerRenderer();
		fPreviousHost = SetToolHost(&fHost);
		fLayer = new MeshLayer();
		fDoc.AddLayer(fLayer);
		fDoc.SetCurrentLayer(fLayer);
		fDoc.SetAllow3D(false);
		fWindow = new QE_Wnd(kTitle, QE_Rect(40, 40, 40 + kWidth - 1, 40 + kHeight - 1), false,
			WND_APPLICATION, nullptr);
		if (fWindow->Handle() == nullptr)
			GTEST_SKIP() << "no offscreen display";
		QE_Layer* layer = new QE_Layer(FOLLOW_LEFT | FOLLOW_TOP);
		MessageLog* root = AddLoggedRoot(layer, kWidth, kHeight);
		fWindow->AddLayer(layer);
		fView = new VanuView(QE_Rect(0, 0, kWidth - 1, kHeight - 1), &fDoc,
			FOLLOW_LEFT | FOLLOW_TOP, true);
		root->AddChild(fView);
		fView->Draw();
		fView->SetTool(reinterpret_cast<ToolScript*>(&fToolToken));
		// The window's SDL id is found by its title. The search stops at the first match, so the
		// title has to be one that no other window uses.
		for (Uint32 id = 1; id < 100000 && fWindowId == 0; id++) {
			SDL_Window* sdl = SDL_GetWindowFromID(id);
			if (sdl != nullptr && std::string(kTitle) == SDL_GetWindowTitle(sdl))
				fWindowId = id;
		}
		ASSERT_NE(0u, fWindowId);
		// Opening the window can leave events behind, and a leftover move would look to the view
		// like one still waiting.
		SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
	}

	void TearDown() override
	{
		SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
		// A window that never got a system handle, as in the skipped case, has nothing to destroy.
		if (fWindow != nullptr && fWindow->Handle() != nullptr)
			fWindow->Destroy();
		SetToolHost(fPreviousHost);
	}

	// Puts moves into SDL's queue without handing them to the view. The test calls MouseMoved
	// itself, and the queue just makes the view believe that more moves are coming.
	void QueueMoves(int count)
	{
		for (int i = 0; i < count; i++) {
			SDL_Event move{};
			move.type = SDL_MOUSEMOTION;
			move.motion.windowID = fWindowId;
			move.motion.x = 100 + i;
			move.motion.y = 100;
			SDL_PushEvent(&move);
		}
	}
	static void TakeMove()
	{
		SDL_Event taken;
		// Takes out the oldest waiting move, as the host does before it passes that move on. With
		// an empty queue it does nothing.
		SDL_PeepEvents(&taken, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION);
	}
	int Draws() const
	{
		return int(std::count(fHost.fCalls.begin(), fHost.fCalls.end(), "draw"));
	}

	static constexpr const char* kTitle = "editing view with moves queued";
	RedrawingToolHost fHost;
	VanuToolHost* fPreviousHost = nullptr;
	VanuDoc fDoc;
	MeshLayer* fLayer = nullptr;	// owned by the document
	QE_Wnd* fWindow = nullptr;		// deleted with its system window
	VanuView* fView = nullptr;		// owned by the window's layer
	Uint32 fWindowId = 0;
	int fToolToken = 0;
	QE_Message fEvent;
};

// While the pointer's later moves wait, a move's drawing is put off and made
// once, at the last move; a release draws what the moves put off when those
// moves went elsewhere. Tool drags and panning alike.
TEST_F(EditingViewInWindow, MovesWaitingInTheQueueAreDrawnOnce)
{
	for (int button : {MOUSE_LEFT, MOUSE_RIGHT}) {
		const char* what = button == MOUSE_LEFT ? "tool drag" : "pan";
		fView->MouseDown(100, 100, button, 0, fEvent);
		// The press may draw as well, so the moves are counted from here.
		int drawn = Draws();
		fView->MouseMoved(101, 100, 0, fEvent);
		EXPECT_EQ(drawn + 1, Draws()) << what << ": a move with none waiting draws";
		// With two moves queued the first call finds two waiting, the second finds one, and
		// neither draws. After the second TakeMove the queue is empty, and the third call draws
		// for all three.
		QueueMoves(2);
		fView->MouseMoved(102, 100, 0, fEvent);
		TakeMove();
		fView->MouseMoved(103, 100, 0, fEvent);
		EXPECT_EQ(drawn + 1, Draws()) << what << ": nothing drawn while moves wait";
		TakeMove();
		fView->MouseMoved(104, 100, 0, fEvent);
		EXPECT_EQ(drawn + 2, Draws()) << what << ": the last move draws once";

		QueueMoves(1);
		fView->MouseMoved(105, 100, 0, fEvent);
		EXPECT_EQ(drawn + 2, Draws()) << what << ": a move put off";
		// Removes the waiting move without delivering it, so no later move comes to make up the
		// drawing and the release has to do it.
		SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
		fView->MouseUp(105, 100, button, 0, fEvent);
		// A lower bound, since the release may draw for reasons of its own. The Refresh after it
		// then shows that nothing put off is left over.
		EXPECT_LE(drawn + 3, Draws()) << what << ": the release draws what was put off";
		int released = Draws();
		fView->Refresh();
		EXPECT_EQ(released, Draws()) << what << ": nothing is left to draw";
	}
}

}	// namespace

}  // namespace vanu_view_test

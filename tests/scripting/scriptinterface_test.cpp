// tests/scripting/scriptinterface_test.cpp
#include "scripting/scriptinterface.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <tolua++.h>

#include "app/vanu_preferences.h"
#include "core/qe_colorvector.h"
#include "core/qe_graphics.h"
#include "core/qe_memorystream.h"
#include "core/qe_message.h"
#include "core/qe_wavfile.h"
#include "gui/qe_alert.h"
#include "gui/qe_alerticons.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_textlist.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "scripting/clicksound.h"
#include "tests/scripting/lua_fixture.h"
#include "tests/support/mesh_text.h"
#include "tests/support/modal_display.h"

namespace vanu_scriptinterface_test {
namespace {

// The window scripts send their messages to: it records each number and the
// "path" field of 3207.
class SpyWindow : public QE_Wnd {
public:
	SpyWindow() : QE_Wnd("script window", QE_Rect(0, 0, 99, 99), false, WND_DIALOG, nullptr) {}

	// Messages are not passed on to QE_Wnd: they are recorded in order of arrival and have no
	// other effect. The path is copied into a string, so it stays readable after the message is
	// gone.
	void HandleMessage(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
		const char* path = nullptr;
		if (message.GetString("path", path))
			fPath = path;
	}

	std::vector<int> fReceived;
	std::string fPath;
};

// What the alert stand-in was shown, and its answer.
struct AlertRecord {
	// The index of the button that is taken as pressed. In the older shape question 0 is "Yes" and
	// 1 is "No", so unless a test says otherwise the answer is "No".
	int answer = 1;
	int shown = 0;
	int kind = -1;
	std::vector<std::string> texts;	// three lines, then the button labels
};
// A global, because the answerer is a plain function and cannot carry a fixture pointer. SetUp
// resets it so that no count passes from one test to the next.
AlertRecord sAlert;

int
RecordAlert(QE_Wnd*, int kind, const char* line1, const char* line2, const char* line3,
	const char* button1, const char* button2, const char* button3)
{
	sAlert.shown++;
	sAlert.kind = kind;
	// Only the latest alert is kept. Null texts are stored as "", so after an alert there are six
	// entries whatever buttons it had.
	sAlert.texts.clear();
	for (const char* text : {line1, line2, line3, button1, button2, button3})
		sAlert.texts.push_back(text != nullptr ? text : "");
	return sAlert.answer;
}

// A document 320 x 240 with one vector layer, current, whose mesh is given;
// the script window is a spy and alerts are answered by the stand-in.
class ScriptIface : public LuaFixture {
protected:
	void SetUp() override
	{
		LuaFixture::SetUp();
		// The skip comes before the window is made, so fWindow stays null and TearDown knows there
		// is nothing to undo.
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		fWindow = new SpyWindow;
		fPreviousWindow = ScriptWindow();
		SetScriptWindow(fWindow);
		fPreviousAnswerer = SetAlertAnswerer(RecordAlert);
		sAlert = AlertRecord();
		// Grid and default colours come from the preferences; the tests' numbers hold only for the
		// reset values.
		ResetPreferences();
		// The height of 240 is behind the numbers in these tests: one pixel is 1/240 for
		// PixelToDoc, while the grid is measured in half heights of 120 pixels.
		fDoc.SetShape(320, 240);
		fLayer = new MeshLayer;
		fLayer->SetName("Layer 1");
		fDoc.AddLayer(fLayer);
		fDoc.SetCurrentLayer(fLayer);
		// A global that drawing can leave set; a leftover true would make filled shapes be refused
		// in an unrelated test.
		gFillFailed = false;
	}

	void TearDown() override
	{
		if (fWindow != nullptr) {
			// The window is taken out of use before it is destroyed, so no message can be sent to
			// a dead window.
			SetScriptWindow(fPreviousWindow);
			SetAlertAnswerer(fPreviousAnswerer);
			fWindow->Destroy();
			StopModalDisplay();
		}
		ResetPreferences();
		LuaFixture::TearDown();
	}

	M_Mesh& Mesh() { return fLayer->fMesh; }

	void LoadMesh(const std::string& text)
	{
		// A fatal failure in a helper only leaves the helper; the calling test goes on with
		// whatever mesh it has.
		ASSERT_TRUE(ReadMeshText(Mesh(), text));
	}

	// Adds to the selection and clears nothing, so two calls select both sets.
	void SelectPoints(std::vector<int> ids)
	{
		for (int id : ids)
			Mesh().PointAt(id)->fSelected = true;
	}

	// Runs the Lua text with the record as the global "si" (and "doc", "layer").
	int RunWith(ScriptInterface& si, const std::string& text)
	{
		lua_State* state = fHost->State();
		// Lua gets a pointer to the caller's record, not a copy: what the script assigns to si is
		// seen by the test afterwards.
		tolua_pushusertype(state, &si, "ScriptInterface");
		lua_setglobal(state, "si");
		int status = Run(text.c_str());
		// The record usually lives on the test's stack, so the global is cleared before returning.
		// Scripts leave their results in other globals, which Number and String read later.
		lua_pushnil(state);
		lua_setglobal(state, "si");
		return status;
	}

	// A Lua global as a number; -12345 when it is none.
	double Number(const char* name)
	{
		lua_State* state = fHost->State();
		lua_getglobal(state, name);
		// lua_isnumber also accepts a string that reads as a number. The fallback is a value no
		// test expects, so a global that was never set fails the comparison.
		double value = lua_isnumber(state, -1) ? lua_tonumber(state, -1) : -12345.0;
		lua_pop(state, 1);
		return value;
	}

	std::string String(const char* name)
	{
		lua_State* state = fHost->State();
		lua_getglobal(state, name);
		// The text is copied into the string before the pop, because Lua may free it once it is
		// off the stack. Numbers pass lua_isstring too and come back as text.
		std::string value = lua_isstring(state, -1) ? lua_tostring(state, -1) : "<none>";
		lua_pop(state, 1);
		return value;
	}

	VanuDoc fDoc;
	MeshLayer* fLayer = nullptr;	// owned by fDoc
	SpyWindow* fWindow = nullptr;	// destroyed by TearDown
	QE_Wnd* fPreviousWindow = nullptr;
	QE_AlertAnswerer fPreviousAnswerer = nullptr;
};

// The flag after the point list closes the curve. Closed, three points have three segments; open,
// they have two, and the open chain of four points has three.
const std::string kTriangle = MeshText({{0, 0}, {0.5f, 0}, {0.5f, 0.5f}}, {{{0, 1, 2}, true}});
const std::string kOpenThree = MeshText({{0, 0}, {0.5f, 0}, {0.5f, 0.5f}}, {{{0, 1, 2}, false}});
const std::string kOpenFour = MeshText({{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}},
	{{{0, 1, 2, 3}, false}});

TEST_F(ScriptIface, ConstructorTakesTheDocumentsFrameLayerAndGrid)
{
	fDoc.SetCurFrame(7);
	ViewOptions().fGridSize = 20;
	struct GridCase { bool shown; bool snapping; bool on; };
	// The grid is on only when it is both shown and snapping; either one alone leaves it off.
	for (GridCase c : {GridCase{true, true, true}, GridCase{true, false, false},
			GridCase{false, true, false}}) {
		ViewOptions().fGridShown = c.shown;
		ViewOptions().fGridSnapping = c.snapping;
		ScriptInterface si(&fDoc, nullptr);
		EXPECT_EQ(c.on, si.fGridOn) << c.shown << c.snapping;
		EXPECT_EQ(7, si.fFrame);
		EXPECT_EQ(fLayer, si.fLayer);
		EXPECT_EQ(nullptr, si.fView);
		EXPECT_FLOAT_EQ(20.0f / 120.0f, si.fGridSize);
		// -1 stands for "not counted yet"; the count is made at the first question and then kept.
		EXPECT_EQ(-1, si.fNumPoints);
		EXPECT_EQ(-1, si.fNumSelBones);
		EXPECT_EQ(nullptr, si.fAudio);
	}
	// Half of 241 in whole pixels is 120, so the size stays 20/120. Dividing by 120.5 would give
	// about 0.16598 and fail the comparison.
	fDoc.SetShape(320, 241);	// half the height in whole pixels
	EXPECT_FLOAT_EQ(20.0f / 120.0f, ScriptInterface(&fDoc, nullptr).fGridSize);
}

TEST_F(ScriptIface, SnapToGridRoundsHalvesAwayFromZeroWhateverGridOnSays)
{
	// With the grid hidden gridOn is false, yet SnapToGrid must still move the vector: whether to
	// snap is left to the script.
	ViewOptions().fGridShown = false;
	ScriptInterface si(&fDoc, nullptr);
	ASSERT_EQ(0, RunWith(si, R"(
		size = si.gridSize
		on = si.gridOn and 1 or 0
		local v = QE.Vector2:new_local()
		v:Set(0.3, -0.3)
		si:SnapToGrid(v)
		x, y = v.x, v.y
		v:Set(1 / 12, -1 / 12)	-- exactly half a grid step
		si:SnapToGrid(v)
		hx, hy = v.x, v.y
		si.gridSize = 0.5
	)"));
	EXPECT_NEAR(1.0 / 6.0, Number("size"), 1e-7);
	EXPECT_EQ(0, Number("on"));
	// 0.3 is 1.8 steps of 1/6, which rounds to 2 steps, or 1/3; the negative side mirrors it.
	EXPECT_NEAR(1.0 / 3.0, Number("x"), 1e-6);
	EXPECT_NEAR(-1.0 / 3.0, Number("y"), 1e-6);
	// 1/12 is half a step. Rounding halves to even would give 0 here; away from zero gives a full
	// step on either side.
	EXPECT_NEAR(1.0 / 6.0, Number("hx"), 1e-6);
	EXPECT_NEAR(-1.0 / 6.0, Number("hy"), 1e-6);
	EXPECT_FLOAT_EQ(0.5f, si.fGridSize);	// members write through
}

TEST_F(ScriptIface, CountsAreTakenOnceForTheWholeCall)
{
	// A closed square on points 0 to 3, an open curve from 3 to 4, and one shape made of the
	// square's four edges.
	LoadMesh(MeshText({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 2}},
		{{{0, 1, 2, 3}, true}, {{3, 4}, false}}, {{{{0, 0}, {0, 1}, {0, 2}, {0, 3}}}}));
	SelectPoints({0, 1, 2});
	ScriptInterface si(&fDoc, nullptr);
	EXPECT_EQ(3, si.CountSelectedPoints());
	// Point 4 and the shape are selected after the first count of points, so only that count is
	// out of date below. The others are asked for the first time and see the new selection.
	SelectPoints({3, 4});
	Mesh().ShapeAt(0)->fSelected = true;
	EXPECT_EQ(3, si.CountSelectedPoints());	// the first answer stands
	EXPECT_EQ(5, si.CountPoints());
	EXPECT_EQ(2, si.CountCurves());
	EXPECT_EQ(5, si.CountEdges());			// 4 closed + 1 open
	EXPECT_EQ(5, si.CountSelectedEdges());
	EXPECT_EQ(1, si.CountShapes());
	EXPECT_EQ(1, si.CountSelectedShapes());
	EXPECT_EQ(0, si.CountBones());			// no skeleton on a vector layer
	// A new record has no stored counts and sees all five points, which is why the sum in the Lua
	// line is 5 + 5.
	ScriptInterface fresh(&fDoc, nullptr);
	EXPECT_EQ(5, fresh.CountSelectedPoints());

	ASSERT_EQ(0, RunWith(fresh, "n = si:CountSelectedPoints() + si:CountEdges()"));
	EXPECT_EQ(10, Number("n"));
}

struct ShapeCase {
	const char* name;
	const std::string* mesh;
	std::vector<int> selected;
	bool fill;
	// The index of the new shape, or -1 when none is made.
	int result;
	int edges;	// of the new shape
};

class ScriptIfaceShapes : public ScriptIface, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ScriptIfaceShapes, CreateShapeFromTheSelectedSegments)
{
	const ShapeCase& c = GetParam();
	// LoadMesh gives a mesh without shapes, so there is no older shape to ask about and the alert
	// must stay unused.
	LoadMesh(*c.mesh);
	SelectPoints(c.selected);
	ScriptInterface si(&fDoc, nullptr);
	EXPECT_EQ(c.result, si.CreateShape(c.fill));
	EXPECT_EQ(0, sAlert.shown);
	ASSERT_EQ(c.result < 0 ? 0 : 1, Mesh().GetNumShapes());
	// A refused shape must not mark the document as changed.
	EXPECT_EQ(c.result >= 0, fDoc.IsDirty());
	if (c.result < 0)
		return;
	M_Shape* shape = Mesh().ShapeAt(c.result);
	EXPECT_EQ(c.edges, shape->GetNumEdges());
	EXPECT_EQ(c.fill, shape->fHasFill);
	EXPECT_TRUE(shape->fHasOutline);
	// One pixel in the document's units, the width new shapes get while no default shape sets
	// another.
	EXPECT_FLOAT_EQ(1.0f / 240.0f, shape->fMyStyle.fLineWidth);
	QE_ColorVector line = shape->fMyStyle.fLineCol.GetValue(0);
	EXPECT_FLOAT_EQ(0.0f, line.r);	// the "VanuColLine" default, black
	EXPECT_FLOAT_EQ(1.0f, line.a);
}

// A segment counts when both its ends are selected: points 0 and 1 of the triangle give one edge,
// since the other two segments end at the unselected point 2. A fill also needs a closed outline.
// The open chain of four has three segments, but its end points 0 and 3 touch only one each, so it
// is refused. An outline is content with a single segment.
INSTANTIATE_TEST_SUITE_P(Cases, ScriptIfaceShapes, ::testing::Values(
	ShapeCase{"FilledTwoSegments", &kOpenThree, {0, 1, 2}, true, -1, 0},
	ShapeCase{"FilledOpenChainOfThreeDangles", &kOpenFour, {0, 1, 2, 3}, true, -1, 0},
	ShapeCase{"FilledTriangle", &kTriangle, {0, 1, 2}, true, 0, 3},
	ShapeCase{"OutlineOfTwoSegments", &kOpenThree, {0, 1, 2}, false, 0, 2},
	ShapeCase{"OutlineOfOneSegment", &kTriangle, {0, 1}, false, 0, 1},
	ShapeCase{"NothingSelected", &kTriangle, {}, false, -1, 0}),
	[](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST_F(ScriptIface, CreateShapeWithoutAVectorLayerMakesNothing)
{
	// A group layer has no mesh, so the counts answer 0 and no shape is made, without a crash.
	GroupLayer* group = new GroupLayer;
	fDoc.AddLayer(group);
	fDoc.SetCurrentLayer(group);
	ScriptInterface si(&fDoc, nullptr);
	EXPECT_EQ(nullptr, si.Mesh());
	EXPECT_EQ(-1, si.CreateShape(false));
	EXPECT_EQ(0, si.CountPoints());
}

TEST_F(ScriptIface, AFilledShapeThatDoesNotCloseIsRefused)
{
	LoadMesh(kTriangle);
	SelectPoints({0, 1, 2});
	ScriptInterface si(&fDoc, nullptr);
	gFillFailed = true;	// what drawing an unclosed fill leaves
	// The same selection makes a shape in the FilledTriangle case, so the refusal here comes from
	// the flag alone.
	EXPECT_EQ(-1, CreateShapeFromSelection(true, &Mesh(), 0, 240.0f));
	EXPECT_EQ(0, Mesh().GetNumShapes());
	gFillFailed = false;
}

TEST_F(ScriptIface, AShapeMadeAtALaterFrameAppearsThere)
{
	LoadMesh(kOpenThree);
	SelectPoints({0, 1, 2});
	fDoc.SetCurFrame(12);
	ScriptInterface si(&fDoc, nullptr);
	ASSERT_EQ(0, si.CreateShape(false, 12));
	M_Style& style = Mesh().ShapeAt(0)->fMyStyle;
	// Both colours are transparent before frame 12 and opaque from it on. A linear fade from frame
	// 0 would already give 11/12 at frame 11.
	for (AnimColor* channel : {&style.fFillCol, &style.fLineCol}) {
		EXPECT_FLOAT_EQ(0.0f, channel->GetValue(0).a);
		EXPECT_FLOAT_EQ(0.0f, channel->GetValue(11).a);	// a step, not a fade
		EXPECT_FLOAT_EQ(1.0f, channel->GetValue(12).a);
		EXPECT_FLOAT_EQ(1.0f, channel->GetValue(30).a);
		EXPECT_TRUE(channel->HasKey(12));
	}
	EXPECT_FLOAT_EQ(1.0f, style.fFillCol.GetValue(12).r);	// "VanuColFill", white
}

class ScriptIfaceDuplicate : public ScriptIface, public ::testing::WithParamInterface<int> {};

TEST_P(ScriptIfaceDuplicate, AShapeOverAnOlderFilledOneAsksFirst)
{
	// The parameter is the button pressed in the alert: 0 for "Yes", change the older shape, and 1
	// for "No", make a new one.
	int answer = GetParam();
	// The older shape covers the same three edges that the selection will give.
	LoadMesh(MeshText({{0, 0}, {0.5f, 0}, {0.5f, 0.5f}}, {{{0, 1, 2}, true}},
		{{{{0, 0}, {0, 1}, {0, 2}}}}));
	SelectPoints({0, 1, 2});
	sAlert.answer = answer;
	ScriptInterface si(&fDoc, nullptr);
	ASSERT_EQ(0, RunWith(si, "made = si:CreateShape(true)"));
	ASSERT_EQ(1, sAlert.shown);
	EXPECT_EQ(ALERT_QUESTION, sAlert.kind);
	std::vector<std::string> texts = {
		"You are about to create a new shape that sits on top of an older one.",
		"Would you rather just modify the older shape's color, style, etc?",
		"(Recommendation: Yes)", "Yes", "No", ""};
	EXPECT_EQ(texts, sAlert.texts);
	// On "Yes" CreateShape returns the older shape's index 0 and selects it, and the mesh still
	// has one shape. On "No" it returns the new index 1 and the older shape stays unselected.
	if (answer == 0) {
		EXPECT_EQ(0, Number("made"));
		EXPECT_EQ(1, Mesh().GetNumShapes());
		EXPECT_TRUE(Mesh().ShapeAt(0)->fSelected);
	} else {
		EXPECT_EQ(1, Number("made"));
		ASSERT_EQ(2, Mesh().GetNumShapes());
		EXPECT_FALSE(Mesh().ShapeAt(0)->fSelected);
	}
}

INSTANTIATE_TEST_SUITE_P(Answers, ScriptIfaceDuplicate, ::testing::Values(0, 1),
	[](const ::testing::TestParamInfo<int>& info) {
		return std::string(info.param == 0 ? "Yes" : "No");
	});

TEST_F(ScriptIface, AnOutlineOverAFilledShapeIsNoDuplicate)
{
	// The older shape has an outline but no fill and shares edges with the filled shape to be
	// made. Only an older filled shape raises the question, so the new one gets index 1 without an
	// alert.
	LoadMesh(MeshText({{0, 0}, {0.5f, 0}, {0.5f, 0.5f}}, {{{0, 1, 2}, true}},
		{{{{0, 0}, {0, 1}}, false, true}}));	// an outline-only older shape
	SelectPoints({0, 1, 2});
	ScriptInterface si(&fDoc, nullptr);
	EXPECT_EQ(1, si.CreateShape(true));
	EXPECT_EQ(0, sAlert.shown);
}

struct NameCase {
	const char* source;
	const char* copy;
};

class ScriptIfaceNames : public ScriptIface, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ScriptIfaceNames, DuplicateLayerNumbersOnFromTheLastWord)
{
	fLayer->SetName(GetParam().source);
	ScriptInterface si(&fDoc, nullptr);
	VanuLayer* copy = si.DuplicateLayer(fLayer);
	ASSERT_NE(nullptr, copy);
	EXPECT_STREQ(GetParam().copy, copy->Name());
}

// If the text after the last blank is a whole number it goes up by one, otherwise " 2" is added.
// So "Layer 9" gives "Layer 10", but "Layer 3b" gives "Layer 3b 2". "Layer " ends in an empty word
// and gets a second blank. 2147483647 has no successor in an int and 99999999999 does not fit one,
// so both are treated as plain text. In "Take 2 3" only the last number changes.
INSTANTIATE_TEST_SUITE_P(Names, ScriptIfaceNames, ::testing::Values(
	NameCase{"Layer 9", "Layer 10"}, NameCase{"Layer 3", "Layer 4"},
	NameCase{"Arm", "Arm 2"}, NameCase{"Arm left", "Arm left 2"},
	NameCase{"Layer 3b", "Layer 3b 2"}, NameCase{"Layer -1", "Layer 0"},
	NameCase{"Layer -", "Layer - 2"}, NameCase{"Layer ", "Layer  2"},
	NameCase{"Layer 2147483646", "Layer 2147483647"},
	NameCase{"Layer 2147483647", "Layer 2147483647 2"},
	NameCase{"Layer 99999999999", "Layer 99999999999 2"},
	NameCase{"Take 2 3", "Take 2 4"}));

TEST_F(ScriptIface, DuplicateLayerPlacesTheCopyAfterItsSource)
{
	LoadMesh(kTriangle);
	MeshLayer* last = new MeshLayer;
	// A layer after the source tells "right after the source" from "at the end": the copy must
	// take index 1 and push this one to 2.
	fDoc.AddLayer(last);
	ScriptInterface si(&fDoc, nullptr);
	VanuLayer* copy = si.DuplicateLayer(fLayer);
	ASSERT_EQ(3, fDoc.CountLayers());
	EXPECT_EQ(copy, fDoc.Layer(1));
	EXPECT_EQ(last, fDoc.Layer(2));
	EXPECT_EQ(copy, fDoc.CurrentLayer());
	EXPECT_EQ(copy, si.fLayer);
	EXPECT_EQ(3, static_cast<MeshLayer*>(copy)->fMesh.GetNumPoints());	// read back whole
	EXPECT_TRUE(fDoc.IsDirty());

	// Nil gives nil back, and the layer count below shows that nothing was added.
	ASSERT_EQ(0, RunWith(si, "none = si:DuplicateLayer(nil) == nil and 1 or 0"));
	EXPECT_EQ(1, Number("none"));
	EXPECT_EQ(3, fDoc.CountLayers());
}

TEST_F(ScriptIface, DuplicateLayerInsideASwitchShowsTheCopy)
{
	SwitchLayer* group = new SwitchLayer;
	fDoc.AddLayer(group);
	MeshLayer* inner = new MeshLayer;
	inner->SetName("Pose 1");
	group->AddLayer(inner);
	// The switch value is read at this frame, so the copy has to be shown at the current frame.
	fDoc.SetCurFrame(5);
	ScriptInterface si(&fDoc, nullptr);
	VanuLayer* copy = si.DuplicateLayer(inner);
	ASSERT_EQ(2, group->CountLayers());
	EXPECT_EQ(copy, group->Layer(1));
	EXPECT_STREQ("Pose 2", copy->Name());
	// A switch shows a sub-layer by its name, so the value must be the copy's new name and not its
	// source's.
	EXPECT_STREQ("Pose 2", group->SwitchValues().GetValue(5));
}

TEST_F(ScriptIface, CreateNewLayerNamesByLevelAndClearsUndo)
{
	MeshLayer* second = new MeshLayer;
	fDoc.AddLayer(second);
	// The current layer is the first of two, so the new one must land between them at index 1.
	fDoc.SetCurrentLayer(fLayer);
	fDoc.PrepUndo(fLayer);
	ASSERT_TRUE(fDoc.CanUndo());
	ScriptInterface si(&fDoc, nullptr);
	ASSERT_EQ(0, RunWith(si, "made = si:CreateNewLayer(VANU.LT_VECTOR)"));
	ASSERT_EQ(3, fDoc.CountLayers());
	VanuLayer* made = fDoc.Layer(1);	// after the current layer
	// The number is the count of layers on that level with the new one included: two before, hence
	// "Layer 3".
	EXPECT_STREQ("Layer 3", made->Name());
	EXPECT_EQ(LT_VECTOR, made->LayerType());
	// The undo step prepared above must not survive a change to the layer list.
	EXPECT_FALSE(fDoc.CanUndo());
	EXPECT_EQ(made, fDoc.CurrentLayer());
	EXPECT_EQ(made, si.fLayer);
	// The defaults are 8, 16 and 32 pixels divided by the document height of 240.
	EXPECT_FLOAT_EQ(8.0f / 240.0f, made->fShadowOffset.GetValue(0));
	EXPECT_FLOAT_EQ(16.0f / 240.0f, made->fShadingBlur.GetValue(0));
	EXPECT_FLOAT_EQ(32.0f / 240.0f, static_cast<MeshLayer*>(made)->fNoiseScale);

	// Inside a group the count is the group's; an unknown type is a vector layer.
	GroupLayer* group = new GroupLayer;
	fDoc.AddLayer(group);
	MeshLayer* inner = new MeshLayer;
	group->AddLayer(inner);
	// Selecting the inner layer makes the group the level where new layers go. It holds one layer,
	// so the next is "Layer 2", although the document itself has more.
	si.SetSelLayer(inner);
	VanuLayer* nested = si.CreateNewLayer(99);
	ASSERT_EQ(2, group->CountLayers());
	EXPECT_EQ(nested, group->Layer(1));
	EXPECT_STREQ("Layer 2", nested->Name());
	EXPECT_EQ(LT_VECTOR, nested->LayerType());
	GroupLayer* newGroup = static_cast<GroupLayer*>(si.CreateNewLayer(LT_GROUP));
	EXPECT_TRUE(newGroup->IsExpanded());
}

TEST_F(ScriptIface, PlaceLayerInGroupRefusesAGroupIntoItselfOrItsOwnSubLayer)
{
	GroupLayer* outer = new GroupLayer;
	fDoc.AddLayer(outer);
	GroupLayer* inner = new GroupLayer;
	outer->AddLayer(inner);
	ScriptInterface si(&fDoc, nullptr);
	// Moving a group into its own sub-layer would cut both off from the document in a loop. This
	// call and the next two must change nothing.
	si.PlaceLayerInGroup(outer, inner);
	si.PlaceLayerInGroup(outer, outer);
	si.PlaceLayerInGroup(inner, fLayer);	// not a group
	EXPECT_EQ(2, fDoc.CountLayers());
	EXPECT_EQ(outer, inner->Parent());
	EXPECT_EQ(1, outer->CountLayers());

	MeshLayer* inside = new MeshLayer;
	outer->AddLayer(inside);
	// Prepared so that the check after the move can show that a move that is carried out drops it.
	fDoc.PrepUndo(fLayer);
	// The document falls from two layers to one, since the layer is moved and not copied.
	si.PlaceLayerInGroup(fLayer, outer, false);	// before the group's first
	EXPECT_EQ(1, fDoc.CountLayers());
	EXPECT_EQ(fLayer, outer->Layer(0));
	EXPECT_FALSE(fDoc.CanUndo());
}

TEST_F(ScriptIface, PlaceLayerInGroupAppendsByDefault)
{
	GroupLayer* group = new GroupLayer;
	fDoc.AddLayer(group);
	group->AddLayer(new MeshLayer);
	ScriptInterface si(&fDoc, nullptr);
	lua_State* state = fHost->State();
	// Pushed under the base class, as the script would get it from the document; PlaceLayerInGroup
	// has to find out itself that it is a group.
	tolua_pushusertype(state, group, "VanuLayer");
	lua_setglobal(state, "group");
	// The third argument is left out, so its default decides: the layer goes after the group's
	// existing one, to index 1.
	ASSERT_EQ(0, RunWith(si, "si:PlaceLayerInGroup(si.layer, group)"));
	ASSERT_EQ(2, group->CountLayers());
	EXPECT_EQ(fLayer, group->Layer(1));
	EXPECT_EQ(1, fDoc.CountLayers());
}

TEST_F(ScriptIface, PlaceLayerBehindAnother)
{
	MeshLayer* second = new MeshLayer;
	fDoc.AddLayer(second);
	GroupLayer* group = new GroupLayer;
	fDoc.AddLayer(group);
	MeshLayer* inner = new MeshLayer;
	group->AddLayer(inner);
	ScriptInterface si(&fDoc, nullptr);
	si.PlaceLayerBehindAnother(group, inner);	// its own sub-layer: nothing
	EXPECT_EQ(group, fDoc.Layer(2));
	// Behind means a lower index on the same level: the layer leaves the document's list and takes
	// index 0 in the group, with the inner layer now at 1.
	si.PlaceLayerBehindAnother(second, inner);
	ASSERT_EQ(2, group->CountLayers());
	EXPECT_EQ(second, group->Layer(0));
	// Without another layer to go behind, the layer moves to the very back of the top level, so it
	// has index 0 and no parent.
	si.PlaceLayerBehindAnother(inner, nullptr);
	EXPECT_EQ(inner, fDoc.Layer(0));
	EXPECT_EQ(nullptr, inner->Parent());
	EXPECT_TRUE(fDoc.IsDirty());
}

TEST_F(ScriptIface, LayerCastsAnswerTheSubclassOrNil)
{
	SwitchLayer* switcher = new SwitchLayer;
	fDoc.AddLayer(switcher);
	ScriptInterface si(&fDoc, nullptr);
	lua_State* state = fHost->State();
	tolua_pushusertype(state, switcher, "VanuLayer");
	lua_setglobal(state, "switcher");
	// The type name is taken right after each cast, because a later cast relabels the same handle
	// and would change what an earlier result reports.
	ASSERT_EQ(0, RunWith(si, R"(
		local function t(v) if v == nil then return "nil" end return tolua.type(v) end
		group = t(si:LayerAsGroup(switcher))
		switch = t(si:LayerAsSwitch(switcher))
		image = t(si:LayerAsImage(switcher))
		particle = t(si:LayerAsParticle(si.layer))
		none = t(si:LayerAsGroup(nil))
		mesh = t(si:Mesh())
		skeleton = t(si:Skeleton())
	)"));
	// A switch layer also passes as a group, so both casts succeed on it while the image cast
	// gives nil.
	EXPECT_EQ("GroupLayer", String("group"));
	EXPECT_EQ("SwitchLayer", String("switch"));	// the one handle, relabelled again
	EXPECT_EQ("nil", String("image"));
	EXPECT_EQ("nil", String("particle"));
	EXPECT_EQ("nil", String("none"));
	EXPECT_EQ("M_Mesh", String("mesh"));
	EXPECT_EQ("nil", String("skeleton"));
	// The vector layer gave nil above. Once the switch layer is selected, Skeleton must answer
	// with that layer's own.
	EXPECT_EQ(switcher->Skeleton(), [&] {
		si.SetSelLayer(switcher);
		return si.Skeleton();
	}());
}

struct SentCase {
	const char* script;
	// The message numbers in order of arrival; an empty list means that nothing may reach the
	// window.
	std::vector<int> sent;
};

class ScriptIfaceMessages : public ScriptIface, public ::testing::WithParamInterface<SentCase> {};

TEST_P(ScriptIfaceMessages, ReachTheScriptWindow)
{
	ScriptInterface si(&fDoc, nullptr);
	ASSERT_EQ(0, RunWith(si, GetParam().script));
	EXPECT_EQ(GetParam().sent, fWindow->fReceived);
}

// Keyframe messages go through from 10000 to 10063; one below and one above are dropped, by the
// method and the free function alike. UpdateSelectedChannels sends no window message, as it goes
// to the panel services.
INSTANTIATE_TEST_SUITE_P(Sends, ScriptIfaceMessages, ::testing::Values(
	SentCase{"si:NewKeyframe(10064)", {}}, SentCase{"si:NewKeyframe(10000)", {10000}},
	SentCase{"si:NewKeyframe(9999)", {}}, SentCase{"si:NewKeyframe(10063)", {10063}},
	SentCase{"VANU.NewKeyframe(10064)", {}}, SentCase{"VANU.NewKeyframe(10000)", {10000}},
	SentCase{"VANU.Redraw()", {1001}}, SentCase{"si:UpdateUI()", {1006}},
	SentCase{"si:UpdateSelectedChannels()", {}},
	SentCase{"si:SetSoundtrack('tune.wav')", {3207}}));

TEST_F(ScriptIface, SoundtrackCarriesThePathAndNothingGoesWithoutAWindow)
{
	ScriptInterface si(&fDoc, nullptr);
	si.SetSoundtrack("music/tune.wav");
	EXPECT_EQ("music/tune.wav", fWindow->fPath);
	// With no window set the three calls that follow must do nothing, so the list checked at the
	// end still holds only the soundtrack message.
	SetScriptWindow(nullptr);
	si.UpdateUI();
	Redraw();
	NewKeyframe(10000);
	SetScriptWindow(fWindow);
	EXPECT_EQ(std::vector<int>{3207}, fWindow->fReceived);
}

TEST_F(ScriptIface, SetCurFrameAndSetSelLayerMoveTheDocument)
{
	MeshLayer* second = new MeshLayer;
	fDoc.AddLayer(second);
	ScriptInterface si(&fDoc, nullptr);
	tolua_pushusertype(fHost->State(), second, "VanuLayer");
	lua_setglobal(fHost->State(), "second");
	// The script reads si.frame after the call, which shows that the record follows the document
	// and does not keep the frame it was made with.
	ASSERT_EQ(0, RunWith(si, "si:SetCurFrame(9) si:SetSelLayer(second) f = si.frame"));
	EXPECT_EQ(9, fDoc.CurFrame());
	EXPECT_EQ(9, Number("f"));
	EXPECT_EQ(second, fDoc.CurrentLayer());
	EXPECT_EQ(second, si.fLayer);
}

TEST_F(ScriptIface, AudioOfAMissingFileAnswersZero)
{
	ScriptInterface si(&fDoc, nullptr);
	// After a failed begin there is no audio object, and the amplitude calls must answer 0 without
	// touching one.
	ASSERT_EQ(0, RunWith(si, R"(
		d = si:BeginAudioExtraction("no/such/sound.wav")
		a = si:GetAudioAmplitude(0, 1)
		r = si:GetAudioRMSAmplitude(0, 1)
		m = si:GetAudioMaxAmplitude(0, 1)
	)"));
	EXPECT_EQ(0, Number("d"));
	EXPECT_EQ(0, Number("a"));
	EXPECT_EQ(0, Number("r"));
	EXPECT_EQ(0, Number("m"));
	EXPECT_EQ(nullptr, si.fAudio);
}

TEST_F(ScriptIface, AudioOfTheClickIsReadAndEnded)
{
	std::string path = std::string(VANU_TEST_TMP_DIR) + "/scriptiface_click.wav";
	std::vector<uint8_t> bytes = ClickSoundBytes();
	QE_WavSound wav;
	ASSERT_TRUE(ParseWavFile(bytes.data(), bytes.size(), &wav));
	// Format tag 1 is plain PCM in a WAV header; one channel means mono.
	EXPECT_EQ(1, wav.fFormatTag);
	EXPECT_EQ(1, wav.fChannels);
	// BeginAudioExtraction takes a path, so the bytes go to a file first. The unnamed stream
	// closes at the end of the statement, before the file is read.
	std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
		std::streamsize(bytes.size()));
	ScriptInterface si(&fDoc, nullptr);
	float duration = si.BeginAudioExtraction(path.c_str());
	EXPECT_GT(duration, 0.005f);
	EXPECT_LT(duration, 0.05f);
	// The duration is known to exceed 0.005 by now, so the measured stretch lies inside the click.
	EXPECT_GT(si.GetAudioMaxAmplitude(0.0f, 0.005f), 0.3f);
	EXPECT_GT(si.GetAudioRMSAmplitude(0.0f, 0.005f), 0.05f);
	si.EndAudioExtraction();
	EXPECT_EQ(nullptr, si.fAudio);
	EXPECT_EQ(0.0f, si.GetAudioAmplitude(0.0f, 0.005f));
	std::remove(path.c_str());
}

// The click is decoded from a private scratch file made new in TMPDIR: a
// file already at the name a process could guess keeps its bytes and nothing
// is left beside it. In a child, since the click is made once per
// process; a child that hangs fails the test.
TEST(ClickSound, FileAlreadyAtTheScratchNameKeepsItsBytes)
{
	std::string folder = std::string(VANU_TEST_TMP_DIR) + "/click_scratch";
	// Leftovers of an earlier run would spoil the count of entries, which must be exactly one.
	std::filesystem::remove_all(folder);
	std::filesystem::create_directories(folder);
	pid_t child = fork();
	ASSERT_GE(child, 0);
	if (child == 0) {
		// Set after the fork, so the test process keeps its own TMPDIR.
		setenv("TMPDIR", folder.c_str(), 1);
		// getpid must be called in the child, because the name to be occupied contains the process
		// that plays the click.
		std::string name = folder + "/vanu-click-" + std::to_string(getpid()) + ".wav";
		std::ofstream(name, std::ios::binary) << "not a click";
		PlayClickSound();
		std::ifstream back(name, std::ios::binary);
		std::string text((std::istreambuf_iterator<char>(back)), std::istreambuf_iterator<char>());
		size_t entries = 0;
		for (auto it = std::filesystem::directory_iterator(folder);
				it != std::filesystem::directory_iterator(); ++it)
			entries++;
		// _exit skips the exit handlers and buffers inherited from the test process, which would
		// otherwise run or be written twice. The one entry allowed is the file put there above.
		_exit(text == "not a click" && entries == 1 ? 0 : 1);
	}
	int status = 0;
	auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
	// With WNOHANG waitpid returns 0 while the child still runs, so the loop can keep an eye on
	// the deadline.
	while (waitpid(child, &status, WNOHANG) == 0) {
		if (std::chrono::steady_clock::now() > deadline) {
			kill(child, SIGKILL);
			// Collects the killed child, so no zombie is left behind for the rest of the run.
			waitpid(child, &status, 0);
			FAIL() << "the click did not come within 30 s";
		}
		std::this_thread::sleep_for(std::chrono::milliseconds(20));
	}
	// False if a signal ended the child, in which case there is no exit status to read.
	ASSERT_TRUE(WIFEXITED(status));
	EXPECT_EQ(0, WEXITSTATUS(status)) << "the file at the scratch name changed, or a file "
		"was left beside it";
	std::filesystem::remove_all(folder);
}

TEST_F(ScriptIface, PixelsAndDocumentUnitsAndTheLineWidthOfNewShapes)
{
	ScriptInterface si(&fDoc, nullptr);
	ASSERT_EQ(0, RunWith(si, "p = si:PixelToDoc(120) q = si:DocToPixel(0.5) w = si:NewShapeLineWidth()"));
	// 120 / 240 = 0.5 and 0.5 * 240 = 120: the two calls undo each other, and one pixel is 1/240.
	EXPECT_NEAR(0.5, Number("p"), 1e-7);
	EXPECT_NEAR(120.0, Number("q"), 1e-5);
	EXPECT_NEAR(1.0 / 240.0, Number("w"), 1e-7);

	M_Shape defaults(0);
	M_Style applied(0);
	applied.fDefineLineWidth = true;
	applied.fLineWidth = 0.02f;
	defaults.fMyStyle.fDefineLineWidth = true;
	defaults.fMyStyle.fLineWidth = 0.01f;
	defaults.fLineStyle = &applied;
	gDefaultShape = &defaults;
	// Both styles define a width at this point and the shape's own 0.01 wins; the applied 0.02
	// counts only once the own style no longer defines one.
	EXPECT_FLOAT_EQ(0.01f, si.NewShapeLineWidth());	// the own style defines it
	defaults.fMyStyle.fDefineLineWidth = false;
	EXPECT_FLOAT_EQ(0.02f, si.NewShapeLineWidth());
	// The global and the shape point at locals of this test, so both pointers are cleared before
	// those locals are destroyed.
	defaults.fLineStyle = nullptr;
	gDefaultShape = nullptr;
}

TEST_F(ScriptIface, AddPointKeyframeKeysTheSelectedPoints)
{
	LoadMesh(kTriangle);
	SelectPoints({1});
	Mesh().PointAt(1)->fPos.Set(0.7f, 0.1f);	// moved by a tool, not yet keyed
	ScriptInterface si(&fDoc, nullptr);
	// Keys the position the point has now, not the value its channel held, so a script may move
	// points first and key them afterwards.
	si.AddPointKeyframe(6);
	EXPECT_TRUE(Mesh().PointAt(1)->fAnimPos.HasKey(6));
	EXPECT_FALSE(Mesh().PointAt(0)->fAnimPos.HasKey(6));
	QE_Vector2 keyed = Mesh().PointAt(1)->fAnimPos.GetValue(6);
	EXPECT_FLOAT_EQ(0.7f, keyed.x);
	EXPECT_FLOAT_EQ(0.1f, keyed.y);
}

// The panels layer's side, as a fake: what reached it.
class FakePanels : public ScriptPanelServices {
public:
	// Installs itself on construction and remembers what was there; the destructor puts that back,
	// so the fake serves just as long as it is in scope.
	FakePanels() : fPrevious(SetScriptPanelServices(this)) {}
	~FakePanels() override { SetScriptPanelServices(fPrevious); }

	void UpdateSelectedChannels() override { fChannelUpdates++; }
	void InsertText(M_Mesh* mesh, int frame, const char* font, const char* text,
		float documentHeight, bool oneFill, bool centre, int line) override
	{
		fMesh = mesh;
		fFrame = frame;
		// Font first, then text, though a script passes them the other way round; "Sans|Hi" thus
		// also shows that they were not swapped.
		fText = std::string(font) + "|" + text;
		fHeight = documentHeight;
		// Packs the two switches into one number, 1 for one fill and 2 for centre, so the call
		// with true and false gives 1.
		fFlags = (oneFill ? 1 : 0) + (centre ? 2 : 0);
		fLine = line;
	}
	int CountFontNames() override { return int(fFonts.size()); }
	// The index is not checked, so callers must stay below CountFontNames.
	const char* FontNameAt(int index) override { return fFonts[size_t(index)]; }

	// Out of alphabetical order, so a sorted result cannot come from plain copying.
	std::vector<const char*> fFonts = {"Serif", "Mono", "Sans"};
	int fChannelUpdates = 0;
	M_Mesh* fMesh = nullptr;
	int fFrame = -1;
	std::string fText;
	float fHeight = 0.0f;
	int fFlags = -1;
	int fLine = -1;

private:
	ScriptPanelServices* fPrevious;	// not owned
};

TEST_F(ScriptIface, TextFontsAndChannelsGoThroughThePanels)
{
	FakePanels panels;
	fDoc.SetCurFrame(4);
	ScriptInterface si(&fDoc, nullptr);
	QE_TextList list(1, 0);
	list.AddItem("Arial");
	lua_State* state = fHost->State();
	tolua_pushusertype(state, &list, "QE_TextList");
	lua_setglobal(state, "list");
	ASSERT_EQ(0, RunWith(si, R"(
		si:InsertText("Hi", "Sans", true, false, 2)
		si:FillInFontList(list)
		si:UpdateSelectedChannels()
	)"));
	EXPECT_EQ(&Mesh(), panels.fMesh);
	// The script names no frame: 4 is the document's current frame, taken over by the record.
	EXPECT_EQ(4, panels.fFrame);
	EXPECT_EQ("Sans|Hi", panels.fText);
	EXPECT_FLOAT_EQ(240.0f, panels.fHeight);
	EXPECT_EQ(1, panels.fFlags);
	EXPECT_EQ(2, panels.fLine);
	EXPECT_EQ(1, panels.fChannelUpdates);
	std::vector<std::string> items;
	for (int i = 0; i < list.CountItems(); i++)
		items.push_back(list.GetItem(i));
	// The item that was already in the list stays, and the font names follow it sorted.
	EXPECT_EQ((std::vector<std::string>{"Arial", "Mono", "Sans", "Serif"}), items);

	si.SetSelLayer(nullptr);	// no vector layer: no text
	// Cleared so that the pointer left by the first call is not taken for a second one.
	panels.fMesh = nullptr;
	si.InsertText("Hi", "Sans", true, false, 0);
	EXPECT_EQ(nullptr, panels.fMesh);
}

}	// namespace
}	// namespace vanu_scriptinterface_test

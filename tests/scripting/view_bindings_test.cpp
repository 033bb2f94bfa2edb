// tests/scripting/view_bindings_test.cpp: the editing view as scripts reach
// it through VANU.VanuView: the argument checks and their messages, the
// results and in/out numbers, the defaults of the optional arguments, and the
// mouse record that a tool's member handles write into.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <tolua++.h>

#include "app/vanu_view.h"
#include "core/qe_blendtables.h"
#include "core/qe_matrix.h"
#include "core/qe_message.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "render/layerrenderer.h"
#include "scripting/mouseevent.h"
#include "scripting/scriptmanager.h"
#include "scripting/vanuscript.h"
#include "tests/support/mesh_text.h"
#include "tests/support/message_log.h"
#include "tests/support/script_manager_fixture.h"

namespace view_bindings_test {

namespace {

using vanu_script_manager_fixture::ScriptManagerFixture;

constexpr int kWidth = 400;
constexpr int kHeight = 300;
const float kPeaked = 0.001f;	// straight segments between the points

// Puts a real view on a logged root, over a document whose current layer is one empty mesh layer.
// The tests prepare state in C++, run Lua against the globals view and layer, and then compare
// either in Lua through Check or in C++ through Number and Global.
class ViewBindings : public ScriptManagerFixture {
protected:
	void SetUp() override
	{
		ScriptManagerFixture::SetUp();
		BuildBlendTables();
		InstallLayerRenderer();
		// A copy of the preferences as they were before the test. TearDown writes it back, so
		// changes made by one test do not reach the next.
		fSavedPrefs = VanuPreferences();
		fLayer = new MeshLayer();
		fDoc.AddLayer(fLayer);
		fDoc.SetCurrentLayer(fLayer);
		// Starts with the 3-D switch off; the drag test turns it on for its orbit case.
		fDoc.SetAllow3D(false);
		fRoot = AddLoggedRoot(&fScreen, kWidth, kHeight);
		// The rectangle's right and bottom are the last pixels inside it, hence the minus one: 0
		// to 399 gives the width of 400 that the graphics test reads.
		fView = new VanuView(QE_Rect(0, 0, kWidth - 1, kHeight - 1), &fDoc,
			FOLLOW_LEFT | FOLLOW_TOP, true);
		fRoot->AddChild(fView);
		fView->Draw();	// the first drawing fits the frame
		// Defines the Lua checks the tests call, such as eq, cases and raises, so it has to run
		// before the first Check.
		ASSERT_EQ(0, fManager->RunFile(VANU_LUA_TEST_DIR "/support.lua"));
		Expose(fView, "VanuView", "view");
		Expose(fLayer, "VanuLayer", "layer");
		// P builds a point that Lua owns, so the scripts can write pixel positions inline and
		// leave the objects to the collector.
		ASSERT_EQ(0, fManager->RunString("function P(x, y) local p = QE.Point:new_local()"
			" p:Set(x, y) return p end", "points"));
	}

	void TearDown() override
	{
		VanuPreferences() = fSavedPrefs;
		ScriptManagerFixture::TearDown();
	}

	void Expose(void* object, const char* className, const char* global)
	{
		// Pushes a plain handle without giving Lua ownership. The C++ object must outlive the uses
		// of the global, and the collector does not delete it.
		tolua_pushusertype(fManager->State(), object, className);
		lua_setglobal(fManager->State(), global);
	}

	// Runs Lua text with the checks of support.lua; each failed check fails the test.
	void Check(const char* text)
	{
		// A failed assertion here returns from Check only, not from the calling test. The last
		// console text is added to the message, or nothing when the console is empty.
		ASSERT_EQ(0, fManager->RunString(text, "check"))
			<< (ConsoleTexts().empty() ? "" : ConsoleTexts().back());
		lua_State* state = fManager->State();
		// The table stays on top of the stack through the loop, so index -1 means the table at the
		// start of each round.
		lua_getglobal(state, "test_failures");
		// Lua lists count from 1, so the loop includes the length itself.
		for (int i = 1; i <= int(lua_objlen(state, -1)); i++) {
			lua_rawgeti(state, -1, i);
			ADD_FAILURE() << lua_tostring(state, -1);
			// Takes off the message only; without this the next round would index a string instead
			// of the table.
			lua_pop(state, 1);
		}
		lua_pop(state, 1);
		// Emptied so that a later Check in the same test does not report the same failures again.
		fManager->RunString("test_failures = {}", "check");
	}

	// Goes through the text form of the value. std::stod throws when the text does not start with
	// a number, so the expression must be numeric.
	double Number(const char* expression) { return std::stod(Global(expression)); }

	void ReadMesh(const std::vector<std::pair<float, float>>& points,
		const std::vector<CurveText>& curves, const std::vector<ShapeText>& shapes = {})
	{
		// As in Check, a failure ends only this helper, and the test continues with whatever mesh
		// the layer holds.
		ASSERT_TRUE(ReadMeshText(fLayer->Mesh(), MeshText(points, curves, shapes)));
		fLayer->SetCurFrame(0);
	}

	// A closed curve through four consecutive points: Square(4) uses points 4, 5, 6 and 7. Its
	// corners are peaked, so the sides are straight and hits can be worked out from the corner
	// positions.
	static CurveText Square(int first)
	{
		return CurveText{{first, first + 1, first + 2, first + 3}, true,
			{kPeaked, kPeaked, kPeaked, kPeaked}};
	}

	VanuPrefs fSavedPrefs;
	MeshLayer* fLayer = nullptr;	// owned by fDoc
	// Declared as a member and not allocated, so the screen lives as long as the fixture, and the
	// root and view it owns go with it.
	QE_Layer fScreen{FOLLOW_LEFT | FOLLOW_TOP};
	MessageLog* fRoot = nullptr;	// owned by fScreen
	VanuView* fView = nullptr;		// owned by fRoot
};

TEST_F(ViewBindings, EveryMethodIsThere)
{
	// The count of 24 guards the list itself, since a name dropped from it would otherwise go
	// unnoticed. The final check shows that methods of the base view class are not inherited by
	// the binding.
	Check(R"(
		local names = {"Refresh", "DrawMe", "Point2Vec", "PickPoint", "PickEdge", "PickShape",
			"PickBone", "FloodSelect", "Graphics", "ResetView", "PanDown", "PanMoved", "PanUp",
			"ZoomDown", "ZoomMoved", "ZoomUp", "RotateDown", "RotateMoved", "RotateUp",
			"OrbitDown", "OrbitMoved", "OrbitUp", "DrawPreviewShape", "SelectScreenBox"}
		eq(table.getn(names), 24, "the list")
		cases(names, function(name) eq(type(VANU.VanuView[name]), "function", name) end)
		eq(view.Enable, nil, "QE_View's methods are not reachable")
	)");
}

TEST_F(ViewBindings, ArgumentChecksAndTheirMessages)
{
	// Argument numbers count self as 1, so the matrix of Point2Vec is argument 3 and the segment
	// of PickEdge is argument 4. "[no object]" stands on the given side for a missing argument and
	// on the wanted side for a surplus one. An explicit nil is not the same as leaving an optional
	// number out: it is refused, while nil for an object passes the check and reaches the method.
	Check(R"(
		local function arg(name, n, given, wanted)
			return "error in function '" .. name .. "'.\n     argument #" .. n .. " is '"
				.. given .. "'; '" .. wanted .. "' expected.\n"
		end
		cases({
			{function() view.Refresh() end, arg("Refresh", 1, "[no object]", "VanuView"),
				"a dot instead of a colon"},
			{function() VANU.VanuView.Refresh(nil) end, "invalid 'self' in function 'Refresh'",
				"a nil self"},
			{function() VANU.VanuView.PickEdge(nil, P(1, 1), 0, 0) end,
				"invalid 'self' in function 'PickEdge'", "a nil self of an outside operation"},
			{function() view:Point2Vec(P(1, 1)) end, arg("Point2Vec", 3, "[no object]", "QE_Matrix"),
				"the matrix must be given"},
			{function() view:PickPoint() end, arg("PickPoint", 2, "[no object]", "QE_Point"),
				"a missing point"},
			{function() view:PickPoint(QE.Vector2:new_local()) end,
				arg("PickPoint", 2, "QE_Vector2", "QE_Point"), "a vector for a point"},
			{function() view:PickEdge(P(1, 1), 0) end, arg("PickEdge", 4, "[no object]", "number"),
				"the segment is required"},
			{function() view:PickShape(P(1, 1), nil) end, arg("PickShape", 3, "nil", "number"),
				"an explicit nil for the optional last"},
			{function() view:ResetView("fit") end, arg("ResetView", 2, "string", "number"),
				"a text that is no number"},
			{function() view:PickBone(P(1, 1), QE.Vector2:new_local(), layer) end,
				arg("PickBone", 5, "[no object]", "boolean"), "exact is required"},
			{function() view:PickBone(P(1, 1), P(1, 1), layer, true) end,
				arg("PickBone", 3, "QE_Point", "QE_Vector2"), "a point for the position"},
			{function() view:PanUp() end, arg("PanUp", 2, "[no object]", "QE_Point"),
				"the release takes the point"},
			{function() view:DrawMe(1) end, arg("DrawMe", 2, "number", "[no object]"),
				"one argument too many"},
			{function() view:FloodSelect(P(1, 1), 3, 4) end,
				arg("FloodSelect", 4, "number", "[no object]"), "an extra radius"},
		}, function(c) raises(c[1], c[2], c[3]) end)
		-- Numeric strings pass number checks; nil passes object checks.
		eq(view:ResetView("0"), nil, "a numeric mode")
		eq(view:PickPoint(nil), -1, "a nil point picks nothing")
		local c, s = view:PickEdge(nil, 4, 5)
		eq(c, 4, "a nil point leaves the curve") eq(s, 5, "and the segment")
	)");
}

// The vector comes back as a new object of Lua's; without a matrix the
// current layer's full transform is undone.
TEST_F(ViewBindings, Point2VecResults)
{
	// Moves the layer so that its space differs from the view's. With an untouched layer, passing
	// nil and passing an identity matrix could give the same vector.
	fLayer->fTranslation.SetValue(0, QE_Vector3(0.25f, -0.5f, 0));
	fLayer->SetCurFrame(0);
	QE_Point pt(260, 100);
	QE_Vector2 layerSpace = fView->Point2Vec(pt, nullptr);
	QE_Matrix identity;
	QE_Vector2 viewSpace = fView->Point2Vec(pt, &identity);
	// Makes sure the two expected results really differ, or the comparisons below could not tell
	// which matrix was used.
	ASSERT_GT(std::fabs(layerSpace.y - viewSpace.y), 0.1f);
	// Writing a2.x after the last call tests the copies: if both calls had handed out one shared
	// vector, a.x would read 50 below.
	Check("a = view:Point2Vec(P(260, 100), nil) b = view:Point2Vec(P(260, 100), QE.Matrix:new_local())"
		" eq(tolua.type(a), 'QE_Vector2', 'a vector') a2 = view:Point2Vec(P(260, 100), nil)"
		" eq(rawequal(a, a2), false, 'each call gives a new vector') a2.x = 50");
	EXPECT_NEAR(layerSpace.x, Number("a.x"), 1e-5);
	EXPECT_NEAR(layerSpace.y, Number("a.y"), 1e-5);
	EXPECT_NEAR(viewSpace.x, Number("b.x"), 1e-5);
	EXPECT_NEAR(viewSpace.y, Number("b.y"), 1e-5);
	// Collecting one result must leave the other readable, so each has memory of its own.
	fManager->RunString("a2 = nil collectgarbage('collect')", "check");
	EXPECT_NEAR(layerSpace.x, Number("a.x"), 1e-5);	// the copies are separate
}

TEST_F(ViewBindings, GraphicsIsTheViewsOwnTarget)
{
	// Both calls must yield the identical Lua value, not just two handles to the same target.
	Check("g = view:Graphics() eq(tolua.type(g), 'XGraphics', 'the class')"
		" eq(rawequal(g, view:Graphics()), true, 'one handle for the one target')"
		" eq(g:Width(), 400, 'QE_Graphics methods apply') eq(g:Height(), 300, 'height')"
		" g:Clear(10, 20, 30)");
	// The colour set from Lua, 10, 20, 30, is 0A, 14, 1E in hexadecimal, behind a full alpha of
	// FF. Reading it from the screen's buffer shows that the handle draws into the view's real
	// target.
	EXPECT_EQ(0xFF0A141Eu, BufferPixel(&fScreen, 5, 5));
	// Dropping the handle and collecting must not destroy the target, which the next line still
	// uses.
	EXPECT_EQ(0, fManager->RunString("g = nil collectgarbage('collect')", "check"));
	EXPECT_EQ(400, fView->Graphics()->Width());	// not Lua's to free
}

TEST_F(ViewBindings, PickShapeWithAndWithoutLast)
{
	// Three overlapping squares over the view's centre.
	const float h = 0.2f;
	std::vector<std::pair<float, float>> points;
	std::vector<CurveText> curves;
	std::vector<ShapeText> shapes;
	// Each square is shifted by 0.05 from the one before. The third spans x from -0.1 to 0.3, so
	// the centre (0, 0) lies inside all three.
	for (int s = 0; s < 3; s++) {
		float dx = 0.05f * float(s);
		for (auto corner : {std::pair<float, float>{-h, -h}, {h, -h}, {h, h}, {-h, h}})
			points.push_back({corner.first + dx, corner.second});
		// Square s uses points 4 * s to 4 * s + 3, matching the order in which its corners were
		// just added. The shape then takes all four segments of curve s.
		curves.push_back(Square(4 * s));
		shapes.push_back(ShapeText{{{s, 0}, {s, 1}, {s, 2}, {s, 3}}, true, false});
	}
	// The last shape, 2, wins at the centre. A last of 0 or 1 gives that shape instead, while a
	// value outside 0 to 2, such as -7 or 9, acts as if none was given.
	ReadMesh(points, curves, shapes);
	Check(R"(
		local centre = P(200, 150)
		eq(view:PickShape(centre), 2, "without last every shape is tested")
		cases({{-1, 2}, {-7, 2}, {0, 0}, {1, 1}, {2, 2}, {9, 2}}, function(c)
			eq(view:PickShape(centre, c[1]), c[2], "last " .. c[1])
		end)
		eq(view:PickShape(P(5, 5)), -1, "nothing under the pointer")
		eq(view:PickPoint(P(5, 5)), -1, "no point there")
	)");
}

TEST_F(ViewBindings, PickEdgeInOutNumbers)
{
	// Curves 0 and 2 cross the centre; curve 1 is far away.
	ReadMesh({{-0.5f, 0.0f}, {0.5f, 0.0f}, {-0.5f, 0.9f}, {0.5f, 0.9f}, {0.0f, -0.5f},
		{0.0f, 0.5f}, {0.0f, 0.8f}},
		{CurveText{{0, 1}, false, {kPeaked, kPeaked}},
			CurveText{{2, 3}, false, {kPeaked, kPeaked}},
			CurveText{{4, 5, 6}, false, {kPeaked, kPeaked, kPeaked}}});
	// The two numbers name the edge to pass over and are replaced by the edge found. Skipping
	// curve 0 gives curve 2, whose segment 0 runs through the centre, and skipping curve 2 gives
	// curve 0. A segment of -1 still skips the curve. A miss sets both to -1, even when other
	// numbers went in.
	Check(R"(
		local centre = P(200, 150)
		cases({{-1, -1, 0, 0}, {0, 0, 2, 0}, {0, -1, 2, 0}, {2, -1, 0, 0}}, function(c)
			local curve, segment = view:PickEdge(centre, c[1], c[2])
			eq(curve, c[3], "curve skipping " .. c[1] .. "," .. c[2])
			eq(segment, c[4], "segment skipping " .. c[1] .. "," .. c[2])
		end)
		local curve, segment = view:PickEdge(P(5, 5), 1, 0)
		eq(curve, -1, "a miss") eq(segment, -1, "a miss")
		eq(table.getn({view:PickEdge(centre, -1, -1)}), 2, "two results")
	)");
	// Without a current vector layer the numbers come back as given.
	GroupLayer* group = new GroupLayer();
	// The document takes the group over, and it has to hold it before the group can serve as its
	// current layer.
	fDoc.AddLayer(group);
	fDoc.SetCurrentLayer(group);
	// The inputs 3 and 4 tell this apart from a miss, which would have returned -1 for both.
	Check("local c, s = view:PickEdge(P(200, 150), 3, 4) eq(c, 3, 'curve kept') eq(s, 4, 'segment kept')");
	fDoc.SetCurrentLayer(nullptr);
	Check("local c, s = view:PickEdge(P(200, 150), -1, -1) eq(c, -1, 'no layer') eq(s, -1, 'no layer')"
		" eq(view:PickShape(P(200, 150)), -1, 'no shape without a layer')");
}

TEST_F(ViewBindings, ResetViewModes)
{
	// The points span x from -0.5 to 0.5 and y from -0.25 to 0.25, centred on the origin, so
	// fitting all of them needs no pan.
	ReadMesh({{-0.5f, -0.25f}, {0.5f, 0.25f}, {0.0f, 0.0f}}, {CurveText{{0, 1, 2}}});
	// Selects (0.5, 0.25) and (0, 0). Their box has its centre at (0.25, 0.125), which is why mode
	// 1 expects a pan of -0.25, -0.125.
	fLayer->Mesh().PointAt(1)->fSelected = true;
	fLayer->Mesh().PointAt(2)->fSelected = true;
	XGraphics* g = fView->Graphics();
	// The width is the tighter fit: 0.9 * (4/3) / 0.5 is 2.4, while the height would allow 0.9 /
	// 0.25, or 3.6. For the selection, with half sizes 0.25 and 0.125, the width limits again and
	// the zoom is 4.8.
	const float allPoints = 0.9f * (4.0f / 3.0f) / 0.5f;	// sx 0.5, sy 0.25
	struct Case {
		const char* call;
		float zoom, panX, panY;
	} cases[] = {
		{"view:ResetView()", 0.9f, 0, 0},	// the frame
		{"view:ResetView(2)", 0.9f, 0, 0},
		{"view:ResetView(0)", allPoints, 0, 0},
		{"view:ResetView(1)", 0.9f * std::min((4.0f / 3.0f) / 0.25f, 1.0f / 0.125f), -0.25f,
			-0.125f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.call);
		// Zoom, pan and rotation start from values no case expects, so a mode that left one of
		// them alone would fail.
		g->SetZoom(3.0f);
		g->SetPan(0.7f, 0.7f);
		g->SetRotation(1.0f);
		Check(c.call);
		EXPECT_NEAR(c.zoom, g->GetZoom(), 1e-4f);
		EXPECT_NEAR(c.panX, g->GetPan().x, 1e-5f);
		EXPECT_NEAR(c.panY, g->GetPan().y, 1e-5f);
		EXPECT_FLOAT_EQ(0.0f, g->GetRotation());
	}
}

// Each script drag reaches its own operation of the view.
TEST_F(ViewBindings, NavigationDrags)
{
	XGraphics* g = fView->Graphics();
	// The flags say which parts of the view a drag may change. Those expected to stay unchanged
	// matter as much, since they show that no drag reaches another's operation.
	struct Case {
		const char* drag;
		bool pans, zooms, rotates, orbits;
	} cases[] = {
		{"Pan", true, false, false, false},
		{"Zoom", false, true, false, false},
		{"Rotate", false, false, true, false},
		{"Orbit", false, true, false, true},	// the outside view starts at zoom 1
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.drag);
		fDoc.SetAllow3D(c.orbits);	// the outside view needs the 3-D switch
		// Back to the frame: zoom 0.9, no pan and no rotation. The comparisons below measure
		// against these values.
		fView->ResetView(2);
		// For "Pan" this gives PanDown at (300, 150), then PanMoved and PanUp at (200, 50). The
		// drag moves on both axes, so each operation has a movement to act on.
		std::string text = std::string("view:") + c.drag + "Down(P(300, 150)) view:" + c.drag
			+ "Moved(P(200, 50)) view:" + c.drag + "Up(P(200, 50))";
		Check(text.c_str());
		EXPECT_EQ(c.pans, g->GetPan().x != 0.0f);
		// The orbit case counts as zooming because a zoom of 1 differs from the 0.9 set by the
		// reset.
		EXPECT_EQ(c.zooms, std::fabs(g->GetZoom() - 0.9f) > 1e-4f);
		EXPECT_EQ(c.rotates, std::fabs(g->GetRotation()) > 1e-3f);
		EXPECT_EQ(c.orbits, fDoc.IsOutsideViewEnabled());
	}
}

TEST_F(ViewBindings, PickBoneTakesPointPositionLayerAndExact)
{
	// The bone layer is added but not made current. PickBone gets its layer as an argument, so the
	// mesh layer can stay current throughout.
	BoneLayer* bones = new BoneLayer();
	fDoc.AddLayer(bones);
	M_Bone* first = bones->Skeleton()->AddBone(0);
	M_Bone* second = bones->Skeleton()->AddBone(0);
	ASSERT_TRUE(first != nullptr && second != nullptr);
	// Both bones run 0.5 along x. Bone 1 is raised by 0.5, which is 67.5 pixels at 135 to the
	// unit, so it shows near y 83, and x 0.2 shows at 200 + 27 = 227.
	first->fLength = second->fLength = 0.5f;
	first->fRestMatrix.Identity();
	second->fRestMatrix.Identity();
	second->fRestMatrix.Translate(0, 0.5f, 0);
	Expose(bones, "VanuLayer", "bones");
	// Exact picking goes by the pixel: (5, 5) hits nothing even with a position given. Otherwise
	// the nearest bone to the position wins: (0.7, -0.1) is about 0.22 from the end of bone 0 and
	// over 0.6 from bone 1. A nil layer, a layer without bones or a nil position gives -1.
	Check(R"(
		local function V(x, y) local v = QE.Vector2:new_local() v:Set(x, y) return v end
		cases({
			{P(227, 150), V(0.2, 0), true, 0, "on bone 0"},
			{P(227, 83), V(0.2, 0.5), true, 1, "on bone 1"},
			{P(5, 5), V(-3, 0.6), true, -1, "exact: nothing under the pointer"},
			{P(5, 5), V(-3, 0.6), false, 1, "the nearest to the position"},
			{P(5, 5), V(0.7, -0.1), false, 0, "the nearest, the other bone"},
		}, function(c) eq(view:PickBone(c[1], c[2], bones, c[3]), c[4], c[5]) end)
		eq(view:PickBone(P(227, 150), V(0, 0), nil, false), -1, "no layer")
		eq(view:PickBone(P(227, 150), V(0, 0), layer, false), -1, "a vector layer")
		eq(view:PickBone(P(227, 150), nil, bones, false), -1, "a nil position")
	)");
}

TEST_F(ViewBindings, FloodSelectAndPickPointReachTheCurrentLayer)
{
	// Two squares side by side; a fill inside the left one reaches only its sides.
	ReadMesh({{-0.6f, -0.2f}, {-0.2f, -0.2f}, {-0.2f, 0.2f}, {-0.6f, 0.2f}, {0.2f, -0.2f},
		{0.6f, -0.2f}, {0.6f, 0.2f}, {0.2f, 0.2f}}, {Square(0), Square(4)});
	// The left square's centre: x -0.4 of the 0.9-zoomed frame.
	Check("view:FloodSelect(P(200 - 54, 150), 2)");
	M_Mesh& mesh = fLayer->Mesh();
	// Points 0 to 3 belong to the left square and must all be selected; 4 to 7 belong to the right
	// one and must stay as they were.
	for (int i = 0; i < 8; i++)
		EXPECT_EQ(i < 4, mesh.PointAt(i)->fSelected) << i;
	// Point 5 lies at (0.6, -0.2), so it shows 81 pixels right of the centre and 27 below it,
	// since pixel rows grow downwards.
	Check("eq(view:PickPoint(P(200 + 81, 150 + 27)), 5, 'the marker of point 5')");
}

// The box lies between two pixels and holds the points where the view shows
// them, after the layer's transform; nil objects select nothing.
TEST_F(ViewBindings, SelectScreenBoxHoldsThePointsShownInside)
{
	ReadMesh({{-0.6f, -0.2f}, {-0.2f, -0.2f}, {-0.2f, 0.2f}, {-0.6f, 0.2f}}, {Square(0)});
	// The shift of 0.4 takes the sides from x -0.6 and -0.2 to -0.2 and 0.2. Without it point 3
	// would show at 119, outside the first box, and only point 2 would be selected.
	fLayer->fTranslation.SetValue(0, QE_Vector3(0.4f, 0, 0));
	fLayer->SetCurFrame(0);
	// The third box starts at 174, one pixel past the left side at 173, so only points 1 and 2 are
	// inside. In the Ctrl case all four points start selected and the box round the bottom side
	// removes 0 and 1. The seventh table entry asks for a nil mesh.
	Expose(&fLayer->Mesh(), "M_Mesh", "mesh");
	// Shown 135 pixels to the unit: x at 173 and 227, y at 123 and 177.
	Check(R"(
		cases({
			{nil, P(170, 120), P(230, 150), false, "2 3", "the top side, moved right"},
			{layer, P(230, 150), P(170, 120), false, "2 3", "the corners the other way"},
			{nil, P(174, 120), P(230, 180), false, "1 2", "a side just past the box"},
			{nil, P(170, 170), P(230, 180), true, "2 3", "Ctrl takes out"},
			{nil, P(170, 120), P(230, 150), false, "", "no mesh", true},
			{nil, nil, P(230, 150), false, "", "no corner"},
		}, function(c)
			mesh:SelectNone()
			mesh:StartBoxSelection(false)
			if c[4] then
				for i = 0, 3 do mesh:Point(i).fSelected = true end
				mesh:StartBoxSelection(true)
			end
			local boxed = mesh
			if c[7] then boxed = nil end
			view:SelectScreenBox(boxed, c[1], c[2], c[3], c[4])
			eq(selected_points(mesh), c[5], c[6])
		end)
	)");
}

// A tool's handle to the mouse record is the view's own record: what the
// script writes stays until the view fills the record at its next event.
TEST_F(ViewBindings, MouseEventHandlesWriteTheViewsRecord)
{
	std::filesystem::path folder = std::filesystem::path(VANU_TEST_TMP_DIR) / "view_bindings";
	std::filesystem::create_directories(folder);
	std::string path = (folder / "record_tool.lua").string();
	std::ofstream(path) << R"(
ScriptName = "RecordTool"
RecordTool = {}
function RecordTool:OnMouseDown(si, ev)
	pressed = ev
	sameView = rawequal(ev.view, si.view)
	ev.pt.x = 999
	ev.shiftKey = true
end
function RecordTool:OnMouseMoved(si, ev)
	sameRecord = rawequal(ev, pressed)
	movedX = ev.pt.x
	startX = ev.startPt.x
end
)";
	// The hosts are installed before the tool is loaded and removed at the end of the test, after
	// the view has let go of the tool.
	InstallScriptingHosts();
	ToolScript* tool = fManager->LoadToolScript(path.c_str());
	ASSERT_NE(nullptr, tool);
	fManager->fToolScripts.Add(tool);	// the manager deletes it
	fView->SetTool(tool);
	QE_Message message;
	// The press comes in at x 120 without modifiers. The script then writes 999 and a pressed
	// Shift into the record, while y, which it does not touch, stays 80.
	fView->MouseDown(120, 80, MOUSE_LEFT, 0, message);
	// Bound as a reference, so the later checks read the view's current record and not a copy
	// taken after the press.
	MouseEvent& record = fView->MouseRecord();
	EXPECT_EQ(999, record.pt.x);
	EXPECT_EQ(80, record.pt.y);
	EXPECT_TRUE(record.shiftKey);
	EXPECT_EQ("true", Global("sameView"));
	fView->MouseMoved(130, 90, 0, message);
	EXPECT_EQ(130, record.pt.x);	// the view's next event overwrites it
	EXPECT_FALSE(record.shiftKey);
	// The handle kept from the press is the very same Lua value as the one passed to the move, so
	// a script that stores it sees later events through it.
	EXPECT_EQ("true", Global("sameRecord"));
	EXPECT_EQ("130", Global("movedX"));
	// The start point is kept apart from the position: writing 999 to pt.x during the press did
	// not change it.
	EXPECT_EQ("120", Global("startX"));
	fView->MouseUp(130, 90, MOUSE_LEFT, 0, message);
	// The view drops its pointer while the tool still exists, since the manager that owns the tool
	// may delete it during teardown.
	fView->SetTool(nullptr);
	RemoveScriptingHosts();
}

}	// namespace

}  // namespace view_bindings_test

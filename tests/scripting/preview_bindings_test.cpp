// tests/scripting/preview_bindings_test.cpp: the mesh preview (its shapes,
// its fit-to-view zoom and its drawing), the fill colour the previews take
// from the default new shape, and both previews as scripts make and use them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <tolua++.h>

#include "core/qe_blendtables.h"
#include "core/qe_fontlibrary.h"
#include "core/qe_graphics.h"
#include "core/qe_status.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_layer.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "render/layerrenderer.h"
#include "scripting/qe_fontpreview.h"
#include "scripting/qe_meshpreview.h"
#include "tests/scripting/lua_fixture.h"
#include "tests/support/mesh_text.h"
#include "tests/support/message_log.h"

namespace preview_bindings_test {

namespace {

const float kPeaked = 0.001f;	// straight segments between the points

// Packs a colour as 0xAARRGGBB, the layout the pixel checks below compare with: {200, 30, 40, 255}
// gives 0xFFC81E28. The channels are widened to uint32_t before shifting, since an alpha of 255
// shifted by 24 does not fit a signed 32-bit int.
uint32_t
Packed(const rgb_color& c)
{
	return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// Fixture that gives a test a 320 x 240 screen to draw on and puts back the two globals the tests
// change: the preferences, kept as a whole copy, and the default new shape, kept as a pointer.
class Previews : public LuaFixture {
protected:
	void SetUp() override
	{
		LuaFixture::SetUp();
		BuildBlendTables();
		InstallLayerRenderer();
		fSavedPrefs = VanuPreferences();
		fSavedDefault = gDefaultShape;
		// Tests start without a default shape, so a fill colour can only come from one that the
		// test sets itself.
		gDefaultShape = nullptr;
		fRoot = AddLoggedRoot(&fScreen, 320, 240);
	}

	void TearDown() override
	{
		// Some tests leave gDefaultShape pointing at a shape on their own stack, which is gone by
		// now, so the pointer is replaced here and not read.
		gDefaultShape = fSavedDefault;
		VanuPreferences() = fSavedPrefs;
		LuaFixture::TearDown();
	}

	// A preview placed in the root view at (x, y), which owns it.
	QE_MeshPreview* AddPreview(int width, int height, int x = 0, int y = 0)
	{
		QE_MeshPreview* preview = new QE_MeshPreview(width, height, 3);
		preview->MoveTo(x, y);
		fRoot->AddChild(preview);
		return preview;
	}

	// Fills the preview's mesh from text and then sets the layer to frame 0. A failed read ends
	// only this helper, not the calling test, because ASSERT_TRUE returns from the function it
	// stands in.
	static void ReadMesh(QE_MeshPreview* preview, const std::vector<std::pair<float, float>>& points,
		const std::vector<CurveText>& curves)
	{
		ASSERT_TRUE(ReadMeshText(*preview->Mesh(), MeshText(points, curves)));
		preview->Document()->Layer(0)->SetCurFrame(0);
	}

	// Adds the points to the selection without clearing what was selected before; a caller that
	// wants exactly these points calls SelectNone first.
	static void Select(QE_MeshPreview* preview, const std::vector<int>& ids)
	{
		for (int id : ids)
			preview->Mesh()->PointAt(id)->fSelected = true;
	}

	// Runs Lua text with the checks of support.lua; each failed check fails the test.
	void Check(const char* text)
	{
		// A Lua error ends the check here with the last console line as its message, so the
		// failure table is read only after a chunk that ran to its end.
		ASSERT_EQ(0, Run(text)) << (ConsoleLines().empty() ? "" : ConsoleLines().back().text);
		lua_State* state = fHost->State();
		lua_getglobal(state, "test_failures");
		for (int i = 1; i <= int(lua_objlen(state, -1)); i++) {
			// The table is at -1 again at the start of each pass because the entry pushed here is
			// popped below. Lua counts from 1, hence the loop's bounds.
			lua_rawgeti(state, -1, i);
			ADD_FAILURE() << lua_tostring(state, -1);
			lua_pop(state, 1);
		}
		lua_pop(state, 1);
		// Empties the table, so a second Check in the same test does not report the first one's
		// failures again.
		Run("test_failures = {}");
	}

	// Fetches a Lua global as a C++ object, or nullptr when it is not of the named class. The cast
	// from void* is unchecked, so T and className must name the same type. The pop removes only
	// the stack entry; the global still refers to the object.
	template <typename T>
	T* Global(const char* name, const char* className)
	{
		lua_State* state = fHost->State();
		lua_getglobal(state, name);
		tolua_Error error;
		T* object = tolua_isusertype(state, -1, className, 0, &error)
			? static_cast<T*>(tolua_tousertype(state, -1, nullptr)) : nullptr;
		lua_pop(state, 1);
		return object;
	}

	uint32_t Pixel(int x, int y) { return BufferPixel(&fScreen, x, y); }

	VanuPrefs fSavedPrefs;
	M_Shape* fSavedDefault = nullptr;
	QE_Layer fScreen{FOLLOW_LEFT | FOLLOW_TOP};
	MessageLog* fRoot = nullptr;	// owned by fScreen
};

TEST_F(Previews, MeshPreviewOwnsADocumentOfItsSize)
{
	QE_MeshPreview preview(200, 100, 3);
	EXPECT_EQ(200, preview.Bounds().Width());
	EXPECT_EQ(200, preview.Document()->Width());
	EXPECT_EQ(100, preview.Document()->Height());
	ASSERT_EQ(1, preview.Document()->CountLayers());
	EXPECT_EQ(LT_VECTOR, preview.Document()->Layer(0)->LayerType());
	EXPECT_EQ(0, preview.Mesh()->GetNumPoints());
}

// AutoZoom fits the points' box, or the document frame with fewer than two
// points, in a 200 x 100 view of a 200 x 100 document.
TEST_F(Previews, AutoZoomCases)
{
	struct Case {
		const char* label;
		std::vector<std::pair<float, float>> points;
		float translateX;	// of the layer
		float zoom, panX, panY;
	};
	// The expected zoom is 0.9 times the smaller of two ratios, the view being 4 units wide and 2
	// high at zoom 1; the pan is minus the box's centre. The box of 1 by 0.5 gives 4 / 1 and 2 /
	// 0.5, both 4, and pan (-0.5, -0.25). The wide box gives 4 / 2 = 2 against 2 / 0.2 = 10, so 2
	// counts. A line, with no width or no height, keeps 0.9 but is still centred. The huge box
	// would come to 0.0009 and is held at 0.01.
	const Case cases[] = {
		{"no points: the frame", {}, 0, 0.9f, 0, 0},
		{"one point: the frame", {{0.7f, 0.3f}}, 0, 0.9f, 0, 0},
		{"a horizontal line", {{-0.5f, 0.2f}, {0.3f, 0.2f}}, 0, 0.9f, 0.1f, -0.2f},
		{"a vertical line", {{0.4f, -0.5f}, {0.4f, 0.1f}}, 0, 0.9f, -0.4f, 0.2f},
		{"a box", {{0.0f, 0.0f}, {1.0f, 0.5f}}, 0, 0.9f * 4.0f, -0.5f, -0.25f},
		{"a wide box: the width decides", {{-1.0f, -0.1f}, {1.0f, 0.1f}}, 0, 0.9f * 2.0f, 0, 0},
		{"through the layer's transform", {{0.0f, 0.0f}, {1.0f, 0.5f}}, 2.0f, 0.9f * 4.0f,
			-2.5f, -0.25f},
		{"a huge box: at least 0.01", {{-1000.0f, -1000.0f}, {1000.0f, 1000.0f}}, 0, 0.01f, 0,
			0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.label);
		QE_MeshPreview* preview = AddPreview(200, 100);
		std::vector<CurveText> curves;
		// The curve names points 0 and 1, so it can only be given when both exist.
		if (c.points.size() >= 2)
			curves.push_back(CurveText{{0, 1}, false, {kPeaked, kPeaked}});
		ReadMesh(preview, c.points, curves);
		preview->Document()->Layer(0)->fTranslation.SetValue(0, QE_Vector3(c.translateX, 0, 0));
		// ReadMesh set the frame before the translation was given its value, so the frame is set
		// again for the layer to take the new value up.
		preview->Document()->Layer(0)->SetCurFrame(0);
		// AutoZoom has no effect until the preview has been drawn once, so this must come before
		// it.
		preview->Draw();
		XGraphics* g = preview->Target();
		// A rotation and zoom that fit none of the cases show that AutoZoom replaces the old view
		// instead of adjusting it.
		g->SetRotation(0.5f);
		g->SetZoom(7.0f);
		preview->AutoZoom();
		EXPECT_NEAR(c.zoom, g->GetZoom(), 1e-3f);	// the full transform has the camera in it
		EXPECT_NEAR(c.panX, g->GetPan().x, 1e-3f);
		EXPECT_NEAR(c.panY, g->GetPan().y, 1e-3f);
		EXPECT_FLOAT_EQ(0.0f, g->GetRotation());
		// The root owns its children, so the preview is taken out before it is deleted. A new one
		// for each case keeps view settings from carrying over.
		fRoot->RemoveChild(preview);
		delete preview;
	}
}

TEST_F(Previews, AutoZoomBeforeTheFirstDrawingDoesNothing)
{
	QE_MeshPreview preview(200, 100, 3);
	// These two points would give a zoom of 3.6 after a drawing, so the 7.0 that remains shows
	// that the call was ignored and not that there was nothing to fit.
	ReadMesh(&preview, {{0.0f, 0.0f}, {1.0f, 0.5f}}, {CurveText{{0, 1}}});
	preview.Target()->SetZoom(7.0f);
	preview.Target()->SetRotation(0.5f);
	preview.AutoZoom();
	EXPECT_FLOAT_EQ(7.0f, preview.Target()->GetZoom());
	EXPECT_FLOAT_EQ(0.5f, preview.Target()->GetRotation());
}

// A closed square (points 0 to 3) and an open run of three points (4 to 6).
class MeshPreviewShapes : public Previews {
protected:
	void SetUp() override
	{
		Previews::SetUp();
		fPreview = std::make_unique<QE_MeshPreview>(200, 100, 3);
		ReadMesh(fPreview.get(), {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f},
			{-0.8f, 0.0f}, {-0.8f, 0.5f}, {-0.9f, 0.8f}},
			{CurveText{{0, 1, 2, 3}, true, {kPeaked, kPeaked, kPeaked, kPeaked}},
				CurveText{{4, 5, 6}, false, {kPeaked, kPeaked, kPeaked}}});
	}

	std::unique_ptr<QE_MeshPreview> fPreview;
};

TEST_F(MeshPreviewShapes, SelectionDecidesWhetherAShapeIsAdded)
{
	struct Case {
		const char* label;
		std::vector<int> selected;
		bool fill;
		bool added;
		int edges;
	};
	// A segment counts only when both its ends are selected: points 0, 1 and 2 give two segments,
	// 0-1 and 1-2. An outline needs at least one segment, a fill needs some that close. In the
	// last case the four sides close, and the dangling segment 4-5 is kept as well, which makes
	// five edges.
	const Case cases[] = {
		{"the closed square filled", {0, 1, 2, 3}, true, true, 4},
		{"the closed square outlined", {0, 1, 2, 3}, false, true, 4},
		{"two segments filled", {0, 1, 2}, true, false, 0},
		{"one segment outlined", {0, 1}, false, true, 1},
		{"nothing selected", {}, false, false, 0},
		{"an open run filled: every segment dangles", {4, 5, 6}, true, false, 0},
		{"an open run outlined", {4, 5, 6}, false, true, 2},
		{"three closed sides and a dangling run filled", {0, 1, 2, 3, 4, 5}, true, true, 5},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.label);
		M_Mesh* mesh = fPreview->Mesh();
		// Deleting shape 0 moves the others down, so the loop repeats index 0 until the mesh has
		// no shapes left from the previous case.
		while (mesh->GetNumShapes() > 0)
			mesh->DeleteShape(0);
		mesh->SelectNone();
		Select(fPreview.get(), c.selected);
		gFillFailed = true;	// left over from earlier drawing: cleared first
		EXPECT_EQ(c.added, fPreview->CreateShape(c.fill));
		// A refused shape must leave nothing behind in the mesh, so the count is checked as well
		// as the result.
		ASSERT_EQ(c.added ? 1 : 0, mesh->GetNumShapes());
		if (!c.added)
			continue;
		M_Shape* shape = mesh->ShapeAt(0);
		EXPECT_EQ(c.edges, shape->GetNumEdges());
		EXPECT_EQ(c.fill, shape->fHasFill);
		EXPECT_TRUE(shape->fHasOutline);
	}
}

TEST_F(MeshPreviewShapes, NewShapeTakesTheDefaultStyleAndDeselectsTheOthers)
{
	Select(fPreview.get(), {0, 1, 2, 3});
	ASSERT_TRUE(fPreview->CreateShape(true));
	M_Shape* first = fPreview->Mesh()->ShapeAt(0);
	// Without a default new shape nothing of the preferences is set.
	EXPECT_FALSE(first->fMyStyle.fDefineFillCol);
	EXPECT_FALSE(first->fMyStyle.fDefineLineWidth);
	EXPECT_FALSE(first->fMyStyle.fDefineLineCol);
	// Selected by hand, so that the check below can see the next CreateShape deselect it.
	first->fSelected = true;

	M_Shape defaults(0);
	defaults.fMyStyle.fDefineFillCol = true;
	defaults.fMyStyle.fFillCol.SetValue(0, rgb_color{200, 30, 40, 255});
	gDefaultShape = &defaults;
	// The points are not selected again: the second shape is made over the same square, which
	// relies on the first CreateShape leaving the point selection alone.
	ASSERT_TRUE(fPreview->CreateShape(false));
	ASSERT_EQ(2, fPreview->Mesh()->GetNumShapes());
	M_Shape* second = fPreview->Mesh()->ShapeAt(1);
	EXPECT_FALSE(first->fSelected);
	EXPECT_TRUE(second->fMyStyle.fDefineFillCol);
	EXPECT_EQ(200, second->fMyStyle.fFillCol.value.r);
}

// The preview draws the document at its own quality, whatever the editing
// views' quality preference, on the editing views' background, framed.
TEST_F(Previews, DrawingUsesItsOwnQualityOnTheViewBackground)
{
	VanuPreferences().fColBack = rgb_color{10, 20, 30, 255};
	VanuPreferences().fQualityFlags = 0x2;	// curves only: no fills in the editing views
	M_Shape defaults(0);
	defaults.fMyStyle.fDefineFillCol = true;
	defaults.fMyStyle.fFillCol.SetValue(0, rgb_color{200, 30, 40, 255});
	gDefaultShape = &defaults;
	// Placed away from the origin, so the pixel checks add (20, 30) to positions in the preview
	// and would notice drawing that ignores the view's place.
	QE_MeshPreview* preview = AddPreview(200, 100, 20, 30);
	ReadMesh(preview, {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {-0.2f, 0.2f}},
		{CurveText{{0, 1, 2, 3}, true, {kPeaked, kPeaked, kPeaked, kPeaked}}});
	Select(preview, {0, 1, 2, 3});
	// The default shape's fill colour is copied into the new shape here, so gDefaultShape has to
	// be set before this call.
	ASSERT_TRUE(preview->CreateShape(true));
	preview->Draw();
	EXPECT_EQ(0xFFC81E28u, Pixel(20 + 100, 30 + 50));	// the fill at the centre
	EXPECT_EQ(0xFF0A141Eu, Pixel(20 + 10, 30 + 50));	// the background
	EXPECT_EQ(Packed(WidgetOutline), Pixel(20, 30));	// the frame
	// The last pixel of a 200 x 100 view is at (199, 99).
	EXPECT_EQ(Packed(WidgetOutline), Pixel(20 + 199, 30 + 99));
	EXPECT_EQ(0x2, VanuPreferences().fQualityFlags);	// untouched
}

// The colour both previews show new shapes in.
TEST_F(Previews, NewShapeFillColourFollowsTheDefaultShapeAndItsStyles)
{
	// Each source has its own red value, so the red of the result tells which one was used.
	const rgb_color own{10, 0, 0, 255}, fillStyle{20, 0, 0, 255}, lineStyle{30, 0, 0, 255};
	struct Case {
		const char* label;
		bool defaultShape, ownDefines, fillStyleDefines, lineStyleDefines;
		int red;
	};
	// With a default shape, its own colour wins if defined, then the line style's, then the fill
	// style's; if none defines one, its own colour is used after all. The preference counts only
	// without a default shape.
	const Case cases[] = {
		{"no default shape: the preference", false, false, false, false, 99},
		{"the own style", true, true, true, true, 10},
		{"the own colour even when undefined", true, false, false, false, 10},
		{"the fill style", true, false, true, false, 20},
		{"the line style wins over the fill style", true, false, true, true, 30},
	};
	VanuPreferences().fColFill = rgb_color{99, 0, 0, 255};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.label);
		M_Shape shape(0);
		M_Style fill(0), line(0);
		shape.fMyStyle.fDefineFillCol = c.ownDefines;
		shape.fMyStyle.fFillCol.value = own;
		fill.fDefineFillCol = c.fillStyleDefines;
		fill.fFillCol.value = fillStyle;
		line.fDefineFillCol = c.lineStyleDefines;
		line.fFillCol.value = lineStyle;
		shape.fFillStyle = &fill;
		shape.fLineStyle = &line;
		gDefaultShape = c.defaultShape ? &shape : nullptr;
		EXPECT_EQ(c.red, NewShapeFillColor().r);
		// The shape ends with this pass of the loop, so the global must not keep its address.
		gDefaultShape = nullptr;
	}
}

TEST_F(Previews, ScriptsMakeAndUseAMeshPreview)
{
	// The preview is left in a Lua global on purpose, for the C++ code below to fetch. In the
	// error cases, a call with a dot passes no object and fails the check of argument #1, while an
	// explicit nil passes that check and is refused as an invalid self.
	Check(R"(
		preview = VANU.MeshPreview(160, 120)
		eq(tolua.type(preview), "QE_MeshPreview", "the class")
		local mesh = preview:Mesh()
		eq(tolua.type(mesh), "M_Mesh", "its own mesh")
		eq(rawequal(mesh, preview:Mesh()), true, "one mesh")
		local function V(x, y) local v = QE.Vector2:new_local() v:Set(x, y) return v end
		mesh:AddLonePoint(V(-0.5, -0.5), 0)
		mesh:AppendPoint(V(0.5, -0.5), 0)
		mesh:AppendPoint(V(0.5, 0.5), 0)
		mesh:AppendPoint(V(-0.5, 0.5), 0)
		eq(mesh:CountPoints(), 4, "points added")
		mesh:SelectAll()
		eq(preview:CreateShape(false), true, "an outline over the open run")
		eq(preview:CreateShape(true), false, "no fill: the run does not close")
		eq(mesh:CountShapes(), 1, "one shape")
		preview:Enable(false)
		eq(preview:IsEnabled(), false, "QE_View's methods apply")
		preview:Enable(true)
		cases({
			{function() preview.AutoZoom() end, "error in function 'AutoZoom'.\n     argument #1"
				.. " is '[no object]'; 'QE_MeshPreview' expected.\n"},
			{function() preview:CreateShape() end, "error in function 'CreateShape'.\n     argument"
				.. " #2 is '[no object]'; 'boolean' expected.\n"},
			{function() VANU.MeshPreview(10) end, "error in function 'MeshPreview'.\n     argument"
				.. " #2 is '[no object]'; 'number' expected.\n"},
			{function() VANU.QE_MeshPreview.Refresh(nil) end, "invalid 'self' in function 'Refresh'"},
		}, function(c, i) raises(c[1], c[2], "error " .. i) end)
	)");
	QE_MeshPreview* preview = Global<QE_MeshPreview>("preview", "QE_MeshPreview");
	ASSERT_NE(nullptr, preview);
	EXPECT_EQ(160, preview->Document()->Width());
	EXPECT_EQ(120, preview->Bounds().Height());
	fRoot->AddChild(preview);	// a layout takes the preview over
	// A full collection would free the preview if Lua still owned it, and the next line would then
	// read a deleted object.
	Run("collectgarbage('collect')");	// not Lua's to free
	EXPECT_EQ(1, preview->Mesh()->GetNumShapes());

	// Refresh runs the preview's own drawing; AutoZoom then fits the square.
	VanuPreferences().fColBack = rgb_color{10, 20, 30, 255};
	// Refresh has to come first, since AutoZoom needs an earlier drawing.
	Check("preview:Refresh() preview:AutoZoom()");
	EXPECT_EQ(0xFF0A141Eu, Pixel(5, 5));
	EXPECT_EQ(Packed(WidgetOutline), Pixel(0, 0));
	// The square is 1 unit wide and high. The 160 x 120 view is 2 units high and about 2.67 wide,
	// so the height decides: 0.9 * 2 = 1.8.
	EXPECT_NEAR(0.9f * 1.0f / 0.5f, preview->Target()->GetZoom(), 1e-4f);
	fRoot->RemoveChild(preview);
	delete preview;
	// The Lua global outlives the C++ object; using it must raise an error and not reach the freed
	// memory.
	Check("raises(function() preview:AutoZoom() end, \"invalid 'self' in function 'AutoZoom'\","
		" 'a deleted preview')");
}

TEST_F(Previews, ScriptsMakeAndUseAFontPreview)
{
	ASSERT_EQ(QE_OK, StartFontLibrary());
	VanuPreferences().fColFill = rgb_color{0, 0, 128, 255};	// dark blue: a white background
	Check(R"(
		font = VANU.FontPreview(120, 40)
		eq(tolua.type(font), "QE_FontPreview", "the class")
		font:SetPreviewText("Ab")
		font:SetFontName("DejaVu Sans Book")
		raises(function() font:SetFontName() end, "error in function 'SetFontName'.\n     argument"
			.. " #2 is '[no object]'; 'string' expected.\n", "the name is required")
	)");
	QE_FontPreview* preview = Global<QE_FontPreview>("font", "QE_FontPreview");
	ASSERT_NE(nullptr, preview);
	EXPECT_STREQ("Ab", preview->PreviewText().CStr());
	EXPECT_STREQ("DejaVu Sans Book", preview->FontName().CStr());
	EXPECT_EQ(120, preview->Bounds().Width());
	fRoot->AddChild(preview);
	Check("font:Refresh()");
	EXPECT_EQ(0xFFFFFFFFu, Pixel(2, 2));	// the background rule
	// Counts pixels that are not white inside the one-pixel border, with alpha masked off. A low
	// threshold shows that text was drawn without tying the test to exact glyph shapes.
	int ink = 0;
	for (int y = 1; y < 39; y++) {
		for (int x = 1; x < 119; x++)
			ink += (Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
	}
	EXPECT_GT(ink, 20);	// the text
	fRoot->RemoveChild(preview);
	delete preview;
}

}	// namespace

}  // namespace preview_bindings_test

// tests/lib_vanu/grouplayer_draw_test.cpp: the group layer's drawing modes in
// editing views (which sub-layers draw, in which mode, and what the caller
// gets back), its origin marker, and its render items with the group mask.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendmodes.h"
#include "core/qe_blendtables.h"
#include "core/qe_graphics.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_pixelbuffer.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/layerbuffers.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/origin_recorder.h"

namespace grouplayer_draw_test {

namespace {

// Notes "name:mode" for every Draw.
class DrawnLayer : public VanuLayer {
public:
	DrawnLayer(const char* name, std::string* log) : fLog(log) { SetName(name); }

	void Draw(VanuDoc*, QE_Graphics*, int& mode, VanuLayer*, RenderSettings*) override
	{
		*fLog += std::string(Name()) + ":" + std::to_string(mode) + " ";
	}

private:
	std::string* fLog;	// not owned
};

class GroupDraw : public ::testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_EQ(QE_OK, fTarget.Allocate(16, 16, 32));
		ASSERT_EQ(QE_OK, fGraphics.SetBitmap(fTarget.Bitmap()));
		fGraphics.SetViewMode(2);
		fGraphics.BeginDraw();
		for (const char* name : {"a", "b", "c"})
			fGroup.AddLayer(new DrawnLayer(name, &fLog));
	}

	VanuLayer* Sub(int index) { return fGroup.Layer(index); }

	// The log of one Draw in the mode, and the mode the caller gets back.
	std::string DrawIn(int& mode, VanuLayer* current)
	{
		fLog.clear();
		fGroup.Draw(nullptr, &fGraphics, mode, current, nullptr);
		return fLog;
	}

	QE_PixelBuffer fTarget;
	QE_Graphics fGraphics;
	std::string fLog;
	GroupLayer fGroup;
};

TEST_F(GroupDraw, TheCurrentLayerSwitchesToModesOneAndThree)
{
	int mode = 0;
	EXPECT_EQ("a:0 b:1 c:3 ", DrawIn(mode, Sub(1)));
	EXPECT_EQ(3, mode);	// the layers after the group are above the current one
	mode = 0;
	EXPECT_EQ("a:0 b:0 c:0 ", DrawIn(mode, nullptr));
	EXPECT_EQ(0, mode);
}

TEST_F(GroupDraw, PlainAndOnionModesStay)
{
	for (int kept : {4, 8}) {
		int mode = kept;
		EXPECT_EQ("a:" + std::to_string(kept) + " b:" + std::to_string(kept) + " c:"
			+ std::to_string(kept) + " ", DrawIn(mode, Sub(1)));
		EXPECT_EQ(kept, mode);
	}
}

TEST_F(GroupDraw, ModeChangesReachThroughSubGroups)
{
	GroupLayer* inner = new GroupLayer;
	inner->AddLayer(new DrawnLayer("x", &fLog));
	VanuLayer* y = new DrawnLayer("y", &fLog);
	inner->AddLayer(y);
	fGroup.InsertLayer(inner, Sub(0), true);
	int mode = 0;
	EXPECT_EQ("a:0 x:0 y:1 b:3 c:3 ", DrawIn(mode, y));
	mode = 0;
	EXPECT_EQ("a:0 x:0 y:0 b:3 c:3 ", DrawIn(mode, inner));	// a current group is not mode 1
}

struct ShownCase {
	const char* name;
	void (*prepare)(VanuLayer& b);
	int mode;
	bool current;	// b is the current layer
	bool drawn;
};

class GroupDrawShown : public GroupDraw, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(GroupDrawShown, FlagsAndTheVisibilityChannel)
{
	const ShownCase& c = GetParam();
	c.prepare(*Sub(1));
	Sub(1)->SetCurFrame(0);
	int mode = c.mode;
	std::string log = DrawIn(mode, c.current ? Sub(1) : nullptr);
	EXPECT_EQ(c.drawn, log.find("b:") != std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Table, GroupDrawShown, ::testing::Values(
	ShownCase{"Hidden", [](VanuLayer& b) { b.SetVisible(false); }, 0, false, false},
	ShownCase{"HiddenCurrent", [](VanuLayer& b) { b.SetVisible(false); }, 0, true, false},
	ShownCase{"RenderOnly", [](VanuLayer& b) { b.SetRenderOnly(true); }, 0, false, false},
	ShownCase{"RenderOnlyCurrent", [](VanuLayer& b) { b.SetRenderOnly(true); }, 0, true, true},
	ShownCase{"RenderOnlyPlain", [](VanuLayer& b) { b.SetRenderOnly(true); }, 4, false, true},
	ShownCase{"RenderOnlySwf", [](VanuLayer& b) { b.SetRenderOnly(true); }, 5, false, true},
	ShownCase{"EditOnly", [](VanuLayer& b) { b.SetEditOnly(true); }, 0, false, true},
	ShownCase{"EditOnlyPlain", [](VanuLayer& b) { b.SetEditOnly(true); }, 4, true, false},
	ShownCase{"EditOnlySwf", [](VanuLayer& b) { b.SetEditOnly(true); }, 5, false, false},
	ShownCase{"ChannelOff", [](VanuLayer& b) { b.fVisibility.SetValue(0, false); }, 0, false,
		false},
	ShownCase{"ChannelOffCurrent", [](VanuLayer& b) { b.fVisibility.SetValue(0, false); }, 0,
		true, true}),
	[](const ::testing::TestParamInfo<ShownCase>& info) { return info.param.name; });

TEST_F(GroupDraw, OnionSkinOfTheCurrentGroupDrawsAllOfIt)
{
	int mode = 9;
	EXPECT_EQ("a:8 b:8 c:8 ", DrawIn(mode, &fGroup));
	EXPECT_EQ(9, mode);
	EXPECT_EQ("a:9 b:9 c:9 ", DrawIn(mode, Sub(1)));
	EXPECT_EQ(9, mode);
}

TEST_F(GroupDraw, OverlayReachesOnlyTheCurrentLayerAndGroups)
{
	GroupLayer* inner = new GroupLayer;
	VanuLayer* x = new DrawnLayer("x", &fLog);
	inner->AddLayer(x);
	fGroup.AddLayer(inner);
	int mode = 2;
	EXPECT_EQ("b:2 ", DrawIn(mode, Sub(1)));
	EXPECT_EQ("x:2 ", DrawIn(mode, x));
	EXPECT_EQ("", DrawIn(mode, nullptr));
	EXPECT_EQ(2, mode);
}

TEST_F(GroupDraw, TheCurrentGroupsOverlayIsItsOrigin)
{
	OriginRecorder recorder;
	fGroup.SetOrigin(0.25f, -0.5f);
	fGraphics.SetSmoothing(false);
	int mode = 2;
	EXPECT_EQ("", DrawIn(mode, &fGroup));
	ASSERT_EQ(1, recorder.fCalls);
	EXPECT_FLOAT_EQ(0.25f, recorder.fX);
	EXPECT_FLOAT_EQ(-0.5f, recorder.fY);
	EXPECT_TRUE(recorder.fSmoothing);
	rgb_color inactive = VanuPreferences().fColInac;
	EXPECT_EQ(inactive.r, recorder.fColor.r);
	EXPECT_EQ(inactive.g, recorder.fColor.g);
	EXPECT_FALSE(fGraphics.GetSmoothing());	// put back

	fGroup.ShowConstructionCurves(false);	// and no document makes it current
	DrawIn(mode, &fGroup);
	EXPECT_EQ(1, recorder.fCalls);
}

TEST_F(GroupDraw, TheMatrixStackIsBalanced)
{
	fGroup.fTranslation.SetValue(0, QE_Vector3(0.5f, 0.0f, 0.0f));
	fGroup.SetGroupMask(GROUP_MASK_HIDE_ALL);
	fGroup.SetCurFrame(0);
	QE_Matrix before = fGraphics.CurrentTransform();
	for (int mode : {0, 2, 4}) {
		DrawIn(mode, Sub(0));
		QE_Matrix after = fGraphics.CurrentTransform();
		QE_Vector3 p(0.3f, 0.2f, 0.0f);
		QE_Vector3 q = p;
		before.Transform(p);
		after.Transform(q);
		EXPECT_FLOAT_EQ(p.x, q.x) << mode;
		EXPECT_FLOAT_EQ(p.y, q.y) << mode;
	}
}

// Notes how many mask planes the drawing context holds when it is drawn.
class PlaneCounter : public VanuLayer {
public:
	void Draw(VanuDoc*, QE_Graphics* g, int&, VanuLayer*, RenderSettings*) override
	{
		fPlanes = g->MaskPlanes();
	}

	int fPlanes = -1;
};

// The context holds eight planes: a ninth nested masked group gets none, and
// must not pop the plane of the group around it when it ends.
TEST_F(GroupDraw, ANinthNestedMaskLeavesTheEnclosingPlanes)
{
	GroupLayer* outer = new GroupLayer;
	fGroup.AddLayer(outer);
	GroupLayer* group = outer;
	outer->SetGroupMask(GROUP_MASK_HIDE_ALL);
	for (int depth = 2; depth <= 8; depth++) {
		GroupLayer* inner = new GroupLayer;
		inner->SetGroupMask(GROUP_MASK_HIDE_ALL);
		group->AddLayer(inner);
		group = inner;
	}
	GroupLayer* ninth = new GroupLayer;
	ninth->SetGroupMask(GROUP_MASK_HIDE_ALL);
	group->AddLayer(ninth);
	PlaneCounter* after = new PlaneCounter;
	group->AddLayer(after);	// drawn after the ninth group, inside the eighth
	int mode = 4;
	DrawIn(mode, nullptr);
	EXPECT_EQ(8, after->fPlanes);
	EXPECT_EQ(0, fGraphics.MaskPlanes());
}

// Render items.

// Fills columns x0 .. x1 - 1 of its target with one word and notes the
// drawing context it was given.
class BoxLayer : public VanuLayer {
public:
	BoxLayer(int x0, int x1, uint32_t word, int masking) : fX0(x0), fX1(x1), fWord(word)
	{
		SetMaskingMode(masking);
	}

	int CountRenderItems() override { return 1; }

	void RenderItem(VanuDoc*, QE_Graphics*, QE_BitmapInfo* target, QE_BitmapInfo*, int,
		RenderSettings* settings) override
	{
		fContexts.push_back(settings->fGraphics);
		for (int y = 0; y < target->fHeight; y++) {
			for (int x = fX0; x < fX1 && x < target->fWidth; x++)
				StorePixel32(RowAddress(*target, y) + 4 * x, fWord);
		}
	}

	std::vector<QE_Graphics*> fContexts;

private:
	int fX0;
	int fX1;
	uint32_t fWord;
};

const uint32_t kBlue = 0xFF0000FFu;
const uint32_t kRed = 0xFFFF0000u;

class GroupRender : public ::testing::Test {
protected:
	void SetUp() override
	{
		BuildBlendTables();
		InitRenderSettings(fSettings);
		ASSERT_EQ(QE_OK, fTarget.Allocate(20, 4, 32));
		ASSERT_EQ(QE_OK, fAux.Allocate(20, 4, 32));
		Clear(fTarget);
		UseGraphicsOn(fTarget);
	}

	void UseGraphicsOn(QE_PixelBuffer& buffer)
	{
		ASSERT_EQ(QE_OK, fGraphics.SetBitmap(buffer.Bitmap()));
		fGraphics.SetViewMode(2);
		fGraphics.BeginDraw();
	}

	static void Clear(QE_PixelBuffer& buffer)
	{
		for (int y = 0; y < buffer.Height(); y++) {
			for (int x = 0; x < buffer.Width(); x++)
				StorePixel32(buffer.PixelAddress(x, y), 0);
		}
	}

	BoxLayer* Add(int x0, int x1, uint32_t word, int masking)
	{
		BoxLayer* layer = new BoxLayer(x0, x1, word, masking);
		fGroup.AddLayer(layer);
		return layer;
	}

	void Render()
	{
		for (int i = 0; i < fGroup.CountRenderItems(); i++)
			fGroup.RenderItem(&fDoc, &fGraphics, fTarget.Bitmap(), fAux.Bitmap(), i, &fSettings);
	}

	uint32_t At(int x) const { return LoadPixel32(fTarget.PixelAddress(x, 2)); }

	// Columns whose alpha is above 0, as a string of '#' and '.'.
	std::string Coverage() const
	{
		std::string seen;
		for (int x = 0; x < fTarget.Width(); x++)
			seen += (At(x) >> 24) != 0 ? '#' : '.';
		return seen;
	}

	VanuDoc fDoc;
	QE_PixelBuffer fTarget;
	QE_PixelBuffer fAux;
	QE_Graphics fGraphics;
	RenderSettings fSettings;
	GroupLayer fGroup;
};

TEST_F(GroupRender, HiddenMaskShowsTheMaskedLayerOnlyWhereTheInvisibleOneAdded)
{
	fGroup.SetGroupMask(GROUP_MASK_HIDE_ALL);
	Add(0, 10, kRed, MM_ADD_MASK_INVIS);
	Add(5, 15, kBlue, MM_MASKED);
	Render();
	EXPECT_EQ(".....#####..........", Coverage());
	EXPECT_EQ(kBlue, At(7));
}

TEST_F(GroupRender, ClearAddDiscardsWhatTheLayersBeforeAdded)
{
	fGroup.SetGroupMask(GROUP_MASK_HIDE_ALL);
	Add(0, 5, kRed, MM_ADD_MASK_INVIS);
	Add(5, 10, kRed, MM_ADD_MASK_INVIS);
	Add(10, 15, kRed, MM_CLEAR_ADD_MASK);	// seen itself
	Add(0, 20, kBlue, MM_MASKED);
	Render();
	EXPECT_EQ("..........#####.....", Coverage());
	EXPECT_EQ(kBlue, At(12));
}

TEST_F(GroupRender, OpenMaskLosesWhatASubtractingLayerTakes)
{
	fGroup.SetGroupMask(GROUP_MASK_SHOW_ALL);
	Add(0, 5, kRed, MM_SUB_MASK_INVIS);
	Add(0, 10, kBlue, MM_MASKED);
	Add(15, 20, kBlue, MM_SUB_MASK);	// seen, and closes the mask behind it
	Add(15, 20, kRed, MM_MASKED);
	Render();
	EXPECT_EQ(".....#####.....#####", Coverage());
	EXPECT_EQ(kBlue, At(17));
}

TEST_F(GroupRender, NotMaskedLayersIgnoreAClosedMask)
{
	fGroup.SetGroupMask(GROUP_MASK_HIDE_ALL);
	Add(0, 5, kRed, MM_NOTMASKED);
	Add(0, 10, kBlue, MM_MASKED);
	Add(12, 14, kRed, MM_ADD_MASK);
	Render();
	EXPECT_EQ("#####.......##......", Coverage());
	EXPECT_EQ(kRed, At(2));
}

TEST_F(GroupRender, PartialMaskScalesTheAlpha)
{
	fGroup.SetGroupMask(GROUP_MASK_HIDE_ALL);
	Add(0, 5, 0x80FFFFFFu, MM_ADD_MASK_INVIS);
	Add(0, 5, kBlue, MM_MASKED);
	Render();
	EXPECT_NEAR(128, int(At(2) >> 24), 1);
	EXPECT_EQ(0u, At(6) >> 24);
}

TEST_F(GroupRender, WithoutAGroupMaskMaskingModesDoNothing)
{
	BoxLayer* invisible = Add(0, 5, kRed, MM_ADD_MASK_INVIS);
	Add(10, 15, kBlue, MM_MASKED);
	QE_Graphics context;
	fSettings.fGraphics = &context;
	Render();
	EXPECT_EQ("#####.....#####.....", Coverage());
	ASSERT_EQ(1u, invisible->fContexts.size());
	EXPECT_EQ(&context, invisible->fContexts[0]);	// drawn straight into the target
	EXPECT_EQ(&context, fSettings.fGraphics);
}

TEST_F(GroupRender, TheContextIsWithheldFromBuffersAndMasks)
{
	QE_Graphics context;
	fSettings.fGraphics = &context;
	BoxLayer* faded = Add(0, 5, kBlue, MM_MASKED);
	faded->fAlpha.SetValue(0, 0.5f);
	faded->SetCurFrame(0);
	Render();
	ASSERT_EQ(1u, faded->fContexts.size());
	EXPECT_EQ(nullptr, faded->fContexts[0]);
	EXPECT_NEAR(128, int(At(2) >> 24), 1);

	fGroup.SetGroupMask(GROUP_MASK_SHOW_ALL);
	BoxLayer* masked = Add(10, 15, kBlue, MM_MASKED);
	Render();
	ASSERT_EQ(1u, masked->fContexts.size());
	EXPECT_EQ(nullptr, masked->fContexts[0]);
	EXPECT_EQ(&context, fSettings.fGraphics);
}

TEST_F(GroupRender, HiddenOffOrEditOnlySubLayersAreNotRendered)
{
	BoxLayer* hidden = Add(0, 2, kBlue, MM_MASKED);
	hidden->SetVisible(false);
	BoxLayer* off = Add(4, 6, kBlue, MM_MASKED);
	off->fVisibility.SetValue(0, false);
	off->SetCurFrame(0);
	BoxLayer* editOnly = Add(8, 10, kBlue, MM_MASKED);
	editOnly->SetEditOnly(true);
	Add(12, 14, kBlue, MM_MASKED);
	Render();
	EXPECT_EQ("............##......", Coverage());
	EXPECT_TRUE(hidden->fContexts.empty());
	EXPECT_TRUE(off->fContexts.empty());
	EXPECT_TRUE(editOnly->fContexts.empty());
	fGroup.RenderItem(&fDoc, &fGraphics, fTarget.Bitmap(), fAux.Bitmap(), 4, &fSettings);
	fGroup.RenderItem(&fDoc, &fGraphics, fTarget.Bitmap(), fAux.Bitmap(), -1, &fSettings);
}

TEST_F(GroupRender, ABufferLargerThanTheMaskIsReadFromItsMiddle)
{
	// The drawing context covers the target and a margin of 2 on every side,
	// as the render job's work buffer does.
	QE_PixelBuffer work;
	ASSERT_EQ(QE_OK, work.Allocate(24, 8, 32));
	Clear(work);
	UseGraphicsOn(work);
	fSettings.fMargin = 2;
	fGroup.SetGroupMask(GROUP_MASK_HIDE_ALL);
	BoxLayer* shape = Add(2, 12, kRed, MM_ADD_MASK_INVIS);	// target columns 0 .. 9
	shape->fAlpha.SetValue(0, 0.999f);	// its own buffer, at the work buffer's size
	shape->SetCurFrame(0);
	Add(5, 15, kBlue, MM_MASKED);
	Render();
	EXPECT_EQ(".....#####..........", Coverage());
	EXPECT_NEAR(255, int(At(7) >> 24), 1);
}

// Groups nested depth deep, each blending onto its parent with another mode
// and beside a box of its own; every second one at 80 % opacity, and the one
// in the middle masked by an invisible box. Rendered with the depth buffers
// of a render job they give the same bytes as with a buffer of each
// sub-layer's own, also when the depth buffers come back holding the pixels
// of the render before.
class NestedGroupRender : public GroupRender, public ::testing::WithParamInterface<int> {
protected:
	void Nest(int depth)
	{
		static const int kModes[] = {BM_MULTIPLY, BM_SCREEN, BM_DIFFERENCE, BM_OVERLAY,
			BM_NORMAL, BM_ADD, BM_LUMINOSITY};
		GroupLayer* parent = &fGroup;
		for (int level = 0; level < depth; level++) {
			uint32_t word = 0xFF000000u | (uint32_t(40 * level + 30) & 0xFFu) << 16
				| (uint32_t(200 + 236 * level) & 0xFFu) << 8 | 0x60u;
			parent->AddLayer(new BoxLayer(level, level + 7, word, MM_MASKED));
			GroupLayer* group = new GroupLayer;
			group->SetBlendingMode(kModes[level % 7]);
			if (level % 2 == 1)
				group->fAlpha.SetValue(0, 0.8f);
			if (level == depth / 2) {
				group->SetGroupMask(GROUP_MASK_HIDE_ALL);
				group->AddLayer(new BoxLayer(2, 16, 0xFF808080u, MM_ADD_MASK_INVIS));
			}
			parent->AddLayer(group);
			parent = group;
		}
		parent->AddLayer(new BoxLayer(4, 18, 0xFF20C0E0u, MM_MASKED));
		fGroup.SetCurFrame(0);
	}

	std::vector<uint32_t> Picture() const
	{
		std::vector<uint32_t> words;
		for (int y = 0; y < fTarget.Height(); y++) {
			for (int x = 0; x < fTarget.Width(); x++)
				words.push_back(LoadPixel32(fTarget.PixelAddress(x, y)));
		}
		return words;
	}

	std::vector<uint32_t> RenderedWith(LayerBuffers* buffers)
	{
		Clear(fTarget);
		fSettings.fLayerBuffers = buffers;
		Render();
		fSettings.fLayerBuffers = nullptr;
		return Picture();
	}
};

TEST_P(NestedGroupRender, DepthBuffersGiveTheBytesOfBuffersOfTheirOwn)
{
	Nest(GetParam());
	std::vector<uint32_t> own = RenderedWith(nullptr);
	LayerBuffers buffers;
	std::vector<uint32_t> shared = RenderedWith(&buffers);
	EXPECT_EQ(own, shared);
	EXPECT_GT(buffers.HeldBytes(), 0u);	// the sub-layers did draw into them
	EXPECT_EQ(0, buffers.Depth());
	EXPECT_EQ(own, RenderedWith(&buffers));	// reused blocks with stale pixels
	EXPECT_NE(std::vector<uint32_t>(own.size(), 0u), own);
	EXPECT_TRUE(fSettings.fFailure.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Depths, NestedGroupRender, ::testing::Values(1, 2, 3, 6, 12));

}	// namespace

}  // namespace grouplayer_draw_test

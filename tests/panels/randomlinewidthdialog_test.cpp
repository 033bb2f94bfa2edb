/*
 * Drives the dialog that gives the selected points of a vector layer random line widths, through
 * its fields, validation and value transfer, with no window on screen. The fixture builds a
 * document from a fixed random seed; Open() then makes a dialog filled from it, and PressOK()
 * validates the typed bounds and, if they pass, writes them through. Results are read straight
 * from the points' width channels, which hold fractions of the document height, so multiplying by
 * 240 gives pixels.
 */
#include "panels/dialogs/randomlinewidthdialog.h"

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_random.h"
#include "gui/qe_fonts.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/notelayer.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/mesh_text.h"

namespace vanu_randomlinewidthdialog_test {
namespace {

// Indexes 0 to 38 get a draw; index 39 is the control that must keep its -1.
const int kPoints = 40;

// A 320 x 240 document at frame 10 whose vector layer has 40 points on one
// curve, all taking their width from the style (-1 at frame 0); every point
// but the last is selected.
class RandomLineWidthTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		CreateToolkitFonts();
		MakeDocument();
	}

	void MakeDocument()
	{
		// The dialog was given a plain pointer to the old document, so it goes first.
		fDialog.reset();
		fDocument.reset(new VanuDoc);
		// A fixed seed repeats the draws from run to run; the lower limits on different widths
		// lean on that.
		SeedRandom(7);
		fLayer = new MeshLayer;
		std::vector<std::pair<float, float>> points;
		CurveText curve;
		for (int i = 0; i < kPoints; i++) {
			points.push_back({float(i) / 40.0f, 0.0f});
			curve.ids.push_back(i);
		}
		ASSERT_TRUE(ReadMeshText(fLayer->Mesh(), MeshText(points, {curve})));
		for (int i = 0; i < kPoints - 1; i++)
			Point(i)->fSelected = true;
		Doc().AddLayer(fLayer);
		Doc().SetCurrentLayer(fLayer);
		// Away from frame 0, so that a new key lands beside the style's marker key and not on top
		// of it.
		Doc().SetCurFrame(10);
	}

	void TearDown() override
	{
		// The widgets go before the fonts; the document lives on until the fixture is destroyed.
		fDialog.reset();
		DeleteToolkitFonts();
	}

	M_Point* Point(int i) { return fLayer->Mesh().PointAt(i); }

	RandomLineWidthDialog* Open()
	{
		fDialog.reset(new RandomLineWidthDialog(fDocument.get(), nullptr));
		fDialog->CreateWidgets();
		// False copies from the document to the fields, true the other way; the fields must exist
		// by now.
		fDialog->TransferValues(false);
		return fDialog.get();
	}

	// Returns false with nothing transferred when the bounds are refused; the fields may then hold
	// corrected values.
	bool PressOK(float min, float max)
	{
		fDialog->MinimumField()->SetValue(min);
		fDialog->MaximumField()->SetValue(max);
		if (!fDialog->OnValidate())
			return false;
		fDialog->TransferValues(true);
		return true;
	}

	// The selected points' widths at frame 10 in pixels.
	std::multiset<float> SelectedWidths()
	{
		// A multiset keeps equal draws, so there are 39 entries; a stored 0.0125 comes out as 3
		// pixels.
		std::multiset<float> widths;
		for (int i = 0; i < kPoints - 1; i++)
			widths.insert(Point(i)->fWidth.GetValue(10) * float(Doc().Height()));
		return widths;
	}

	std::unique_ptr<VanuDoc> fDocument;
	VanuDoc& Doc() { return *fDocument; }
	MeshLayer* fLayer = nullptr;	// owned by the document
	std::unique_ptr<RandomLineWidthDialog> fDialog;
};

TEST_F(RandomLineWidthTest, OpensWithOneToFourPixels)
{
	RandomLineWidthDialog* d = Open();
	EXPECT_FLOAT_EQ(1.0f, d->MinimumField()->FloatValue());
	EXPECT_FLOAT_EQ(4.0f, d->MaximumField()->FloatValue());
}

// Rounding comes before clamping: the other way round, 0.4 to 0.6 would give 0 and 1, outside the
// bounds.
TEST_F(RandomLineWidthTest, WidthsAreWholePixelsClampedToTheBounds)
{
	const struct {
		float min, max;
		std::set<float> allowed;	// pixels
		size_t atLeast;				// different widths among the 39 draws
	} cases[] = {
		{1.0f, 4.0f, {1.0f, 2.0f, 3.0f, 4.0f}, 3},
		{0.5f, 1.0f, {1.0f}, 1},			// every draw rounds to 1
		{0.4f, 0.6f, {0.4f, 0.6f}, 2},		// 0 and 1 clamped into the bounds
		{0.0f, 64.0f, {}, 10},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << c.min << " to " << c.max);
		// A new document per case, so widths left by the case before can't pass for results.
		MakeDocument();
		Open();
		ASSERT_TRUE(PressOK(c.min, c.max));
		std::multiset<float> widths = SelectedWidths();
		std::set<float> distinct;
		for (float w : widths) {
			EXPECT_GE(w, c.min - 1e-4f);
			EXPECT_LE(w, c.max + 1e-4f);
			if (!c.allowed.empty()) {
				bool listed = false;
				for (float a : c.allowed)
					listed = listed || std::fabs(a - w) < 1e-4f;
				EXPECT_TRUE(listed) << w;
			} else {
				EXPECT_FLOAT_EQ(std::round(w), w);
			}
			// Counted in hundredths of a pixel, so float noise doesn't split one width into two;
			// 0.4 and 0.6 stay apart as 40 and 60.
			distinct.insert(std::round(w * 100.0f));
		}
		EXPECT_GE(distinct.size(), c.atLeast);
		EXPECT_FLOAT_EQ(-1.0f, Point(kPoints - 1)->fWidth.GetValue(10)) << "not selected";
	}
}

// The bounds pass validation, yet the points are not set to 2 pixels: they keep the style's width.
TEST_F(RandomLineWidthTest, EqualBoundsChangeNothingAndTakeNoUndoStep)
{
	Open();
	ASSERT_TRUE(PressOK(2.0f, 2.0f));
	EXPECT_FALSE(Doc().CanUndo());
	EXPECT_FALSE(Doc().IsDirty());
	EXPECT_FLOAT_EQ(-1.0f, Point(0)->fWidth.GetValue(10));
}

TEST_F(RandomLineWidthTest, TheStyleMarkerKeyGoesSoTheWidthHoldsAtEveryFrame)
{
	// Point 1 had a width of its own at frame 0: that key stays.
	Point(1)->fWidth.SetValue(0, 3.0f / 240.0f);
	Open();
	ASSERT_TRUE(PressOK(1.0f, 4.0f));
	EXPECT_TRUE(Doc().CanUndo());
	EXPECT_TRUE(Doc().IsDirty());
	// The -1 key at frame 0 is gone, so the key at 10 is the sole one and its value holds at frame
	// 0 too.
	AnimVal& marked = Point(0)->fWidth;
	ASSERT_EQ(1, marked.CountKeys());
	EXPECT_EQ(10, marked.GetKeyWhen(0));
	EXPECT_FLOAT_EQ(marked.GetValue(10), marked.GetValue(0));
	EXPECT_GT(marked.GetValue(0), 0.0f);
	AnimVal& own = Point(1)->fWidth;
	ASSERT_EQ(2, own.CountKeys());
	EXPECT_FLOAT_EQ(3.0f / 240.0f, own.GetValue(0));
	Doc().Undo();
	// Looked up afresh, since the undo may have replaced the points that marked and own refer to.
	EXPECT_FLOAT_EQ(-1.0f, fLayer->Mesh().PointAt(0)->fWidth.GetValue(10));
}

// Above the limit, 70 to 80 becomes 63 to 64, a pixel apart; a maximum below the minimum is
// instead raised to it, so 5 to 3 becomes 5 to 5.
TEST_F(RandomLineWidthTest, ValidationLowersTheBoundsItRefuses)
{
	const struct {
		float min, max;
		bool valid;
		float min2, max2;
	} cases[] = {
		{1.0f, 70.0f, false, 1.0f, 64.0f},
		{70.0f, 80.0f, false, 63.0f, 64.0f},
		{5.0f, 3.0f, false, 5.0f, 5.0f},
		{0.0f, 64.0f, true, 0.0f, 64.0f},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << c.min << " to " << c.max);
		RandomLineWidthDialog* d = Open();
		d->MinimumField()->SetValue(c.min);
		d->MaximumField()->SetValue(c.max);
		EXPECT_EQ(c.valid, d->OnValidate());
		EXPECT_FLOAT_EQ(c.min2, d->MinimumField()->FloatValue());
		EXPECT_FLOAT_EQ(c.max2, d->MaximumField()->FloatValue());
		// One refusal is enough: the corrected pair passes when validated again.
		EXPECT_TRUE(d->OnValidate());
	}
}

TEST_F(RandomLineWidthTest, WithoutAVectorLayerTheFieldsStayEmptyAndOkDoesNothing)
{
	NoteLayer* note = new NoteLayer;
	Doc().AddLayer(note);
	Doc().SetCurrentLayer(note);
	RandomLineWidthDialog* d = Open();
	EXPECT_STREQ("", d->MinimumField()->Value());
	d->MinimumField()->SetValue(1.0f);
	d->MaximumField()->SetValue(4.0f);
	// Called without OnValidate(), so the transfer itself has to notice that the current layer has
	// no mesh to change.
	d->TransferValues(true);
	EXPECT_FALSE(Doc().IsDirty());
	EXPECT_FLOAT_EQ(-1.0f, Point(0)->fWidth.GetValue(10));
}

}	// namespace
}	// namespace vanu_randomlinewidthdialog_test

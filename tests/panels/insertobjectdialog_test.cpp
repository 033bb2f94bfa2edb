/*
 * Tests how the insert object dialog moves a layer from a source document into a target. Build()
 * makes both documents, Open() creates a dialog on them and fills it, and TransferValues(true)
 * plays the part of OK and does the insertion. That step moves the layer itself, copies the styles
 * it uses under new names, makes it the current layer and settles whether its script may run. The
 * trust question is answered by a function that counts its calls, so no alert has to be shown.
 */
#include "panels/dialogs/insertobjectdialog.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/layerscript_trust.h"
#include "app/vanu_preferences.h"
#include "gui/qe_alert.h"
#include "gui/qe_fonts.h"
#include "gui/widgets/qe_textlist.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/mesh_text.h"

namespace vanu_insertobjectdialog_test {
namespace {

M_Style*
AddStyle(VanuDoc& doc, const char* name, float width)
{
	M_Style* style = new M_Style(0);
	style->fName.Set(name);
	style->fDefineLineWidth = true;
	style->fLineWidth = width;
	doc.AddStyle(style);
	return style;
}

// A vector layer with one filled triangle whose fill and line styles are
// these names ("" for none).
MeshLayer*
Triangle(const char* name, const char* fill, const char* line)
{
	MeshLayer* layer = new MeshLayer;
	layer->SetName(name);
	// EXPECT is used because a gtest ASSERT returns without a value, which a function returning a
	// pointer does not allow.
	EXPECT_TRUE(ReadMeshText(layer->Mesh(),
		MeshText({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}}, {{{0, 1, 2}, true}},
			{{{{0, 0}, {0, 1}, {0, 2}}}})));
	M_Shape* shape = layer->Mesh().ShapeAt(0);
	// Just the names are set here. The shape's style pointers follow when the document relinks its
	// styles, as Build() does for the source.
	shape->fFillStyleName.Set(fill);
	shape->fLineStyleName.Set(line);
	return layer;
}

// The answerer is a plain function with no object of its own, so its count and its answer live
// here. Build() resets both.
int sAsked = 0;
int sAnswer = TRUST_KEEP_OFF;

int
TrustAnswer(QE_Wnd*, int, const char*, const char*, const char*, const char*, const char*,
	const char*)
{
	sAsked++;
	return sAnswer;
}

// The source holds the layers Back (style Blue), Hat (fill Red, line Green)
// and Unused; the target a layer Floor and a group Props with Chair and Lamp,
// and a style already called "Hat - Red".
class InsertObjectTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		CreateToolkitFonts();
		fPreviousAnswerer = SetAlertAnswerer(TrustAnswer);
		Build();
	}

	void Build()
	{
		// The dialog was made with pointers to both documents, so it goes before they are
		// replaced.
		fDialog.reset();
		sAsked = 0;
		sAnswer = TRUST_KEEP_OFF;
		fSource.reset(new VanuDoc);
		AddStyle(*fSource, "Blue", 0.01f);
		fRed = AddStyle(*fSource, "Red", 0.02f);
		AddStyle(*fSource, "Green", 0.03f);
		AddStyle(*fSource, "Unused", 0.04f);
		fSource->AddLayer(Triangle("Back", "Blue", ""));
		fHat = Triangle("Hat", "Red", "Green");
		fSource->AddLayer(fHat);
		fSource->RelinkStyles(nullptr);

		fTarget.reset(new VanuDoc);
		// This name is taken on purpose, so the copy of Red has to become "Hat - Red 2". The width
		// of 0.5 differs from Red's 0.02 and shows later that this style was left alone.
		AddStyle(*fTarget, "Hat - Red", 0.5f);
		fFloor = Triangle("Floor", "", "");
		fTarget->AddLayer(fFloor);
		fProps = new GroupLayer;
		fProps->SetName("Props");
		fChair = Triangle("Chair", "", "");
		fProps->AddLayer(fChair);
		fProps->AddLayer(Triangle("Lamp", "", ""));
		fTarget->AddLayer(fProps);
		fTarget->SetCurrentLayer(fChair);
		// Leaves something to undo, so the tests can tell whether an insertion dropped the undo
		// state.
		fTarget->PrepUndo(fChair);
	}

	void TearDown() override
	{
		fDialog.reset();
		fTarget.reset();
		fSource.reset();
		SetAlertAnswerer(fPreviousAnswerer);
		ResetPreferences();
		DeleteToolkitFonts();
	}

	InsertObjectDialog* Open()
	{
		fDialog.reset(new InsertObjectDialog(fTarget.get(), fSource.get(), nullptr));
		fDialog->CreateWidgets();
		fDialog->TransferValues(false);
		return fDialog.get();
	}

	// The Hat layer is the first item: the list starts with the last layer.
	void InsertHat()
	{
		InsertObjectDialog* d = Open();
		ASSERT_EQ(fHat, d->LayerOfItem(0));
		// Filling the dialog selected item 0, so OK inserts Hat.
		d->TransferValues(true);
	}

	QE_AlertAnswerer fPreviousAnswerer = nullptr;
	std::unique_ptr<VanuDoc> fSource;
	std::unique_ptr<VanuDoc> fTarget;
	M_Style* fRed = nullptr;		// owned by the source
	// Belongs to the source until an insertion moves it to the target; the pointer stays the same.
	MeshLayer* fHat = nullptr;
	MeshLayer* fFloor = nullptr;	// owned by the target
	GroupLayer* fProps = nullptr;
	MeshLayer* fChair = nullptr;
	std::unique_ptr<InsertObjectDialog> fDialog;
};

TEST_F(InsertObjectTest, ListsTheLayersFrontFirstAndShowsTheFrontOne)
{
	InsertObjectDialog* d = Open();
	ASSERT_EQ(2, d->List()->CountItems());
	EXPECT_STREQ("Hat", d->List()->GetItem(0));
	EXPECT_STREQ("Back", d->List()->GetItem(1));
	EXPECT_EQ(0, d->List()->SelItem());
	EXPECT_EQ(fHat, d->Preview()->ShownLayer());
	d->List()->SetSelItem(1);
	// The test sends the selection message itself, and the preview is checked after the dialog has
	// handled it.
	d->Dispatch(INSERT_OBJECT_MSG_SELECT);
	EXPECT_STREQ("Back", d->Preview()->ShownLayer()->Name());
	EXPECT_EQ(nullptr, d->LayerOfItem(2));
}

TEST(CopiedStyleName, CountsFromTwoPastTheNamesTheTargetHas)
{
	// The plain name is used if it is free, otherwise the first free number from 2 up. Gaps are
	// filled: with the plain name and number 3 taken, 2 is chosen. A taken number 2 alone does not
	// matter, because the plain name is still free.
	const struct {
		std::vector<const char*> existing;
		const char* expected;
	} cases[] = {
		{{}, "Hat - Red"},
		{{"Hat - Red"}, "Hat - Red 2"},
		{{"Hat - Red", "Hat - Red 2"}, "Hat - Red 3"},
		{{"Hat - Red 2"}, "Hat - Red"},
		{{"Hat - Red", "Hat - Red 3"}, "Hat - Red 2"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.expected);
		VanuDoc target;
		for (const char* name : c.existing)
			AddStyle(target, name, 0.0f);
		EXPECT_STREQ(c.expected,
			InsertObjectDialog::CopiedStyleName(&target, "Hat", "Red").CStr());
	}
}

TEST_F(InsertObjectTest, MovesTheLayerWithCopiesOfTheStylesItUsesUnderNewNames)
{
	InsertHat();
	EXPECT_EQ(fHat, fDialog->InsertedLayer());
	EXPECT_EQ(1, fSource->CountLayers());
	// Blue belongs to the other layer and Unused to none, so neither comes along. The target ends
	// with three styles: its own and the copies of Red and Green.
	EXPECT_EQ(nullptr, fTarget->StyleByName("Hat - Unused"));
	EXPECT_EQ(nullptr, fTarget->StyleByName("Hat - Blue"));
	M_Style* red = fTarget->StyleByName("Hat - Red 2");
	M_Style* green = fTarget->StyleByName("Hat - Green");
	ASSERT_NE(nullptr, red);
	ASSERT_NE(nullptr, green);
	EXPECT_EQ(3, fTarget->CountStyles());
	EXPECT_NE(fRed, red) << "a copy, not the source's style";
	EXPECT_FLOAT_EQ(0.02f, red->fLineWidth);
	EXPECT_FLOAT_EQ(0.5f, fTarget->StyleByName("Hat - Red")->fLineWidth);
	M_Shape* shape = fHat->Mesh().ShapeAt(0);
	EXPECT_STREQ("Hat - Red 2", shape->fFillStyleName.CStr());
	// Names and pointers must both lead to the copies. A pointer left as it was would still refer
	// to a style of the source document.
	EXPECT_EQ(red, shape->fFillStyle);
	EXPECT_EQ(green, shape->fLineStyle);
}

TEST_F(InsertObjectTest, GoesRightAfterTheCurrentLayerInItsGroupAndCannotBeUndone)
{
	ASSERT_TRUE(fTarget->CanUndo());
	InsertHat();
	ASSERT_EQ(3, fProps->CountSubLayers());
	EXPECT_EQ(fChair, fProps->SubLayerAt(0));
	// The new layer takes the index after the current one: Chair stays at 0, Hat gets 1 and Lamp
	// moves from 1 to 2.
	EXPECT_EQ(fHat, fProps->SubLayerAt(1));
	EXPECT_STREQ("Lamp", fProps->SubLayerAt(2)->Name());
	EXPECT_EQ(fProps, fHat->Parent());
	EXPECT_EQ(fHat, fTarget->CurrentLayer());
	EXPECT_EQ(fTarget.get(), fHat->Document());
	EXPECT_FALSE(fTarget->CanUndo());
	EXPECT_TRUE(fTarget->IsDirty());
}

TEST_F(InsertObjectTest, TopLevelPlacesFollowTheCurrentLayerOrGoOnTop)
{
	fTarget->SetCurrentLayer(fFloor);
	InsertHat();
	ASSERT_EQ(3, fTarget->CountLayers());
	// Floor is at 0, so Hat takes 1 and the group Props moves up to 2.
	EXPECT_EQ(fHat, fTarget->Layer(1));

	// Without a current layer the new one goes on top of the rest (the
	// front), not before the first layer.
	VanuLayer* back = fSource->Layer(0);
	fTarget.reset(new VanuDoc);
	fTarget->AddLayer(Triangle("Ground", "", ""));
	fTarget->AddLayer(Triangle("Sky", "", ""));
	ASSERT_EQ(nullptr, fTarget->CurrentLayer());
	// Hat has left the source, so Back is the one item in the list and the one OK inserts. The
	// highest index is the front, hence place 2 after Ground and Sky.
	Open()->TransferValues(true);
	ASSERT_EQ(3, fTarget->CountLayers());
	EXPECT_EQ(back, fTarget->Layer(2));
	EXPECT_EQ(back, fTarget->CurrentLayer());
	EXPECT_NE(nullptr, fTarget->StyleByName("Back - Blue"));
}

TEST_F(InsertObjectTest, AnEmptySourceShowsNothingAndOkDoesNothing)
{
	fSource.reset(new VanuDoc);
	InsertObjectDialog* d = Open();
	EXPECT_EQ(0, d->List()->CountItems());
	EXPECT_EQ(nullptr, d->Preview()->ShownLayer());
	d->TransferValues(true);
	EXPECT_FALSE(fTarget->IsDirty());
	// The undo step from Build() is still there, which shows that OK without a layer returns
	// before touching the target.
	EXPECT_TRUE(fTarget->CanUndo());
	EXPECT_EQ(fChair, fTarget->CurrentLayer());
}

TEST_F(InsertObjectTest, ScriptsOfTheInsertedLayerRunOnlyWhereTheUserTrustsThem)
{
	// The question is asked if the layer has a script from its file, the target is not holding
	// scripts already and the setting does not run them. After the question, just TRUST_RUN lets
	// them run; cancelling holds them as keeping them off does. A target that holds its scripts
	// stays that way unasked, even with TRUST_RUN waiting as the answer.
	const struct {
		const char* name;
		bool script;		// the layer names a script from its file
		bool targetHeld;	// the target holds its own scripts back already
		bool autoRun;
		int answer;
		int asked;
		bool heldAfter;
	} cases[] = {
		{"kept off", true, false, false, TRUST_KEEP_OFF, 1, true},
		{"cancelled", true, false, false, TRUST_CANCEL, 1, true},
		{"allowed", true, false, false, TRUST_RUN, 1, false},
		{"the setting runs them", true, false, true, TRUST_KEEP_OFF, 0, false},
		{"held with the target's", true, true, false, TRUST_RUN, 0, true},
		{"nothing to hold", false, false, false, TRUST_KEEP_OFF, 0, false},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		// An insertion moves Hat and can change the target's hold, so each case starts from new
		// documents. This also resets the count and the answer, so the case's own answer has to be
		// set afterwards.
		Build();
		if (c.script) {
			fHat->SetLayerScript("hat.lua");
			fHat->fScriptFromFile = true;
		}
		fTarget->HoldLayerScripts(c.targetHeld);
		ShellPreferences().fAutoRunLayerScripts = c.autoRun;
		sAnswer = c.answer;
		InsertHat();
		EXPECT_EQ(c.asked, sAsked);
		EXPECT_EQ(c.heldAfter, fTarget->LayerScriptsHeld());
		// The answer decides about the script alone: the layer is inserted even when the question
		// is cancelled.
		EXPECT_EQ(fHat, fTarget->CurrentLayer());
	}
}

}	// namespace
}	// namespace vanu_insertobjectdialog_test

// tests/app/vanu_docview_commands_test.cpp
#include "app/vanu_docview.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/progresslayer.h"
#include "app/vanu_preferences.h"
#include "app/vanu_view.h"
#include "core/qe_memorystream.h"
#include "core/soundplayer.h"
#include "gui/qe_keys.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/vanu_prefs.h"
#include "tests/support/docview_commands.h"
#include "tests/support/sound_files.h"

namespace vanu_docview_commands_test {
namespace {

using namespace vanu_docview_commands_support;

// Sends numbered menu commands to a document view and checks what they do to the mesh, the
// skeleton, the document's undo state and the view options. A test usually builds its mesh and
// selection first, calls Open, sets the current frame and then calls Send. Recording doubles for
// the window, the panel host, the scripts and the timeline show which messages and dialogs a
// command caused. The window's list starts empty for each Send, while the other recorders keep
// adding until a test clears them.
class DocViewCommandTest : public DocViewCommandsTest {
protected:
	std::string Written() { return WrittenMesh(fLayer->Mesh()); }

	M_Point* Point(int id) { return fLayer->Mesh().PointAt(id); }

	// Goes through the points by rising id, so the expected lists in the tests must be in
	// ascending order.
	std::vector<int> SelectedIds()
	{
		std::vector<int> ids;
		for (int i = 0; i < fLayer->Mesh().GetNumPoints(); i++) {
			if (Point(i)->fSelected)
				ids.push_back(i);
		}
		return ids;
	}

	// Returns "-" when there is no current tool, so a comparison with a tool name fails readably
	// instead of reading through a null pointer.
	QE_String CurrentToolName()
	{
		ToolScript* tool = fDocView->CurrentTool();
		return tool != nullptr ? fTools.TableName(tool) : QE_String("-");
	}
};

// --- Undo and redo ---

TEST_F(DocViewCommandTest, UndoThenRedoThroughCtrlZAndTheMenu)
{
	SetMesh({{0, 0}, {1, 0}, {1, 1}}, {{{0, 1, 2}}}, {0, 1, 2});
	// The key at frame 5 gives the reset something to change: point 1 stands at (3, 4) there and
	// at (1, 0) at frame 0.
	Point(1)->SetPos(QE_Vector2(3, 4), 5);
	Open();
	fDoc.SetCurFrame(5);
	std::string moved = Written();
	Send(3159);		// Reset All Points: an undoable edit
	std::string reset = Written();
	ASSERT_NE(moved, reset);
	ASSERT_TRUE(fDoc.CanUndo());

	// The key press does not go through Send, so the window's list has to be emptied by hand.
	fWindow->fReceived.clear();
	PushCtrlKey(SDLK_z);
	EXPECT_EQ(moved, Written());
	EXPECT_TRUE(fWindow->Received(1005));
	EXPECT_TRUE(fWindow->Received(1006));
	EXPECT_TRUE(fDoc.CanRedo());

	// Redo must give back exactly the text written after the reset, and with that the only step to
	// redo is used up.
	Send(3131);
	EXPECT_EQ(reset, Written());
	EXPECT_FALSE(fDoc.CanRedo());

	// Nothing to redo: nothing is done or sent.
	Send(3131);
	EXPECT_TRUE(fWindow->fReceived.empty());
	EXPECT_EQ(reset, Written());
}

TEST_F(DocViewCommandTest, UndoWithoutADocumentSendsNothing)
{
	// Open was not called, so the view has no document to undo in.
	Send(3130);
	EXPECT_TRUE(fWindow->fReceived.empty());
}

// --- The points clipboard ---

TEST_F(DocViewCommandTest, CopyThenPasteAddsTheSelectedPartSelectedWithTheMover)
{
	// Points 1 and 2 are two of the curve's three points, so only the segment between them can be
	// copied. The group holds the same two points, to show that even a fully selected group stays
	// behind.
	SetMesh({{0, 0}, {1, 0}, {1, 1}}, {{{0, 1, 2}}}, {1, 2}, {},
		{GroupText{"pair", {1, 2}}});
	Point(1)->fParent = 0;		// bound to a bone: the copy is released
	Point(2)->fParent = -2;		// flexibly bound: stays so
	Open();
	Send(3133);
	ASSERT_NE(nullptr, fDocView->PointsClipboard());
	EXPECT_TRUE(fWindow->fReceived.empty());	// 1000 is the view's own
	EXPECT_EQ(3, fLayer->Mesh().GetNumPoints());	// Copy leaves the layer alone

	Send(3134);
	M_Mesh& mesh = fLayer->Mesh();
	ASSERT_EQ(5, mesh.GetNumPoints());
	// The copies are added after the three originals and take over the selection, so the mover
	// that becomes current acts on them alone.
	EXPECT_EQ(std::vector<int>({3, 4}), SelectedIds());
	// A parent of 0 or more is a bone's index, -1 means no bone and -2 means flexible binding. The
	// copy of point 1 goes from 0 to -1, while the copy of point 2 keeps its -2.
	EXPECT_EQ(-1, Point(3)->fParent);
	EXPECT_EQ(-2, Point(4)->fParent);
	EXPECT_EQ(0, Point(1)->fParent);	// the original keeps its binding
	EXPECT_EQ(2, mesh.GetNumCurves());	// the copied segment 1-2
	EXPECT_EQ(1, mesh.GetNumGroups());	// groups are not copied
	EXPECT_EQ(QE_Vector2(1, 0).x, Point(3)->fPos.x);
	EXPECT_STREQ("QE_TranslatePoints", CurrentToolName().CStr());
	EXPECT_TRUE(fDoc.CanUndo());
	EXPECT_TRUE(fDoc.IsDirty());
	EXPECT_TRUE(fWindow->Received(1006));
}

// Keyed at frames 0 and 24, a pasted copy stands where its channels put it at
// the current frame before anything draws, not where frame 0 has it.
TEST_F(DocViewCommandTest, PastedPointsTakeTheirValuesAtTheCurrentFrame)
{
	// Frame 24 lies on a key, 12 lies between the keys and 0 is where the mesh was built. SetMesh
	// starts each round with three points again, so the copies have ids 3 to 5 every time.
	for (int frame : {24, 12, 0}) {
		SCOPED_TRACE(frame);
		SetMesh({{0, 0}, {1, 0}, {1, 1}}, {{{0, 1, 2}}}, {0, 1, 2});
		for (int id = 0; id < 3; id++) {
			Point(id)->SetPos(QE_Vector2(float(id) + 2.0f, -1.0f), 24);
			Point(id)->fWidth.SetValue(24, 0.25f);
		}
		Open();
		fDoc.SetCurFrame(frame);
		Send(3133);
		Send(3134);
		ASSERT_EQ(6, fLayer->Mesh().GetNumPoints());
		for (int id = 3; id < 6; id++) {
			SCOPED_TRACE(id);
			M_Point* pasted = Point(id);
			// Comparing with the point's own channel also works at frame 12, without the test
			// having to know how values between keys are computed.
			QE_Vector2 keyed = pasted->fAnimPos.GetValue(frame);
			EXPECT_FLOAT_EQ(keyed.x, pasted->fPos.x);
			EXPECT_FLOAT_EQ(keyed.y, pasted->fPos.y);
			EXPECT_FLOAT_EQ(pasted->fWidth.GetValue(frame), pasted->fWidth.value);
			// On the key the numbers are known. Point 4 copies point 1 and must stand at x = 1 + 2
			// = 3, where frame 0 would give 1.
			if (frame == 24) {
				EXPECT_FLOAT_EQ(float(id - 3) + 2.0f, pasted->fPos.x);
				EXPECT_FLOAT_EQ(-1.0f, pasted->fPos.y);
			}
		}
	}
}

TEST_F(DocViewCommandTest, CopyWithNothingSelectedKeepsThePreviousClipboard)
{
	SetMesh({{0, 0}, {1, 0}, {1, 1}, {2, 2}}, {{{0, 1, 2, 3}}}, {0, 1});
	Open();
	Send(3133);
	fLayer->Mesh().SelectNone();
	Send(3133);		// no points: the clipboard stays as it was
	Send(3134);
	// Four points and the two copied first make 6. Had the second copy emptied the clipboard, the
	// count would have stayed at 4.
	EXPECT_EQ(6, fLayer->Mesh().GetNumPoints());
	EXPECT_EQ(std::vector<int>({4, 5}), SelectedIds());
}

TEST_F(DocViewCommandTest, PasteWithoutAVectorLayerOrClipboardOnlyRefreshesPanels)
{
	SetMesh({{0, 0}, {1, 0}}, {{{0, 1}}}, {0, 1});
	Open();
	Send(3134);		// no clipboard yet
	EXPECT_EQ(std::vector<int>({1006}), fWindow->fReceived);

	Send(3133);
	// The clipboard is filled now, so the bone layer being current is the only thing that stops
	// this paste.
	BoneLayer* bones = new BoneLayer();
	fDoc.AddLayer(bones);
	fDoc.SetCurrentLayer(bones);
	Send(3134);
	EXPECT_EQ(std::vector<int>({1006}), fWindow->fReceived);
	EXPECT_FALSE(fDoc.CanUndo());
	EXPECT_EQ(2, fLayer->Mesh().GetNumPoints());
}

TEST_F(DocViewCommandTest, CutCopiesThenGivesTheDeleteKeyToTheDocumentView)
{
	SetMesh({{0, 0}, {1, 0}}, {{{0, 1}}}, {0, 1});
	Open();
	Send(3132);
	EXPECT_NE(nullptr, fDocView->PointsClipboard());
	// Cut does not remove the points itself: it copies them and passes a Delete key on to the
	// view. The test view records that key, so the test checks the key and not the mesh.
	EXPECT_EQ(std::vector<int>({KEY_DELETE}), fDocView->fKeys);
	EXPECT_TRUE(fWindow->Received(1006));

	// Nothing selected: nothing copied, no key, still the refresh.
	fDocView->fKeys.clear();
	fLayer->Mesh().SelectNone();
	Send(3132);
	EXPECT_TRUE(fDocView->fKeys.empty());
	EXPECT_TRUE(fWindow->Received(1006));
}

TEST_F(DocViewCommandTest, SelectionCommandsActOnTheMeshAndTellTheTimeline)
{
	// Two separate curves, 0-1 and 2-3, let the last case tell "connected" from "all": from point
	// 0 the selection grows to point 1 and does not jump to the other curve.
	SetMesh({{0, 0}, {1, 0}, {5, 5}, {6, 5}}, {{{0, 1}}, {{2, 3}}}, {0});
	Open();
	struct Case {
		int what;
		std::vector<int> before;
		std::vector<int> after;
	};
	const Case cases[] = {
		{3136, {0}, {0, 1, 2, 3}},
		{3137, {0, 1}, {}},
		{3138, {0}, {1, 2, 3}},
		{3139, {0}, {0, 1}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		fLayer->Mesh().SelectNone();
		for (int id : c.before)
			Point(id)->fSelected = true;
		// Reset in each round, so a command cannot pass on a count left by the one before it.
		fPanelHost.fSelectionFollows = 0;
		Send(c.what);
		EXPECT_EQ(c.after, SelectedIds());
		EXPECT_GT(fPanelHost.fSelectionFollows, 0);
	}
}

// --- Grid controls ---

TEST_F(DocViewCommandTest, GridSizeBelowOneBecomesTwentyInOptionAndField)
{
	Open();
	struct Case {
		const char* typed;
		int size;
	};
	// An empty field counts as 0 and becomes 20 like any size below one, while 1 is the smallest
	// size that is kept.
	const Case cases[] = {{"35", 35}, {"0", 20}, {"", 20}, {"1", 1}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.typed);
		fDocView->GridBox()->SetValue(true);
		fDocView->GridSizeField()->SetValue(c.typed);
		// One command reads both the box and the size field, and writes the corrected size back
		// into the field.
		Send(3005);
		EXPECT_TRUE(ViewOptions().fGridShown);
		EXPECT_EQ(c.size, ViewOptions().fGridSize);
		EXPECT_EQ(c.size, fDocView->GridSizeField()->IntValue());
		EXPECT_TRUE(fWindow->Received(1001));
	}
	fDocView->GridBox()->SetValue(false);
	Send(3005);
	EXPECT_FALSE(ViewOptions().fGridShown);
}

TEST_F(DocViewCommandTest, NegativeGridSizeBecomesTwenty)
{
	Open();
	fDocView->GridSizeField()->SetValue(-7);
	Send(3005);
	EXPECT_EQ(20, ViewOptions().fGridSize);
	EXPECT_EQ(20, fDocView->GridSizeField()->IntValue());
}

// --- Draw ---

TEST_F(DocViewCommandTest, ResetLineWidthKeysTheStyleWidthOrFrameZerosWidth)
{
	// Both points have a width at frame 0, but only point 0 is selected and only it has another
	// key, at frame 6. Point 1 shows that unselected points get no key.
	SetMesh({{0, 0}, {1, 0}}, {{{0, 1}}}, {0});
	Point(0)->fWidth.SetValue(0, 0.5f);
	Point(1)->fWidth.SetValue(0, 0.25f);
	Point(0)->fWidth.SetValue(6, 0.9f);
	Open();
	fDoc.SetCurFrame(6);
	Send(3152);
	EXPECT_FLOAT_EQ(0.5f, Point(0)->fWidth.GetValue(6));	// frame 0's value, keyed
	EXPECT_TRUE(Point(0)->fWidth.HasKey(6));
	EXPECT_FALSE(Point(1)->fWidth.HasKey(6));
	EXPECT_TRUE(fDoc.CanUndo());

	// At frame 0 there is no earlier value to go back to, so the command writes -1, which hands
	// the width over to the style.
	fDoc.SetCurFrame(0);
	Send(3152);
	EXPECT_FLOAT_EQ(-1.0f, Point(0)->fWidth.GetValue(0));	// the style's width
	EXPECT_FLOAT_EQ(0.25f, Point(1)->fWidth.GetValue(0));
}

TEST_F(DocViewCommandTest, RaiseAndLowerMoveTheHighestSelectedShape)
{
	struct Case {
		int what;
		std::vector<int> order;	// which shape (by its first curve) sits at each index
	};
	// Shapes 0, 1, 2, 3 over the curves 0 to 3; shapes 1 and 2 are selected,
	// so shape 2 moves.
	const Case cases[] = {
		{3154, {0, 1, 3, 2}},
		{3155, {0, 2, 1, 3}},
		{3156, {0, 1, 3, 2}},
		{3157, {2, 0, 1, 3}},
	};
	// From 0, 1, 2, 3, raising shape 2 by one and raising it to the top give the same order, as
	// only shape 3 is above it. Lowering tells the two apart: one step gives 0, 2, 1, 3 and the
	// bottom gives 2, 0, 1, 3. Shape 1 is selected too but keeps its place relative to 0 and 3.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		std::vector<std::pair<float, float>> points;
		std::vector<CurveText> curves;
		std::vector<ShapeText> shapes;
		for (int s = 0; s < 4; s++) {
			// The index of this shape's first point, three per shape: shape 2 uses points 6, 7 and
			// 8. No curve shares a point with another.
			int first = int(points.size());
			points.push_back({float(s), 0});
			points.push_back({float(s), 1});
			points.push_back({float(s) + 1, 1});
			curves.push_back({{first, first + 1, first + 2}, true});
			shapes.push_back(ShapeText{{{s, 0}, {s, 1}, {s, 2}}});
		}
		SetMesh(points, curves, {}, shapes);
		M_Mesh& mesh = fLayer->Mesh();
		mesh.ShapeAt(1)->fSelected = true;
		mesh.ShapeAt(2)->fSelected = true;
		Open();
		Send(c.what);
		std::vector<int> order;
		for (int i = 0; i < mesh.GetNumShapes(); i++) {
			// Starting at -1 keeps an edge that was not filled in from passing for curve 0.
			int curve = -1;
			int segment = -1;
			// Each shape is built on a curve of its own, so the curve of its first edge identifies
			// the shape wherever it has moved.
			mesh.ShapeAt(i)->GetEdge(0, &curve, &segment);
			order.push_back(curve);
		}
		EXPECT_EQ(c.order, order);
	}
}

TEST_F(DocViewCommandTest, ResetPointsTakeFrameZerosPositionsAtTheCurrentFrame)
{
	SetMesh({{0, 0}, {1, 0}}, {{{0, 1}}}, {1});
	Point(0)->SetPos(QE_Vector2(5, 5), 4);
	Point(1)->SetPos(QE_Vector2(6, 6), 4);
	Open();
	fDoc.SetCurFrame(4);
	// 3158 resets the selected points only, so point 0 stays at 5 while point 1 goes back to its x
	// of 1. 3159 then resets the rest, which brings point 0 to 0.
	Send(3158);
	EXPECT_FLOAT_EQ(5.0f, Point(0)->fAnimPos.GetValue(4).x);	// not selected
	EXPECT_FLOAT_EQ(1.0f, Point(1)->fAnimPos.GetValue(4).x);
	Send(3159);
	EXPECT_FLOAT_EQ(0.0f, Point(0)->fAnimPos.GetValue(4).x);
	EXPECT_TRUE(fWindow->Received(1006));
}

TEST_F(DocViewCommandTest, SnapToGridNeedsTheGridShown)
{
	SetMesh({{0, 0}, {1, 0}}, {{{0, 1}}}, {1});
	Open();
	// The grid is still hidden here, so the snap script must not even be called.
	Send(3151);
	EXPECT_TRUE(fScripts.fCalls.empty());
	EXPECT_FALSE(fDoc.CanUndo());
	ViewOptions().fGridShown = true;
	Send(3151);
	EXPECT_EQ(std::vector<std::string>({"snap"}), fScripts.fCalls);
	EXPECT_FALSE(fDoc.CanUndo());	// the stand-in moves no point: nothing to undo
}

TEST_F(DocViewCommandTest, InsertTextBuildsFromThePreferencesOnlyAfterOk)
{
	SetMesh({{0, 0}, {1, 0}}, {{{0, 1}}});
	Open();
	// The dialog opens either way. After Cancel its call is the only one recorded, so no text was
	// built.
	fPanelHost.fAnswer = MSG_CANCEL;
	Send(3150);
	EXPECT_EQ(std::vector<std::string>({"insert text"}), fPanelHost.fCalls);
	EXPECT_FALSE(fDoc.CanUndo());

	fPanelHost.fCalls.clear();
	fPanelHost.fAnswer = MSG_OK;
	ShellPreferences().fInsertTextFont = 2;
	ShellPreferences().fInsertTextText = "Hi";
	ShellPreferences().fInsertTextOneFill = false;
	fDoc.SetCurFrame(3);
	Send(3150);
	// The second entry carries the frame, the font and the text set above, which shows that they
	// come from the document and the preferences at the time of the command.
	EXPECT_EQ(std::vector<std::string>({"insert text", "text 3 2 Hi 240 01 0"}),
		fPanelHost.fCalls);
	EXPECT_EQ(&fLayer->Mesh(), fPanelHost.fTextMesh);
	EXPECT_TRUE(fDoc.CanUndo());
	EXPECT_EQ(nullptr, CurrentProgressLayer());	// the display went at the end
	// The progress display is a layer of the window while the text is built, so a count of 1 shows
	// that it was removed again.
	EXPECT_EQ(1, fWindow->CountLayers());
	EXPECT_TRUE(fWindow->Received(1006));
}

TEST_F(DocViewCommandTest, DrawCommandsWithoutAVectorLayerDoNothing)
{
	GroupLayer* group = new GroupLayer();
	fDoc.AddLayer(group);
	fDoc.SetCurrentLayer(group);
	Open();
	// The range includes Insert Text, so the empty call list after the loop also shows that its
	// dialog stays closed without a vector layer.
	for (int what = 3150; what <= 3159; what++) {
		Send(what);
		EXPECT_TRUE(fWindow->fReceived.empty()) << what;
	}
	EXPECT_TRUE(fPanelHost.fCalls.empty());
	EXPECT_FALSE(fDoc.CanUndo());
}

// --- Bone ---

TEST_F(DocViewCommandTest, ReleaseAndFlexiBindThePointsOfABoneChild)
{
	BoneLayer* bones = new BoneLayer();
	fDoc.AddLayer(bones);
	// A selected bone, so that the flexible binding below can be seen to clear the bone selection
	// as well.
	bones->fSkeleton.AddBone(0)->fSelected = true;
	MeshLayer* child = new MeshLayer();
	bones->AddLayer(child);
	ASSERT_TRUE(ReadMeshText(child->Mesh(), MeshText({{0, 0}, {1, 0}}, {{{0, 1}}})));
	child->Mesh().PointAt(0)->fParent = 0;
	child->Mesh().PointAt(1)->fParent = 0;
	child->Mesh().PointAt(1)->fSelected = true;
	fDoc.SetCurrentLayer(child);
	Open();

	// Only point 1 is selected, so point 0 keeps its bone 0. Point 1 goes from 0 to -2 and, with
	// the release that follows, to -1.
	Send(3162);
	EXPECT_EQ(0, child->Mesh().PointAt(0)->fParent);
	EXPECT_EQ(-2, child->Mesh().PointAt(1)->fParent);
	EXPECT_FALSE(bones->fSkeleton.GetBone(0)->fSelected);
	Send(3160);
	EXPECT_EQ(-1, child->Mesh().PointAt(1)->fParent);

	// The same pair of bindings for the layer as a whole, with the same codes: -2 for flexible and
	// -1 for released.
	Send(3164);
	EXPECT_EQ(-2, child->LayerParentBone());
	Send(3163);
	EXPECT_EQ(-1, child->LayerParentBone());
	EXPECT_TRUE(fDoc.CanUndo());
}

TEST_F(DocViewCommandTest, ResetBoneBringsTheSelectedBonesBackToFrameZero)
{
	BoneLayer* bones = new BoneLayer();
	fDoc.AddLayer(bones);
	M_Bone* a = bones->fSkeleton.AddBone(0);
	M_Bone* b = bones->fSkeleton.AddBone(0);
	// Drops any selection left from adding the bones, so that only the first bone is selected for
	// the first reset.
	bones->fSkeleton.SelectNone();
	a->fAnimAngle.SetValue(0, 0.5f);
	b->fAnimAngle.SetValue(0, 0.25f);
	a->fAnimAngle.SetValue(8, 2.0f);
	b->fAnimAngle.SetValue(8, 3.0f);
	a->fSelected = true;
	fDoc.SetCurrentLayer(bones);
	Open();
	fDoc.SetCurFrame(8);
	// 3166 resets the selected bone from 2.0 to its 0.5 at frame 0 and leaves the other at 3.0.
	// 3167 resets the other one as well.
	Send(3166);
	EXPECT_FLOAT_EQ(0.5f, a->fAnimAngle.GetValue(8));
	EXPECT_FLOAT_EQ(3.0f, b->fAnimAngle.GetValue(8));
	Send(3167);
	EXPECT_FLOAT_EQ(0.25f, b->fAnimAngle.GetValue(8));

	// At frame 0 nothing moves.
	b->fAnimAngle.SetValue(0, 1.5f);
	fDoc.SetCurFrame(0);
	fDocView->ResetBones(false);
	EXPECT_FLOAT_EQ(0.25f, b->fAnimAngle.GetValue(8));
}

// --- Animation ---

TEST_F(DocViewCommandTest, ClearAnimationFromDocumentAnsweredYesLeavesNoUndoStep)
{
	SetMesh({{0, 0}, {1, 0}}, {{{0, 1}}}, {0});
	Point(0)->SetPos(QE_Vector2(9, 9), 5);
	Open();
	// Makes an undo step beforehand, so that CanUndo can tell the answers apart: No keeps the step
	// and Yes discards it.
	fDoc.PrepUndo(fLayer);
	fDoc.SetCurFrame(5);

	// The answer is the index of the button, with 0 for Yes and 1 for No.
	Alerts().answer = 1;	// No
	Send(3202);
	EXPECT_TRUE(Point(0)->fAnimPos.HasKey(5));
	EXPECT_TRUE(fDoc.CanUndo());
	ASSERT_EQ(1u, Alerts().asked.size());
	EXPECT_EQ("Are you sure you want to clear all animation from the document? / "
		"This action cannot be undone.", Alerts().asked[0]);

	Alerts().answer = 0;	// Yes
	Send(3202);
	EXPECT_FALSE(Point(0)->fAnimPos.HasKey(5));
	EXPECT_FALSE(fDoc.CanUndo());
	EXPECT_EQ(5, fDoc.CurFrame());
	EXPECT_TRUE(fDoc.IsDirty());
}

TEST_F(DocViewCommandTest, ClearingAGroupAsksAboutSubLayersAndNoStillClearsTheGroup)
{
	GroupLayer* group = new GroupLayer();
	fDoc.AddLayer(group);
	MeshLayer* inner = new MeshLayer();
	group->AddLayer(inner);
	ASSERT_TRUE(ReadMeshText(inner->Mesh(), MeshText({{0, 0}, {1, 1}}, {{{0, 1}}})));
	// The group and the layer inside it are both keyed at frame 4, so the test can see which of
	// the two was cleared.
	inner->Mesh().PointAt(0)->SetPos(QE_Vector2(2, 2), 4);
	group->fTranslation.SetValue(4, QE_Vector3(1.0f, 0.0f, 0.0f));
	fDoc.SetCurrentLayer(group);
	Open();

	Alerts().answer = 1;	// No: the sub-layers keep their keys
	Send(3201);
	EXPECT_EQ(std::vector<std::string>({"The selected layer may contain sub-layers. / "
		"Do you want to clear the sub-layers too?"}), Alerts().asked);
	EXPECT_TRUE(inner->Mesh().PointAt(0)->fAnimPos.HasKey(4));
	EXPECT_FALSE(group->fTranslation.HasKey(4));
	// Unlike clearing the whole document, clearing a layer can be undone.
	EXPECT_TRUE(fDoc.CanUndo());

	Alerts().answer = 0;
	Send(3201);
	EXPECT_FALSE(inner->Mesh().PointAt(0)->fAnimPos.HasKey(4));

	// A layer that is no group is not asked about.
	Alerts().asked.clear();
	fDoc.SetCurrentLayer(fLayer);
	Send(3203);
	EXPECT_TRUE(Alerts().asked.empty());
}

TEST_F(DocViewCommandTest, DialogsOfTheAnimationMenuRefreshOnlyAfterOk)
{
	Open();
	struct Case {
		int what;
		const char* dialog;
		int answer;
		bool refreshed;
	};
	const Case cases[] = {
		{3205, "rescale", MSG_OK, true},
		{3205, "rescale", MSG_CANCEL, false},
		{3206, "copy frame", MSG_OK, true},
		{3206, "copy frame", MSG_CANCEL, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string(c.dialog) + " " + std::to_string(c.answer));
		fPanelHost.fCalls.clear();
		fPanelHost.fAnswer = c.answer;
		Send(c.what);
		EXPECT_EQ(std::vector<std::string>({c.dialog}), fPanelHost.fCalls);
		EXPECT_EQ(c.refreshed, fWindow->Received(1006));
	}
}

TEST_F(DocViewCommandTest, SelectAllKeyframesGoesToTheTimeline)
{
	Open();
	// Emptied by hand so that nothing the timeline received while the document opened is counted.
	fTimeline->fReceived.clear();
	Send(3204);
	EXPECT_EQ(std::vector<int>({3204}), fTimeline->fReceived);
}

class DocViewSoundtrackTest : public DocViewCommandTest {
protected:
	// 4410 samples at 44100 per second make a tenth of a second of mono sound, enough for a player
	// to load.
	std::string WriteSound()
	{
		std::string path = fHome.Root() + "/beep.wav";
		std::vector<float> samples(4410, 0.25f);
		WriteFloatWav(path, 44100, 1, samples);
		return path;
	}

	// The message carries the path of the chosen file, which a bare command number cannot, so it
	// is handed to the view directly and the window's list is cleared here.
	void Choose(const std::string& path)
	{
		QE_Message message(3207);
		message.SetString("path", path.c_str());
		fWindow->fReceived.clear();
		fDocView->HandleMessage(message);
	}
};

TEST_F(DocViewSoundtrackTest, ChoosingASoundtrackWhileMutedTurnsMutingOff)
{
	std::string path = WriteSound();
	Open();
	ViewOptions().fMuteSoundtrack = true;
	Choose(path);
	EXPECT_STREQ(path.c_str(), fDoc.Soundtrack(false).CStr());
	ASSERT_NE(nullptr, fDocView->SoundtrackPlayer());
	EXPECT_FALSE(ViewOptions().fMuteSoundtrack);
	EXPECT_TRUE(fDoc.IsDirty());
	EXPECT_EQ(std::vector<std::string>({"document 2"}), fPanelHost.fCalls);
	EXPECT_EQ(&fDoc, fPanelHost.fPanelDoc);

	// The first choice turned muting off, so this toggle turns it on again. Removing the
	// soundtrack afterwards must drop both the player and the path.
	Send(3209);
	EXPECT_TRUE(ViewOptions().fMuteSoundtrack);
	Send(3208);
	EXPECT_EQ(nullptr, fDocView->SoundtrackPlayer());
	EXPECT_STREQ("", fDoc.Soundtrack(false).CStr());
}

TEST_F(DocViewSoundtrackTest, AFileThatDoesNotLoadIsStillTheSoundtrack)
{
	Open();
	ViewOptions().fMuteSoundtrack = true;
	// Nothing is written at this path, so loading fails, yet the document must still keep the
	// name.
	std::string path = fHome.Root() + "/not-a-sound.wav";
	Choose(path);
	EXPECT_STREQ(path.c_str(), fDoc.Soundtrack(false).CStr());
	EXPECT_EQ(nullptr, fDocView->SoundtrackPlayer());
	EXPECT_TRUE(ViewOptions().fMuteSoundtrack);	// no player: nothing to unmute
}

// --- View ---

TEST_F(DocViewCommandTest, ViewOptionsToggleAndTracingImageGoesToTheMainWindow)
{
	Open();
	VanuOptions& options = ViewOptions();
	// Each command flips its option. Snapping starts on and is expected off, while the others
	// start off and are expected on.
	Send(3188);
	EXPECT_FALSE(options.fGridSnapping);
	Send(3189);
	EXPECT_TRUE(options.fNtscSafeShown);
	Send(3190);
	EXPECT_TRUE(options.fOutputOnly);
	Send(3165);
	EXPECT_TRUE(VanuPreferences().fHideControlledBones);
	// The tracing image is not handled in the view: 3191 reaches the main window as a different
	// command, 3125.
	Send(3191);
	EXPECT_EQ(std::vector<int>({3125}), fWindow->fReceived);
}

TEST_F(DocViewCommandTest, DirectionsTurnTheOutsideViewWithItsDistance)
{
	Open();
	const float pi = 3.14159265f;
	struct Case {
		int what;
		float tilt;
		float turn;
	};
	const Case cases[] = {{3182, 0, 0}, {3183, -pi / 2, pi}, {3184, 0, pi / 2},
		{3185, 0, pi}, {3186, pi / 2, pi}, {3187, 0, -pi / 2}};
	float tilt = 0;
	float turn = 0;
	float distance = 0;
	QE_Vector3 target;
	fDoc.GetOutsideView(tilt, turn, distance, target);
	float before = distance;
	// The directions run one after another on the same view, so each must set its angles outright.
	// Were they added up, the turn of pi / 2 that follows pi would come out as 3 pi / 2.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		Send(c.what);
		fDoc.GetOutsideView(tilt, turn, distance, target);
		EXPECT_NEAR(c.tilt, tilt, 1e-5f);
		EXPECT_NEAR(c.turn, turn, 1e-5f);
		EXPECT_FLOAT_EQ(before, distance);
	}
}

// --- Scripts and passing on ---

TEST_F(DocViewCommandTest, MenuScriptRunsOnTheDocumentThenEveryViewRedraws)
{
	fScripts.fScripts = {{"Edit", ""}};
	fScripts.fRunEdit = [](VanuDoc* doc) { doc->SetDirty(); };
	// Makes the view without a document, so the first 3300 finds a script to run but nothing to
	// run it on.
	MakeDocView();
	Send(3300);		// no document
	EXPECT_TRUE(fScripts.fCalls.empty());
	Open();
	Send(3300);
	EXPECT_EQ(std::vector<std::string>({"run 0"}), fScripts.fCalls);
	EXPECT_EQ(&fDoc, fScripts.fRunDoc);
	EXPECT_EQ(std::vector<int>({1001, 1006}), fWindow->fReceived);
}

TEST_F(DocViewCommandTest, CommandsOfTheMainWindowPassOnUnchanged)
{
	Open();
	for (int what : std::vector<int>{3110, 3113, 3119, 3140, 3250, 3290, MSG_QUIT}) {
		Send(what);
		// The exact list shows both that the command arrives under its own number and that the
		// view adds no refresh of its own.
		EXPECT_EQ(std::vector<int>({what}), fWindow->fReceived) << what;
	}
}

// --- The document view's refresh (1000) ---

TEST_F(DocViewCommandTest, RefreshUpdatesTheToolCellsOnlyWhileTheToolsWindowIsOpen)
{
	TimelineWindow tools;	// any real window stands in for the Tools window
	fToolWindows.fToolsWindow = &tools;
	Open();
	// Read after Open, so refreshes made while opening do not count and one more 1000 must add
	// exactly one.
	const int before = fPanelHost.fToolStateUpdates;
	fToolWindows.fOpen[0] = false;
	Send(1000);
	EXPECT_EQ(before, fPanelHost.fToolStateUpdates);
	fToolWindows.fOpen[0] = true;
	Send(1000);
	EXPECT_EQ(before + 1, fPanelHost.fToolStateUpdates);
	// The window is local to this test and is destroyed before the fixture is, so the pointer to
	// it must not stay behind.
	fToolWindows.fToolsWindow = nullptr;
	fToolWindows.fOpen[0] = false;
}

TEST_F(DocViewCommandTest, RefreshMarksDanglingPointsAndTellsTheLayersWindowWhenFlatnessChanges)
{
	// Points 0 to 2 form a closed curve and points 3 and 4 an open one.
	SetMesh({{0, 0}, {1, 0}, {1, 1}, {3, 3}, {4, 3}}, {{{0, 1, 2}, true}, {{3, 4}}});
	fToolWindows.fOpen[4] = true;
	Open();
	// A reference to the live list, which Send does not empty. It grows by one 1006 for each
	// change of flatness, and a refresh without a change adds nothing.
	std::vector<int>& layers = fToolWindows.fLayers.fReceived;
	layers.clear();
	Send(1000);
	// The open curve's points dangle; the closed one's do not.
	const bool dangling[] = {false, false, false, true, true};
	for (int i = 0; i < 5; i++)
		EXPECT_EQ(dangling[i], fLayer->Mesh().PointAt(i)->fDangling) << "point " << i;
	// Opening the document found the still layer flat: nothing new to show.
	EXPECT_TRUE(layers.empty());
	// A shear key makes it move, and taking the key away makes it still again.
	fLayer->fShear.SetValue(0, QE_Vector3(0.0f, 0.0f, 0.0f));
	fLayer->fShear.SetValue(10, QE_Vector3(0.5f, 0.0f, 0.0f));
	Send(1000);
	EXPECT_EQ(std::vector<int>({1006}), layers);
	Send(1000);
	EXPECT_EQ(std::vector<int>({1006}), layers);
	fLayer->fShear.DeleteKey(10);
	Send(1000);
	EXPECT_EQ(std::vector<int>({1006, 1006}), layers);
	fToolWindows.fOpen[4] = false;
}

}	// namespace
}	// namespace vanu_docview_commands_test

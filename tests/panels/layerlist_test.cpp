#include "panels/layerlist.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanu_messages.h"
#include "core/qe_font.h"
#include "gui/qe_keys.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_scrollview.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/switchlayer.h"
#include "panels/dialogs/layersettingsdialog.h"
#include "panels/layerwnd.h"
#include "tests/support/layer_windows_fixture.h"

namespace vanu_layerlist_test {
namespace {

// The list inside a Layers window over the fixture tree, drawn from the top:
//   row 0  B        top level, index 2
//   row 1  G        top level, index 1, an expanded group
//   row 2    g1     G's index 1
//   row 3    g0     G's index 0
//   row 4  A        top level, index 0
class LayerListTest : public LayerWindowsTest {
protected:
	void SetUp() override
	{
		LayerWindowsTest::SetUp();
		if (IsSkipped())
			return;
		fA = Add(LT_VECTOR, "A");
		fG = Add(LT_GROUP, "G");
		fG0 = Add(LT_VECTOR, "g0", fG);
		fG1 = Add(LT_VECTOR, "g1", fG);
		fB = Add(LT_VECTOR, "B");
		fDoc.SetCurrentLayer(fA);
	}

	void DestroyWindow() override
	{
		if (fWnd != nullptr)
			fWnd->Destroy();
		fWnd = nullptr;
	}

	LayerList* Open()
	{
		fWnd = new LayerWnd(fOwner, &fDoc);
		fList = fWnd->List();
		fOwner->fReceived.clear();
		return fList;
	}

	int R() const { return fList->RowHeight(); }
	int NameX() const { return 4 * R() + 20; }
	int EyeX() const { return fList->Margin() + 8; }
	int RowY(int row) const { return row * R() + R() / 2; }
	int UpperY(int row) const { return row * R() + 1; }
	int LowerY(int row) const { return row * R() + R() - 2; }

	// A press on a row's name, a move and a release elsewhere.
	void Drag(int fromRow, int toY)
	{
		Press(fList, NameX(), RowY(fromRow));
		MoveTo(fList, NameX(), toY);
		Release(fList, NameX(), toY);
	}

	void ClickRow(int row, int button = MOUSE_LEFT, int modifiers = 0)
	{
		Click(fList, NameX(), RowY(row), button, modifiers);
	}

	// Visible flags of A, the G level (G, g0, g1) and B, in that order.
	std::vector<bool> Shown() const
	{
		return {fA->IsVisible(), fG->IsVisible(), fG0->IsVisible(), fG1->IsVisible(),
			fB->IsVisible()};
	}

	void Later(float seconds) { sFakeTicks += uint32_t(seconds * 1000.0f); }

public:
	// Public so that the case tables can name them.
	VanuLayer* fA = nullptr;	// all owned by the document
	VanuLayer* fG = nullptr;
	VanuLayer* fG0 = nullptr;
	VanuLayer* fG1 = nullptr;
	VanuLayer* fB = nullptr;

protected:
	LayerWnd* fWnd = nullptr;	// deleted by Destroy
	LayerList* fList = nullptr;
};

// ---- Rows

TEST_F(LayerListTest, RowsRunFromTheHighestIndexWithSubLayersIndented)
{
	Open();
	const VanuLayer* order[] = {fB, fG, fG1, fG0, fA};
	for (int row = 0; row < 5; row++) {
		QE_Point where;
		EXPECT_EQ(order[row], fList->LayerAt(0, RowY(row), &where)) << row;
		EXPECT_EQ(row * R(), where.y);
		EXPECT_EQ(order[row] == fG0 || order[row] == fG1 ? R() : 0, where.x);
		EXPECT_EQ(row * R(), fList->LayerRowRect(order[row]).top);
		EXPECT_EQ(row * R() + R() - 1, fList->LayerRowRect(order[row]).bottom);
	}
	EXPECT_EQ(5, fList->CountRows());
	// One empty row more than rows: the drop area under the last layer.
	EXPECT_EQ(6 * R(), fList->Size().y);

	QE_Point where;
	EXPECT_EQ(fB, fList->LayerAt(0, -40, &where));
	EXPECT_EQ(0, where.y);
	EXPECT_EQ(nullptr, fList->LayerAt(0, RowY(5), &where));
	EXPECT_EQ(4 * R(), where.y);

	static_cast<GroupLayer*>(fG)->Expand(false);
	fList->Redraw();
	EXPECT_EQ(3, fList->CountRows());
	EXPECT_EQ(4 * R(), fList->Size().y);
	EXPECT_EQ(-10, fList->LayerRowRect(fG0).top);
	EXPECT_EQ(fA, fList->LayerAt(0, RowY(2), nullptr));
}

TEST_F(LayerListTest, RowHeightIsTheLineHeightAndAHalf)
{
	Open();
	int line = gRegularFont->Height();
	EXPECT_EQ(line + line / 2, R());
	EXPECT_EQ(R() / 4, fList->Margin());
}

// ---- The eye and the solo

struct EyeCase {
	const char* title;
	VanuLayer* LayerListTest::*clicked;
	int modifiers;
	std::vector<bool> before;	// A, G, g0, g1, B
	std::vector<bool> after;
};

const EyeCase kEyeCases[] = {
	{"PlainClickHides", &LayerListTest::fB, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 0}},
	{"PlainClickShows", &LayerListTest::fB, 0, {1, 1, 1, 1, 0}, {1, 1, 1, 1, 1}},
	{"AltSolosTheMiddleOne", &LayerListTest::fG, MOD_ALT, {1, 1, 1, 1, 1}, {0, 1, 1, 1, 0}},
	{"AltOnTheSoloShowsAll", &LayerListTest::fG, MOD_ALT, {0, 1, 1, 1, 0}, {1, 1, 1, 1, 1}},
	{"AltOnAHiddenLayerShowsIt", &LayerListTest::fB, MOD_ALT, {0, 1, 1, 1, 0}, {0, 1, 1, 1, 1}},
	{"AltSolosInsideTheGroup", &LayerListTest::fG1, MOD_ALT, {1, 1, 1, 1, 1}, {1, 1, 0, 1, 1}},
};

class EyeClicks : public LayerListTest, public ::testing::WithParamInterface<EyeCase> {};

TEST_P(EyeClicks, VisibilityOfTheLevel)
{
	const EyeCase& c = GetParam();
	VanuLayer* all[] = {fA, fG, fG0, fG1, fB};
	for (int i = 0; i < 5; i++)
		all[i]->SetVisible(c.before[i]);
	Open();
	VanuLayer* clicked = this->*c.clicked;
	int row = fList->LayerRowRect(clicked).top / R();
	Click(fList, EyeX(), RowY(row), MOUSE_LEFT, c.modifiers);
	EXPECT_EQ(c.after, Shown());
	// The eye does not change the current layer.
	EXPECT_EQ(fA, fDoc.CurrentLayer());
	std::vector<int> expected = {MSG_DOCUMENT_CHANGED};
	EXPECT_EQ(expected, fOwner->fReceived);
}

INSTANTIATE_TEST_SUITE_P(Cases, EyeClicks, ::testing::ValuesIn(kEyeCases),
	[](const ::testing::TestParamInfo<EyeCase>& info) { return info.param.title; });

TEST_F(LayerListTest, ClickOnAnotherRowMovesTheSolo)
{
	fA->SetVisible(false);
	fB->SetVisible(false);	// G is the solo of the top level
	Open();
	ClickRow(0);	// B
	EXPECT_EQ(fB, fDoc.CurrentLayer());
	std::vector<bool> expected = {0, 0, 1, 1, 1};
	EXPECT_EQ(expected, Shown());
	std::vector<int> sent = {MSG_FOCUS_VIEW, MSG_LAYER_CHANGED, MSG_DOCUMENT_CHANGED};
	EXPECT_EQ(sent, fOwner->fReceived);
}

TEST_F(LayerListTest, ClickOnAHiddenRowMakesItCurrentAndVisible)
{
	fB->SetVisible(false);
	Open();
	ClickRow(0);
	EXPECT_EQ(fB, fDoc.CurrentLayer());
	std::vector<bool> expected = {1, 1, 1, 1, 1};	// two were visible: no solo to move
	EXPECT_EQ(expected, Shown());
}

// ---- Triangles and menus

TEST_F(LayerListTest, TriangleTogglesTheGroupWithoutADrag)
{
	Open();
	int m = fList->Margin();
	int triangleX = m + 16 + (2 * m + 10) / 2;
	Click(fList, triangleX, RowY(1));
	EXPECT_FALSE(static_cast<GroupLayer*>(fG)->IsExpanded());
	EXPECT_EQ(fG, fDoc.CurrentLayer());
	EXPECT_EQ(3, fList->CountRows());
	EXPECT_FALSE(fList->IsDragging());
	Click(fList, triangleX, RowY(1));
	EXPECT_TRUE(static_cast<GroupLayer*>(fG)->IsExpanded());
	EXPECT_EQ(5, fList->CountRows());
}

TEST_F(LayerListTest, RightClickOnASwitchMakesItCurrentAndListsItsLayers)
{
	VanuLayer* switcher = Add(LT_SWITCH, "S");	// row 0
	Add(LT_VECTOR, "left", switcher);
	Add(LT_VECTOR, "right", switcher);
	fDoc.SetCurFrame(4);
	static_cast<SwitchLayer*>(switcher)->SetValue(4, "right");
	Open();
	ClickRow(0, MOUSE_RIGHT);
	EXPECT_EQ(switcher, fDoc.CurrentLayer());
	QE_Menu* menu = fList->ContextMenu();
	ASSERT_EQ(2, menu->CountItems());
	EXPECT_STREQ("left", menu->ItemLabel(5100));
	EXPECT_STREQ("right", menu->ItemLabel(5101));
	EXPECT_FALSE(menu->IsChecked(5100));
	EXPECT_TRUE(menu->IsChecked(5101));
	EXPECT_FALSE(fList->IsDragging());
}

class ParticleMenu : public LayerListTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ParticleMenu, OffersTheToggleOfItsFrame)
{
	bool running = GetParam();
	ParticleLayer* particles = static_cast<ParticleLayer*>(Add(LT_PARTICLE, "P"));
	particles->RunningTrack().SetValue(0, !running);
	particles->RunningTrack().SetValue(3, running);
	fDoc.SetCurFrame(3);
	Open();
	ClickRow(0, MOUSE_RIGHT);
	EXPECT_EQ(particles, fDoc.CurrentLayer());
	QE_Menu* menu = fList->ContextMenu();
	ASSERT_EQ(1, menu->CountItems());
	EXPECT_STREQ(running ? "Turn Particles Off" : "Turn Particles On", menu->ItemLabel(5030));
}

INSTANTIATE_TEST_SUITE_P(States, ParticleMenu, ::testing::Bool());

// ---- Double clicks

TEST_F(LayerListTest, DoubleClicksOpenLayerSettings)
{
	Open();
	int opened = 0;
	auto closeDialog = [&opened] {
		LayerSettingsDialog* dialog = ShownDialog<LayerSettingsDialog>();
		if (dialog == nullptr)
			return false;
		opened++;
		dialog->Window()->KeyDown(KEY_ESCAPE, 0);
		return true;
	};
	// On the row that was current: the second press arms, its release opens.
	InModalLoop({closeDialog}, [this] {
		ClickRow(4);
		Later(0.2f);
		Press(fList, NameX(), RowY(4));
		EXPECT_TRUE(fList->IsArmed());
		EXPECT_FALSE(fList->IsDragging());
		Release(fList, NameX(), RowY(4));
	});
	EXPECT_EQ(1, opened);

	// On a row that was not current: the first click selects and drags.
	Later(2.0f);
	InModalLoop({closeDialog}, [this] {
		ClickRow(0);
		EXPECT_EQ(fB, fDoc.CurrentLayer());
		Later(0.3f);
		ClickRow(0);
	});
	EXPECT_EQ(2, opened);
}

TEST_F(LayerListTest, SlowSecondClickStartsADragInstead)
{
	Open();
	ClickRow(4);
	Later(0.5f);
	Press(fList, NameX(), RowY(4));
	EXPECT_FALSE(fList->IsArmed());
	EXPECT_TRUE(fList->IsDragging());
	Release(fList, NameX(), RowY(4));
	EXPECT_FALSE(fOwner->Got(LAYER_WND_SETTINGS));
}

// ---- Drag and drop

struct DropCase {
	const char* title;
	VanuLayer* LayerListTest::*dragged;
	int fromRow;
	int toRow;
	bool upperHalf;
	bool collapseGroup;
	std::vector<std::string> topLevel;	// index 0 first
	std::vector<std::string> inGroup;
	bool moved;
};

const DropCase kDropCases[] = {
	{"TopRowBelowTheLastRow", &LayerListTest::fB, 0, 5, true, false,
		{"B", "A", "G"}, {"g0", "g1"}, true},
	{"BottomLayerBelowTheLastRowStays", &LayerListTest::fA, 4, 5, true, false,
		{"A", "G", "B"}, {"g0", "g1"}, false},
	{"UpperHalfInsideAGroup", &LayerListTest::fA, 4, 3, true, false,
		{"G", "B"}, {"g0", "A", "g1"}, true},
	{"LowerHalfOfAnExpandedGroupIsItsFirstRow", &LayerListTest::fB, 0, 1, false, false,
		{"A", "G"}, {"g0", "g1", "B"}, true},
	{"LowerHalfOfACollapsedGroupLandsBesideIt", &LayerListTest::fB, 0, 1, false, true,
		{"A", "B", "G"}, {"g0", "g1"}, true},
	{"UpperHalfOfATopLevelRow", &LayerListTest::fA, 4, 0, true, false,
		{"G", "B", "A"}, {"g0", "g1"}, true},
	{"SubLayerOutBelowATopLevelRow", &LayerListTest::fG1, 2, 0, false, false,
		{"A", "G", "g1", "B"}, {"g0"}, true},
	{"GroupOntoItsOwnSubLayerStays", &LayerListTest::fG, 1, 3, true, false,
		{"A", "G", "B"}, {"g0", "g1"}, false},
	{"ReleaseWhereItStartedStays", &LayerListTest::fB, 0, 0, false, false,
		{"A", "G", "B"}, {"g0", "g1"}, false},
	// Dropped beside a neighbour on its own side, a layer lands where it is.
	{"UpperHalfOfTheRowBelowStays", &LayerListTest::fB, 0, 1, true, false,
		{"A", "G", "B"}, {"g0", "g1"}, false},
	{"SubLayerOnTheUpperHalfOfTheRowBelowStays", &LayerListTest::fG1, 2, 3, true, false,
		{"A", "G", "B"}, {"g0", "g1"}, false},
	{"SubLayerOnTheLowerHalfOfTheRowAboveStays", &LayerListTest::fG0, 3, 2, false, false,
		{"A", "G", "B"}, {"g0", "g1"}, false},
	{"FirstRowOfAGroupOntoItsGroupStays", &LayerListTest::fG1, 2, 1, false, false,
		{"A", "G", "B"}, {"g0", "g1"}, false},
	{"SubLayerOntoItsGroupGoesFirst", &LayerListTest::fG0, 3, 1, false, false,
		{"A", "G", "B"}, {"g1", "g0"}, true},
};

class DropTable : public LayerListTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTable, Places)
{
	const DropCase& c = GetParam();
	if (c.collapseGroup)
		static_cast<GroupLayer*>(fG)->Expand(false);
	Open();
	int toY = c.upperHalf ? UpperY(c.toRow) : LowerY(c.toRow);
	Press(fList, NameX(), RowY(c.fromRow));
	EXPECT_EQ(this->*c.dragged, fList->DraggedLayer());
	MoveTo(fList, NameX(), toY);
	EXPECT_TRUE(fList->IsDragging());
	EXPECT_EQ(toY, fList->DragPoint().y);
	Release(fList, NameX(), toY);
	EXPECT_FALSE(fList->IsDragging());
	EXPECT_EQ(nullptr, fList->DraggedLayer());

	EXPECT_EQ(c.topLevel, Names());
	EXPECT_EQ(c.inGroup, Names(fG));
	// The press made the dragged layer current, and the move keeps it so.
	EXPECT_EQ(this->*c.dragged, fDoc.CurrentLayer());
	EXPECT_EQ(c.moved, fDoc.IsDirty());
	EXPECT_EQ(c.moved, fDoc.CanUndo());
	// Every release refreshes; a move also redraws the document view.
	EXPECT_TRUE(fOwner->Got(MSG_DOCUMENT_CHANGED));
	EXPECT_EQ(c.moved, fOwner->Got(MSG_REFRESH_DOCVIEW));
}

INSTANTIATE_TEST_SUITE_P(Cases, DropTable, ::testing::ValuesIn(kDropCases),
	[](const ::testing::TestParamInfo<DropCase>& info) { return info.param.title; });

// A vector layer leaving a bone layer loses the old skeleton's bones.
TEST_F(LayerListTest, DropOutOfABoneLayerUnbindsTheLayer)
{
	VanuLayer* bones = Add(LT_BONE, "Bones");	// row 0
	MeshLayer* mesh = static_cast<MeshLayer*>(Add(LT_VECTOR, "mesh", bones));	// row 1
	QE_Vector2 pos(0.1f, 0.2f);
	mesh->Mesh().AddPoint(pos, -1, 0);
	ASSERT_LT(0, mesh->Mesh().GetNumPoints());
	for (int i = 0; i < mesh->Mesh().GetNumPoints(); i++)
		mesh->Mesh().PointAt(i)->fParent = 0;
	mesh->SetLayerParentBone(0);
	Open();
	Drag(1, LowerY(2));	// below B, at the top level
	EXPECT_EQ(nullptr, mesh->Parent());
	EXPECT_EQ(-1, mesh->LayerParentBone());
	for (int i = 0; i < mesh->Mesh().GetNumPoints(); i++)
		EXPECT_EQ(-1, mesh->Mesh().PointAt(i)->fParent);
}

TEST_F(LayerListTest, MovedCurrentLayerKeepsItsHiddenFlagAndItsAction)
{
	fB->ActivatePose("walk", true);
	fB->ActivatePose(nullptr, true);
	Open();
	ClickRow(0);	// B current
	fB->SetVisible(false);
	fB->ActivatePose("walk", true);
	Later(1.0f);
	Drag(0, LowerY(1));	// into G
	EXPECT_EQ(fG, fB->Parent());
	EXPECT_EQ(fB, fDoc.CurrentLayer());
	EXPECT_FALSE(fB->IsVisible());
	EXPECT_STREQ("walk", fB->CurrentPose());
}

TEST_F(LayerListTest, DropIntoAParticleLayerLaysItsParticlesOutAgain)
{
	VanuLayer* particles = Add(LT_PARTICLE, "P");	// row 0
	fDoc.SetCurFrame(6);
	particles->SetCurFrame(2);
	Open();
	Drag(5, LowerY(0));	// A into P, its first row
	EXPECT_EQ(particles, fA->Parent());
	EXPECT_EQ(6, particles->CurFrame());
}

// Each drop is one undo step, and what was recorded before the drags, of the
// dragged layer too, can still be undone after them.
TEST_F(LayerListTest, EachDropIsOneUndoStep)
{
	fDoc.PrepUndo(fA);
	fA->SetName("A2");	// an edit made long before
	Open();
	Drag(4, LowerY(1));	// A into G
	Later(1.0f);
	Drag(0, 5 * R() + R() / 2);	// B below the last row
	ASSERT_EQ("B G[g0 g1 A2]", Tree());
	const char* trees[] = {"A G[g0 g1] B", "A2 G[g0 g1] B", "G[g0 g1 A2] B", "B G[g0 g1 A2]"};
	for (int i = 2; i >= 0; i--) {
		ASSERT_TRUE(fDoc.CanUndo()) << i;
		fDoc.Undo();
		EXPECT_EQ(trees[i], Tree());
	}
	EXPECT_FALSE(fDoc.CanUndo());
	for (int i = 1; i <= 3; i++) {
		ASSERT_TRUE(fDoc.CanRedo()) << i;
		fDoc.Redo();
		EXPECT_EQ(trees[i], Tree());
	}
}

TEST_F(LayerListTest, UndoingADropOutOfABoneLayerBindsTheLayerAgain)
{
	VanuLayer* bones = Add(LT_BONE, "Bones");	// row 0
	MeshLayer* mesh = static_cast<MeshLayer*>(Add(LT_VECTOR, "mesh", bones));	// row 1
	QE_Vector2 pos(0.1f, 0.2f);
	mesh->Mesh().AddPoint(pos, -1, 0);
	mesh->Mesh().PointAt(0)->fParent = 0;
	mesh->SetLayerParentBone(0);
	Open();
	Drag(1, LowerY(2));	// below B, at the top level
	ASSERT_EQ(nullptr, mesh->Parent());
	fDoc.Undo();
	EXPECT_EQ(bones, mesh->Parent());
	EXPECT_EQ(0, mesh->LayerParentBone());
	EXPECT_EQ(0, mesh->Mesh().PointAt(0)->fParent);
}

TEST_F(LayerListTest, ClicksWithoutADocumentOrBelowTheRowsDoNothing)
{
	Open();
	ClickRow(6);
	EXPECT_EQ(fA, fDoc.CurrentLayer());
	EXPECT_FALSE(fList->IsDragging());
	fWnd->SetDocument(nullptr);
	EXPECT_EQ(0, fList->CountRows());
	ClickRow(0);
	EXPECT_EQ(fA, fDoc.CurrentLayer());
	EXPECT_TRUE(fOwner->fReceived.empty());
}

}	// namespace
}	// namespace vanu_layerlist_test

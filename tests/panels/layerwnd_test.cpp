/*
 * Drives the layer window on a small document and checks what its buttons, menu and messages do to
 * the layers, the undo history and the owner window. A test typically builds a layer tree, chooses
 * the current layer and frame, opens the window and hands it a message directly, without a real
 * click. The results are read from the document, mostly through the layer that is current
 * afterwards, and from the messages the owner received. Opening the window clears that list of
 * messages, so a test sees only what its own commands caused. Tables cover the naming and placing
 * of new layers, the names of copies and the selection after a delete.
 */
#include "panels/layerwnd.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanu_messages.h"
#include "app/vanu_preferences.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_scrollview.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/switchlayer.h"
#include "panels/dialogs/layersettingsdialog.h"
#include "panels/layerlist.h"
#include "panels/layerpanel.h"
#include "tests/support/layer_windows_fixture.h"

namespace vanu_layerwnd_test {
namespace {

// Lists the frames in the channel's own order, so one comparison checks both how many keys there
// are and where they lie.
std::vector<int>
KeysOf(const AnimChannel& channel)
{
	std::vector<int> frames;
	for (int i = 0; i < channel.CountKeys(); i++)
		frames.push_back(channel.GetKeyWhen(i));
	return frames;
}

class LayerWndTest : public LayerWindowsTest {
protected:
	// Also clears the pointer, so that a second call does nothing.
	void DestroyWindow() override
	{
		if (fWnd != nullptr)
			fWnd->Destroy();
		fWnd = nullptr;
	}

	// Holds one window at a time: opening another without DestroyWindow would lose the pointer to
	// the first.
	LayerWnd* Open()
	{
		fWnd = new LayerWnd(fOwner, &fDoc);
		// Drops whatever was sent while the window was being built.
		fOwner->fReceived.clear();
		return fWnd;
	}

	VanuLayer* Current() const { return fDoc.CurrentLayer(); }
	// Calls the handler directly, so the command has finished by the time this returns.
	void Send(int what) { fWnd->HandleMessage(QE_Message(what)); }
	QE_Button* DeleteButton() const { return fWnd->Panel()->fDeleteLayer; }

	LayerWnd* fWnd = nullptr;	// deleted by Destroy
};

// ---- The window

TEST_F(LayerWndTest, WindowBuildsItsButtonsListAndMenu)
{
	Add(LT_VECTOR, "A");
	Open();
	ASSERT_NE(nullptr, fWnd->Panel());
	LayerPanel* panel = fWnd->Panel();
	// In order from left to right, which is also the order of their message numbers from 5001 on.
	QE_Button* buttons[] = {panel->fNewLayer, panel->fDuplicateLayer, panel->fDeleteLayer,
		panel->fLayerSettings};
	const char* tips[] = {"New Layer", "Duplicate Layer", "Delete Layer", "Layer Settings"};
	for (int i = 0; i < 4; i++) {
		// The numbers are written out here, so a renumbered command makes the test fail.
		EXPECT_EQ(5001 + i, buttons[i]->Message());
		EXPECT_STREQ(tips[i], buttons[i]->Label());
		EXPECT_EQ(0, buttons[i]->Frame().top);
		if (i > 0) {
			EXPECT_EQ(buttons[i - 1]->Frame().right + 2, buttons[i]->Frame().left);
		}
	}
	EXPECT_EQ(25, buttons[0]->Picture()->fWidth);
	EXPECT_EQ(18, buttons[0]->Picture()->fHeight);
	EXPECT_EQ(panel->fNewLayer->Frame().bottom + 1, panel->fScrollView->Frame().top);

	QE_Menu* menu = fWnd->NewLayerMenu();
	ASSERT_EQ(8, menu->CountItems());
	const char* labels[] = {"Vector", "Image", "Group", "Bone", "Switch", "Particle", "3D",
		"Note"};
	for (int i = 0; i < 8; i++) {
		EXPECT_EQ(5010 + i, menu->ItemMessage(i));
		// The label is looked up by message and not by position, so together with the check above
		// it ties each number to its text: 5010 is Vector, 5016 is 3D.
		EXPECT_STREQ(labels[i], menu->ItemLabel(5010 + i));
	}

	QE_Point minimum, maximum;
	fWnd->GetSizeLimits(&minimum, &maximum);
	// The window can be made no narrower than what it takes to show the last button whole.
	EXPECT_EQ(panel->fLayerSettings->Frame().right + 1, minimum.x);
	EXPECT_EQ(200, minimum.y);
	EXPECT_EQ(8192, maximum.x);
}

TEST_F(LayerWndTest, ButtonsFollowTheDocumentAndTheOnlyTopLevelLayerCannotGo)
{
	VanuLayer* group = Add(LT_GROUP, "G");
	VanuLayer* inner = Add(LT_VECTOR, "g0", group);
	fDoc.SetCurrentLayer(group);
	Open();
	EXPECT_TRUE(fWnd->Panel()->fNewLayer->IsEnabled());
	EXPECT_FALSE(DeleteButton()->IsEnabled());	// the only top-level layer

	// A sub-layer of the only top-level layer may go.
	fDoc.SetCurrentLayer(inner);
	// The current layer was changed in the document and not through the window, so the window is
	// told to bring its buttons up to date.
	Send(MSG_REFRESH_PANELS);
	EXPECT_TRUE(DeleteButton()->IsEnabled());

	// Without a document there is nothing to act on, so even New Layer is disabled and the list is
	// empty.
	fWnd->SetDocument(nullptr);
	QE_Button* buttons[] = {fWnd->Panel()->fNewLayer, fWnd->Panel()->fDuplicateLayer,
		DeleteButton(), fWnd->Panel()->fLayerSettings};
	for (QE_Button* button : buttons)
		EXPECT_FALSE(button->IsEnabled());
	EXPECT_EQ(0, fWnd->List()->CountRows());
}

TEST_F(LayerWndTest, UnknownMessagesGoOnToTheOwner)
{
	Open();
	Send(MSG_REDRAW_ALL);
	// Comparing the whole list shows that the message was passed on once and that nothing was sent
	// besides it.
	EXPECT_EQ(std::vector<int>{MSG_REDRAW_ALL}, fOwner->fReceived);
}

// ---- New layers

struct NewLayerCase {
	const char* title;
	// The raw message number. 5099 belongs to no menu item.
	int what;
	const char* currentName;	// inside the fixture tree, or null for none
	const char* expectedName;
	const char* expectedParent;	// null: top level
	int expectedIndex;			// in its parent
	int expectedType;
};

// The fixture tree: top level A (0), G (1, a group with g0 and g1), S (2, a
// switch with s0 and s1).
const NewLayerCase kNewLayerCases[] = {
	{"TopLevelAboveCurrent", 5010, "A", "Layer 4", nullptr, 1, LT_VECTOR},
	{"NoCurrentLayerGoesToIndex0", 5012, nullptr, "Layer 4", nullptr, 0, LT_GROUP},
	{"InsideGroupCountsTheGroup", 5010, "g0", "Layer 3", "G", 1, LT_VECTOR},
	{"AboveTheTopSubLayer", 5013, "g1", "Layer 3", "G", 2, LT_BONE},
	{"InsideSwitch", 5016, "s1", "Layer 3", "S", 2, LT_3D},
	{"ParticleAtTop", 5015, "S", "Layer 4", nullptr, 3, LT_PARTICLE},
	{"UnknownMessageMakesVector", 5099, "A", "Layer 4", nullptr, 1, LT_VECTOR},
};

// The number in a name is the count of layers at that level, the new one included: the top level
// has A, G and S, so the next is Layer 4, while G has two, so the next there is Layer 3. The place
// is one above the current layer: with g0 at index 0 the new layer gets index 1. Without a current
// layer it goes to index 0 of the top level.
class NewLayerTable : public LayerWndTest, public ::testing::WithParamInterface<NewLayerCase> {};

TEST_P(NewLayerTable, NameAndPlace)
{
	const NewLayerCase& c = GetParam();
	Add(LT_VECTOR, "A");
	VanuLayer* group = Add(LT_GROUP, "G");
	Add(LT_VECTOR, "g0", group);
	Add(LT_VECTOR, "g1", group);
	VanuLayer* switcher = Add(LT_SWITCH, "S");
	Add(LT_VECTOR, "s0", switcher);
	Add(LT_VECTOR, "s1", switcher);
	if (c.currentName != nullptr) {
		// A name that the document's own lookup does not find is then sought inside G and inside
		// S.
		VanuLayer* current = fDoc.LayerByName(c.currentName);
		if (current == nullptr)
			current = static_cast<GroupLayer*>(group)->LayerByName(c.currentName);
		if (current == nullptr)
			current = static_cast<GroupLayer*>(switcher)->LayerByName(c.currentName);
		ASSERT_NE(nullptr, current);
		fDoc.SetCurrentLayer(current);
	}
	Open();
	fWnd->NewLayer(c.what, nullptr);

	VanuLayer* made = Current();
	ASSERT_NE(nullptr, made);
	EXPECT_STREQ(c.expectedName, made->Name());
	EXPECT_EQ(c.expectedType, made->LayerType());
	VanuLayer* parent = made->Parent();
	// An index counts within the layer's own level, so it is asked of the document at the top and
	// of the parent group otherwise.
	if (c.expectedParent == nullptr) {
		EXPECT_EQ(nullptr, parent);
		EXPECT_EQ(c.expectedIndex, fDoc.LayerID(made));
	} else {
		ASSERT_NE(nullptr, parent);
		EXPECT_STREQ(c.expectedParent, parent->Name());
		EXPECT_EQ(c.expectedIndex, static_cast<GroupLayer*>(parent)->LayerID(made));
	}
	if (made->IsGroupType()) {
		EXPECT_TRUE(static_cast<GroupLayer*>(made)->IsExpanded());
	}
	EXPECT_TRUE(fDoc.IsDirty());
	// Focus back to the view first, then the layer and the panels.
	std::vector<int> expected = {MSG_FOCUS_VIEW, MSG_LAYER_CHANGED};
	EXPECT_EQ(expected, fOwner->fReceived);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewLayerTable, ::testing::ValuesIn(kNewLayerCases),
	[](const ::testing::TestParamInfo<NewLayerCase>& info) { return info.param.title; });

// The count of the level proposes a name; one that a layer anywhere in the
// document has already counts on until it is free.
TEST_F(LayerWndTest, NewAndCopiedLayersGetNamesNoLayerHas)
{
	Add(LT_VECTOR, "Layer 1");
	VanuLayer* fourth = Add(LT_VECTOR, "Layer 4");
	VanuLayer* switcher = Add(LT_SWITCH, "Layer 2");
	VanuLayer* inner = Add(LT_VECTOR, "x", switcher);
	fDoc.SetCurrentLayer(fourth);
	Open();
	// Three layers are at the top, so the count proposes Layer 4; that is taken, and Layer 5 is
	// free.
	Send(LAYER_WND_NEW_VECTOR);	// the fourth at the top level
	EXPECT_STREQ("Layer 5", Current()->Name());
	fDoc.SetCurrentLayer(inner);
	// The switch holds one layer, so the count proposes Layer 2. The switch itself has that name,
	// so the new layer becomes Layer 3 and is at once the value of the switch.
	Send(LAYER_WND_NEW_VECTOR);	// the second in the switch, which is Layer 2
	EXPECT_STREQ("Layer 3", Current()->Name());
	EXPECT_STREQ("Layer 3", static_cast<SwitchLayer*>(switcher)->GetValue(0));
	fDoc.SetCurrentLayer(fourth);
	// Counting on from Layer 4 gives Layer 5, which the first command has used, so the copy is
	// Layer 6.
	Send(LAYER_WND_DUPLICATE);
	EXPECT_STREQ("Layer 6", Current()->Name());
}

TEST_F(LayerWndTest, NewLayerInsideSwitchIsTheValueAtTheCurrentFrame)
{
	VanuLayer* switcher = Add(LT_SWITCH, "S");
	VanuLayer* s0 = Add(LT_VECTOR, "s0", switcher);
	fDoc.SetCurrentLayer(s0);
	fDoc.SetCurFrame(7);
	Open();
	Send(LAYER_WND_NEW_VECTOR);
	// The second layer in the switch, named by the key at frame 7, so it is shown where the user
	// is working.
	EXPECT_STREQ("Layer 2", static_cast<SwitchLayer*>(switcher)->GetValue(7));
}

struct VisibilityCase {
	int frame;
	std::vector<int> keys;
	bool visibleAtZero;
};

class NewLayerVisibility : public LayerWndTest,
	public ::testing::WithParamInterface<VisibilityCase> {};

// A layer made at frame 12 gets a hidden key at 0 and a visible one at 12, so the frames before it
// look as they did. Made at frame 0, a single visible key does both jobs.
TEST_P(NewLayerVisibility, KeysByTheFrameItWasMadeAt)
{
	const VisibilityCase& c = GetParam();
	fDoc.SetCurFrame(c.frame);
	Open();
	Send(LAYER_WND_NEW_VECTOR);
	VanuLayer* made = Current();
	ASSERT_NE(nullptr, made);
	EXPECT_EQ(c.keys, KeysOf(made->fVisibility));
	EXPECT_EQ(c.visibleAtZero, made->fVisibility.GetValue(0));
	EXPECT_TRUE(made->fVisibility.GetValue(c.frame));
	// Still visible some frames later: nothing hides the layer again after the frame it was made
	// at.
	EXPECT_TRUE(made->fVisibility.GetValue(c.frame + 5));
}

INSTANTIATE_TEST_SUITE_P(Frames, NewLayerVisibility, ::testing::Values(
	VisibilityCase{0, {0}, true}, VisibilityCase{12, {0, 12}, false}));

TEST_F(LayerWndTest, PixelDefaultsFollowTheDocumentHeight)
{
	fDoc.SetShape(640, 480);
	Add(LT_VECTOR, "A");
	Open();
	Send(LAYER_WND_NEW_VECTOR);
	MeshLayer* made = dynamic_cast<MeshLayer*>(Current());
	ASSERT_NE(nullptr, made);
	// The defaults are pixel amounts divided by the height. At 480 these values stand for 8, 4, 8
	// and 16 pixels, and the noise below for 8 and 32.
	EXPECT_FLOAT_EQ(1.0f / 60.0f, made->fShadowOffset.GetValue(0));
	EXPECT_FLOAT_EQ(1.0f / 120.0f, made->fShadowBlur.GetValue(0));
	EXPECT_FLOAT_EQ(1.0f / 60.0f, made->fShadingOffset.GetValue(0));
	EXPECT_FLOAT_EQ(1.0f / 30.0f, made->fShadingBlur.GetValue(0));
	EXPECT_FLOAT_EQ(1.0f / 60.0f, made->fNoiseAmp);
	EXPECT_FLOAT_EQ(1.0f / 15.0f, made->fNoiseScale);

	// Only the vector item sets the noise: an unknown message keeps the class's.
	fWnd->NewLayer(5099, nullptr);
	MeshLayer* plain = dynamic_cast<MeshLayer*>(Current());
	ASSERT_NE(nullptr, plain);
	// A fresh layer supplies the expected value, so the test follows the class if its default
	// changes.
	EXPECT_FLOAT_EQ(MeshLayer().fNoiseAmp, plain->fNoiseAmp);
}

TEST_F(LayerWndTest, NewLayerTakesTheScaleCompensationPreference)
{
	bool saved = ShellPreferences().fScaleCompensation;
	ShellPreferences().fScaleCompensation = false;
	Open();
	Send(LAYER_WND_NEW_GROUP);
	// The preferences are shared with the other tests. The old value is put back before the first
	// ASSERT, which would leave the function on failure and keep the change.
	ShellPreferences().fScaleCompensation = saved;
	ASSERT_NE(nullptr, Current());
	EXPECT_FALSE(Current()->HasScaleCompensation());
}

TEST_F(LayerWndTest, ImageFromPathIsNamedAfterItsFile)
{
	fDoc.SetCurrentLayer(Add(LT_VECTOR, "A"));
	Open();
	fWnd->NewImageLayerFromPath("/some/folder/tree.png");
	ImageLayer* image = dynamic_cast<ImageLayer*>(Current());
	ASSERT_NE(nullptr, image);
	EXPECT_STREQ("tree.png", image->Name());
	// Only the name is shortened; the source keeps the full path.
	EXPECT_STREQ("/some/folder/tree.png", image->SourceImage());
	EXPECT_EQ(1, fDoc.LayerID(image));
}

// Undo never reaches past a layer command: each is one step, the switch key
// that a sub-layer made or copied in a switch sets included.
TEST_F(LayerWndTest, EveryLayerCommandIsOneUndoStep)
{
	VanuLayer* switcher = Add(LT_SWITCH, "S");
	Add(LT_VECTOR, "first", switcher);
	Add(LT_VECTOR, "second", switcher);
	VanuLayer* a = Add(LT_VECTOR, "A");
	fDoc.SetCurFrame(5);
	fDoc.SetCurrentLayer(switcher);
	Open();
	// Reads the value at frame 5, the current frame. It holds the switch's pointer through every
	// undo and redo, so those have to keep the same switch object.
	auto shown = [switcher] { return std::string(static_cast<SwitchLayer*>(switcher)->GetValue(5)); };
	std::vector<std::pair<std::string, std::string>> states;	// tree and switch value
	// One entry per state: the first from before any command, then one after each of the five
	// commands.
	auto note = [&] { states.emplace_back(Tree(), shown()); };
	note();
	Send(LAYER_WND_FIRST_SWITCH_VALUE + 1);	// the key set long before
	note();
	fDoc.SetCurrentLayer(a);
	Send(LAYER_WND_NEW_VECTOR);
	note();
	fDoc.SetCurrentLayer(static_cast<GroupLayer*>(switcher)->Layer(0));
	// The switch holds two layers, so the count proposes Layer 3. The layer just made at the top
	// level has that name, so this one becomes Layer 4. It goes above "first" and is keyed as the
	// value in the same step.
	Send(LAYER_WND_NEW_VECTOR);
	note();
	Send(LAYER_WND_DUPLICATE);
	note();
	// Takes away the copy but not the switch's key, so the value still reads "Layer 5" in the last
	// expected state.
	Send(LAYER_WND_DELETE);
	note();
	// Of the five commands only the delete asks the user.
	EXPECT_EQ(1, sAlertsShown);
	const std::vector<std::pair<std::string, std::string>> expected = {
		{"S[first second] A", ""},
		{"S[first second] A", "second"},
		{"S[first second] A Layer 3", "second"},
		{"S[first Layer 4 second] A Layer 3", "Layer 4"},
		{"S[first Layer 4 Layer 5 second] A Layer 3", "Layer 5"},
		{"S[first Layer 4 second] A Layer 3", "Layer 5"},
	};
	// Fatal on purpose: the loops below compare against these states, so going on with wrong ones
	// would only repeat the failure.
	ASSERT_EQ(expected, states);

	// The last state is the present one, so the first undo leads to the one before it. The index
	// is an int because the loop ends by going below 0, which an unsigned one cannot do.
	for (int i = int(states.size()) - 2; i >= 0; i--) {
		ASSERT_TRUE(fDoc.CanUndo()) << i;
		fDoc.Undo();
		EXPECT_EQ(states[i], std::make_pair(Tree(), shown())) << "undone to " << i;
		// An undo that takes away the current layer has to leave another one current.
		ASSERT_NE(nullptr, Current());
	}
	EXPECT_FALSE(fDoc.CanUndo());
	// State 0 is where the undos ended, so the first redo leads to state 1.
	for (size_t i = 1; i < states.size(); i++) {
		ASSERT_TRUE(fDoc.CanRedo()) << i;
		fDoc.Redo();
		EXPECT_EQ(states[i], std::make_pair(Tree(), shown())) << "redone to " << i;
	}
	EXPECT_FALSE(fDoc.CanRedo());
}

TEST_F(LayerWndTest, NoteLayerOpensLayerSettingsOnItAtOnce)
{
	Add(LT_VECTOR, "A");
	Open();
	std::string shownOn;
	InModalLoop({
		[&shownOn] {
			LayerSettingsDialog* dialog = ShownDialog<LayerSettingsDialog>();
			if (dialog == nullptr)
				return false;
			// Only a note layer has this page, so it shows that the dialog was opened on the new
			// layer and not on A.
			shownOn = dialog->HasPage(LS_PAGE_NOTE) ? "note" : "other";
			dialog->Window()->KeyDown(KEY_ESCAPE, 0);
			return true;
		}}, [this] { Send(LAYER_WND_NEW_NOTE); });
	// The command does not return while the dialog is open, so it runs inside the loop and the
	// step above closes the dialog with Escape.
	EXPECT_FALSE(fDriver->Overran());
	EXPECT_EQ("note", shownOn);
	// Cancelling the settings keeps the note layer that was just made.
	EXPECT_EQ(LT_NOTE, Current()->LayerType());
}

// ---- Duplicates

struct DuplicateCase {
	const char* name;
	const char* copy;
};

class DuplicateNames : public LayerWndTest, public ::testing::WithParamInterface<DuplicateCase> {
};

TEST_P(DuplicateNames, CountOnOrAppendTwo)
{
	VanuLayer* layer = Add(LT_VECTOR, GetParam().name);
	fDoc.SetCurrentLayer(layer);
	Open();
	Send(LAYER_WND_DUPLICATE);
	// The copy becomes the current layer. It is placed right above its original, so its index is
	// 1.
	ASSERT_NE(layer, Current());
	EXPECT_STREQ(GetParam().copy, Current()->Name());
	EXPECT_EQ(1, fDoc.LayerID(Current()));
}

// A number after the last space is raised by one, and a minus sign counts as part of it, so -1
// becomes 0. Otherwise " 2" is appended: "12" has nothing before its number, "3b" and "-" are not
// numbers, and "Layer " ends in a space already and so ends up with two.
INSTANTIATE_TEST_SUITE_P(Names, DuplicateNames, ::testing::Values(
	DuplicateCase{"Layer 3", "Layer 4"}, DuplicateCase{"Layer 9", "Layer 10"},
	DuplicateCase{"Layer", "Layer 2"}, DuplicateCase{"12", "12 2"},
	DuplicateCase{"Sky", "Sky 2"}, DuplicateCase{"Tree 2 b", "Tree 2 b 2"},
	DuplicateCase{"Layer -1", "Layer 0"}, DuplicateCase{"Layer 3b", "Layer 3b 2"},
	DuplicateCase{"Layer -", "Layer - 2"}, DuplicateCase{"Layer ", "Layer  2"},
	// Digits past an int are no number.
	DuplicateCase{"Layer 99999999999", "Layer 99999999999 2"}));

TEST_F(LayerWndTest, DuplicateCopiesSubLayersAndBecomesTheSwitchValue)
{
	VanuLayer* switcher = Add(LT_SWITCH, "S");
	VanuLayer* group = Add(LT_GROUP, "G 1", switcher);
	Add(LT_VECTOR, "inner", group);
	fDoc.SetCurrentLayer(group);
	fDoc.SetCurFrame(3);
	Open();
	Send(LAYER_WND_DUPLICATE);
	VanuLayer* copy = Current();
	ASSERT_NE(group, copy);
	EXPECT_STREQ("G 2", copy->Name());
	EXPECT_EQ(switcher, copy->Parent());
	EXPECT_EQ(1, static_cast<GroupLayer*>(switcher)->LayerID(copy));
	ASSERT_EQ(1, static_cast<GroupLayer*>(copy)->CountLayers());
	// Only the copied layer itself gets a new name. The layers inside it keep theirs, even though
	// the original still has one called "inner".
	EXPECT_STREQ("inner", static_cast<GroupLayer*>(copy)->Layer(0)->Name());
	EXPECT_STREQ("G 2", static_cast<SwitchLayer*>(switcher)->GetValue(3));
	EXPECT_TRUE(fDoc.IsDirty());
}

TEST_F(LayerWndTest, CommandsWithoutACurrentLayerDoNothing)
{
	Open();
	// The settings command is among them. No modal loop is run here to close a dialog, so it has
	// to return without opening one.
	int messages[] = {LAYER_WND_DUPLICATE, LAYER_WND_DELETE, LAYER_WND_SETTINGS,
		LAYER_WND_PARTICLES, LAYER_WND_FIRST_SWITCH_VALUE};
	for (int what : messages)
		Send(what);
	EXPECT_EQ(0, fDoc.CountLayers());
	EXPECT_EQ(0, sAlertsShown);
	EXPECT_FALSE(fDoc.IsDirty());
}

// ---- Deletes

struct DeleteCase {
	const char* title;
	const char* deleted;
	const char* selected;
	// The names left in G from the bottom up. Empty means that the group is not checked.
	std::vector<std::string> groupAfter;
};

// The fixture: top level A (0) and G (1) with g0, g1, g2.
const DeleteCase kDeleteCases[] = {
	{"BottomOfGroupSelectsTheNewBottom", "g0", "g1", {"g1", "g2"}},
	{"MiddleSelectsTheOneBelow", "g1", "g0", {"g0", "g2"}},
	{"TopSelectsTheOneBelow", "g2", "g1", {"g0", "g1"}},
	{"TopLevelSelectsTheOneBelow", "G", "A", {}},
};

class DeleteTable : public LayerWndTest, public ::testing::WithParamInterface<DeleteCase> {};

// Selection goes to the layer below: deleting g1 at index 1 selects g0 at index 0. The bottom
// layer has none below it, so deleting g0 selects g1, which has moved down to index 0.
TEST_P(DeleteTable, SelectionAfterDelete)
{
	const DeleteCase& c = GetParam();
	Add(LT_VECTOR, "A");
	VanuLayer* group = Add(LT_GROUP, "G");
	for (const char* name : {"g0", "g1", "g2"})
		Add(LT_VECTOR, name, group);
	VanuLayer* doomed = fDoc.LayerByName(c.deleted);
	if (doomed == nullptr)
		doomed = static_cast<GroupLayer*>(group)->LayerByName(c.deleted);
	ASSERT_NE(nullptr, doomed);
	fDoc.SetCurrentLayer(doomed);
	Open();
	Send(LAYER_WND_DELETE);
	ASSERT_NE(nullptr, Current());
	EXPECT_STREQ(c.selected, Current()->Name());
	// Skipped for the case that deletes G itself, since the group is then no longer in the
	// document.
	if (!c.groupAfter.empty()) {
		EXPECT_EQ(c.groupAfter, Names(group));
	}
	EXPECT_TRUE(fDoc.IsDirty());
	std::vector<int> expected = {MSG_FOCUS_VIEW, MSG_LAYER_CHANGED};
	EXPECT_EQ(expected, fOwner->fReceived);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteTable, ::testing::ValuesIn(kDeleteCases),
	[](const ::testing::TestParamInfo<DeleteCase>& info) { return info.param.title; });

TEST_F(LayerWndTest, DeletingTheLastSubLayerSelectsTheGroup)
{
	VanuLayer* group = Add(LT_GROUP, "G");
	VanuLayer* only = Add(LT_VECTOR, "g0", group);
	fDoc.SetCurrentLayer(only);
	Open();
	Send(LAYER_WND_DELETE);
	// With no layer left beside it the selection moves up to the parent, which stays in the
	// document although it is empty.
	EXPECT_EQ(group, Current());
	EXPECT_EQ(0, static_cast<GroupLayer*>(group)->CountLayers());
}

TEST_F(LayerWndTest, DeleteAnsweredNoOrOfTheOnlyTopLevelLayerKeepsEverything)
{
	VanuLayer* a = Add(LT_VECTOR, "A");
	VanuLayer* b = Add(LT_VECTOR, "B");
	fDoc.SetCurrentLayer(b);
	fDoc.PrepUndo(b);
	Open();
	sAlertAnswer = 1;	// No
	Send(LAYER_WND_DELETE);
	EXPECT_EQ(2, fDoc.CountLayers());
	// The step recorded earlier is still there after an answer of No.
	EXPECT_TRUE(fDoc.CanUndo());

	// Asked, answered Yes, and still refused.
	sAlertAnswer = 0;
	Send(LAYER_WND_DELETE);
	ASSERT_EQ(1, fDoc.CountLayers());
	EXPECT_EQ(a, Current());
	// Only A is left. The Delete button would be disabled now, but a message sent directly still
	// arrives, so the command itself has to refuse.
	Send(LAYER_WND_DELETE);
	// Each of the three sends asked, including the one that was refused.
	EXPECT_EQ(3, sAlertsShown);
	EXPECT_EQ(1, fDoc.CountLayers());
	EXPECT_EQ(a, Current());
}

// ---- Context menu commands

TEST_F(LayerWndTest, SwitchValueMessagesPickASubLayerAtTheCurrentFrame)
{
	VanuLayer* switcher = Add(LT_SWITCH, "S");
	Add(LT_VECTOR, "first", switcher);
	Add(LT_VECTOR, "second", switcher);
	fDoc.SetCurrentLayer(switcher);
	fDoc.SetCurFrame(5);
	Open();
	// The distance from the first value message is the index of the sub-layer, so + 1 picks
	// "second".
	Send(LAYER_WND_FIRST_SWITCH_VALUE + 1);
	EXPECT_STREQ("second", static_cast<SwitchLayer*>(switcher)->GetValue(5));
	EXPECT_TRUE(fDoc.CanUndo());
	std::vector<int> expected = {MSG_DOCUMENT_CHANGED, 10040, MSG_REFRESH_DOCVIEW};
	EXPECT_EQ(expected, fOwner->fReceived);

	// An index past the sub-layers does nothing.
	fOwner->fReceived.clear();
	// The switch has indices 0 and 1, so 2 is the first that is out of range.
	Send(LAYER_WND_FIRST_SWITCH_VALUE + 2);
	EXPECT_STREQ("second", static_cast<SwitchLayer*>(switcher)->GetValue(5));
	EXPECT_TRUE(fOwner->fReceived.empty());
}

TEST_F(LayerWndTest, SwitchValueNeedsASwitchLayer)
{
	VanuLayer* group = Add(LT_GROUP, "G");
	Add(LT_VECTOR, "g0", group);
	fDoc.SetCurrentLayer(group);
	Open();
	// Index 0 exists in this group, so the command can only be refused because the layer is not a
	// switch.
	Send(LAYER_WND_FIRST_SWITCH_VALUE);
	EXPECT_FALSE(fDoc.IsDirty());
	EXPECT_TRUE(fOwner->fReceived.empty());
}

TEST_F(LayerWndTest, ParticleToggleKeysTheLayersFrame)
{
	ParticleLayer* particles = static_cast<ParticleLayer*>(Add(LT_PARTICLE, "P"));
	Add(LT_VECTOR, "dot", particles);
	fDoc.SetCurrentLayer(particles);
	fDoc.SetCurFrame(9);
	// Read beforehand, so the test does not depend on whether a new particle layer starts out
	// running.
	bool before = particles->RunningTrack().GetValue(9);
	Open();
	Send(LAYER_WND_PARTICLES);
	EXPECT_EQ(!before, particles->RunningTrack().GetValue(9));
	// The layer's own frame has to match the document's, so that the key lands on the frame the
	// user is looking at.
	EXPECT_EQ(9, particles->CurFrame());
	EXPECT_TRUE(fDoc.CanUndo());
	EXPECT_TRUE(fDoc.IsDirty());
	std::vector<int> expected = {MSG_DOCUMENT_CHANGED, 10050, MSG_REFRESH_DOCVIEW};
	EXPECT_EQ(expected, fOwner->fReceived);
	// A second toggle at the same frame brings the first value back.
	Send(LAYER_WND_PARTICLES);
	EXPECT_EQ(before, particles->RunningTrack().GetValue(9));
}

}	// namespace
}	// namespace vanu_layerwnd_test

// tests/app/vanu_docview_menus_test.cpp
#include "app/vanu_docview.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanu_messages.h"
#include "app/vanu_preferences.h"
#include "app/vanu_view.h"
#include "core/qe_message.h"
#include "gui/qe_handler.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_menubar.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/vanu_prefs.h"
#include "tests/support/docview_commands.h"

namespace vanu_docview_menus_test {
namespace {

using namespace vanu_docview_commands_support;

// Each item as "label|shortcut|message" ("-" for no shortcut), a separator
// as "---", a submenu as ">label" followed by its items indented.
void
Describe(const QE_Menu* menu, const std::string& indent, std::vector<std::string>& out)
{
	// Walks the items in menu order and appends to out, so a submenu's lines land directly below
	// its title.
	for (int i = 0; i < menu->CountItems(); i++) {
		std::string label = menu->ItemLabelAt(i);
		// Asked before the label and message, because a submenu's title has a label as well but is
		// described by its contents.
		if (QE_Menu* submenu = menu->SubmenuAt(i)) {
			out.push_back(indent + ">" + label);
			Describe(submenu, indent + "  ", out);
			continue;
		}
		// A separator is an item with an empty label.
		if (label.empty()) {
			out.push_back(indent + "---");
			continue;
		}
		char shortcut = menu->ItemShortcutAt(i);
		// The zero of a missing shortcut is replaced by "-", as it would otherwise put a null
		// character into the text. New gives "New|N|3110".
		out.push_back(indent + label + "|" + (shortcut != 0 ? std::string(1, shortcut) : "-")
			+ "|" + std::to_string(menu->ItemMessage(i)));
	}
}

// Starts the walk at the top level without indentation.
std::vector<std::string>
Describe(const QE_Menu* menu)
{
	std::vector<std::string> out;
	Describe(menu, "", out);
	return out;
}

struct MenuCase {
	const char* title;
	std::vector<std::string> items;
};

// The position in this table is the menu number used by the tests below: 0 File, 1 Edit, 2 Draw, 3
// Bone, 4 Animation, 5 Scripts, 6 View, 7 Window, 8 Help. Scripts is empty because its items come
// from the script host, which has none in that test.
const std::vector<MenuCase> kMenuCases = {
	{"File", {"New|N|3110", "Open...|O|3111", "Close|W|3112", "---", "Save|S|3113",
		"Save As...|-|3114", "---", "Project Settings...|-|3115", "---", ">Import",
		"  Vanu Object...|-|3120", "  Image...|-|3121", "  Movie...|-|3122",
		"  Adobe Illustrator File...|-|3123", "  EPS File...|-|3124",
		"  Tracing Image...|-|3125", "  Soundtrack...|-|3126", "  OBJ 3D Model...|-|3127", "---",
		"Preview|P|3116", "Render|R|3117", "Export Animation...|E|3118",
		"Batch Export...|B|3119", "---", "Quit|Q|-1008"}},
	{"Edit", {"Undo|Z|3130", "Redo|-|3131", "---", "Cut|X|3132", "Copy|C|3133", "Paste|V|3134",
		"Clear|-|3135", "---", "Select All|A|3136", "Select None|-|3137",
		"Select Inverse|I|3138", "Select Connected|-|3139", "---", "Preferences...|-|3140"}},
	{"Draw", {"Insert Text...|T|3150", "---", "Snap To Grid|G|3151",
		"Reset Line Width|L|3152", "Random Line Width...|D|3153", "---",
		"Raise Shape|-|3154", "Lower Shape|-|3155", "Raise To Front|-|3156",
		"Lower To Back|-|3157", "---", "Reset Points|-|3158", "Reset All Points|-|3159"}},
	{"Bone", {"Release Points|-|3160", "Flexi-Bind Points|-|3162", "---",
		"Release Layer|-|3163", "Flexi-Bind Layer|-|3164", "---",
		"Hide Controlled Bones|-|3165", "---", "Reset Bone|-|3166", "Reset All Bones|-|3167"}},
	{"Animation", {"Allow Frame Skipping|-|3200", "---", "Clear Animation From Layer|-|3201",
		"Clear Animation From Document|-|3202", "Reset All Layer Channels|-|3203", "---",
		"Select All Keyframes|-|3204", "Rescale Keyframes...|-|3205",
		"Copy Current Frame...|-|3206", "---", "Select Soundtrack...|-|3207",
		"Remove Soundtrack|-|3208", "Mute Soundtrack|M|3209"}},
	{"Scripts", {}},
	{"View", {"Reset|-|3180", ">Direction", "  Camera|-|3181", "  Front|-|3182", "  Top|-|3183",
		"  Right|-|3184", "  Back|-|3185", "  Bottom|-|3186", "  Left|-|3187", "---",
		"Disable Grid Snapping|-|3188", "NTSC Safe Zones|F|3189", "Show Output Only|J|3190",
		"---", "Select Tracing Image...|Y|3191", "Show Tracing Image|U|3192"}},
	{"Window", {"Arrange|-|3250", "---", "Tools|-|3251", "Layers|-|3252", "Timeline|[|3253",
		"Style|]|3254", "Actions|K|3255"}},
	{"Help", {"Help...|-|3290", "---", "About Vanu...|-|-1009", "About Scripts...|-|3291"}},
};

// Turns the state of several items into a string of ones and zeros, one digit per message in the
// order asked, so that a single comparison covers a whole menu and a failure shows which items
// differ.
class DocViewMenusTest : public DocViewCommandsTest {
protected:
	// Whether each message's item is enabled, as the menus show it after
	// UpdateMenus.
	std::string Enabled(int menu, const std::vector<int>& messages)
	{
		// The item states are only brought up to date here, so a change to the document or the
		// options made just before is included.
		fDocView->UpdateMenus();
		std::string states;
		for (int message : messages)
			states += Menu(menu)->IsEnabled(message) ? '1' : '0';
		return states;
	}

	std::string Checked(int menu, const std::vector<int>& messages)
	{
		// As in Enabled, the marks are refreshed before they are read.
		fDocView->UpdateMenus();
		std::string states;
		for (int message : messages)
			states += Menu(menu)->IsChecked(message) ? '1' : '0';
		return states;
	}

	// Both ends are included: 3150 to 3159 gives ten messages, and so ten digits.
	static std::vector<int> Range(int first, int last)
	{
		std::vector<int> messages;
		for (int m = first; m <= last; m++)
			messages.push_back(m);
		return messages;
	}
};

TEST_F(DocViewMenusTest, NineMenusCarryTheirItemsLabelsAndShortcuts)
{
	QE_MenuBar* bar = fDocView->MenuBar();
	// Stops on a wrong count, since the loop asks the bar for a menu at each index of the table.
	ASSERT_EQ(int(kMenuCases.size()), bar->CountMenus());
	for (size_t i = 0; i < kMenuCases.size(); i++) {
		SCOPED_TRACE(kMenuCases[i].title);
		EXPECT_STREQ(kMenuCases[i].title, bar->MenuAt(int(i))->Title());
		EXPECT_EQ(kMenuCases[i].items, Describe(bar->MenuAt(int(i))));
	}
}

// The menus are the bar's, so their commands reach the document view; Ctrl
// with a shortcut's letter works without opening a menu.
TEST_F(DocViewMenusTest, ShortcutsReachTheCommandsThroughPushedKeys)
{
	Open();
	// Cleared before each key, so that Received can only find what that key sent.
	fWindow->fReceived.clear();
	PushCtrlKey(SDLK_n);
	EXPECT_TRUE(fWindow->Received(3110));	// New, for the main window
	fWindow->fReceived.clear();
	PushCtrlKey(SDLK_b);
	EXPECT_TRUE(fWindow->Received(3119));
	fWindow->fReceived.clear();
	PushCtrlKey(SDLK_LEFTBRACKET);
	EXPECT_TRUE(fWindow->Received(3253));	// Timeline
}

// Notes what the menus dispatch while a test stands in as their target.
class ShortcutLog : public QE_Handler {
public:
	void MessageReceived(const QE_Message& message) override { fReceived.push_back(message.fWhat); }
	std::vector<int> fReceived;
};

// Expects a capital letter or a square bracket. The letter keycodes follow each other from SDLK_a,
// so 'N' is 13 places on and gives SDLK_n.
SDL_Keycode
KeycodeOf(char shortcut)
{
	if (shortcut == '[')
		return SDLK_LEFTBRACKET;
	if (shortcut == ']')
		return SDLK_RIGHTBRACKET;
	return SDLK_a + (shortcut - 'A');
}

struct ShortcutModifierCase {
	const char* name;
	// Added to the Ctrl that PushCtrlKey already holds, so KMOD_NONE means Ctrl alone.
	Uint16 withCtrl;	// modifiers held besides Ctrl
	bool acts;
};

class DocViewShortcutModifiers : public DocViewMenusTest,
	public ::testing::WithParamInterface<ShortcutModifierCase> {};

// Every shortcut of the nine menus, typed with Ctrl alone, reaches its item
// (when the item is enabled); with Shift or Alt held as well it reaches none:
// Ctrl+Shift+Z is no second Undo, Ctrl+Shift+S no Save.
TEST_P(DocViewShortcutModifiers, ActOnlyWithCtrlAlone)
{
	const ShortcutModifierCase& c = GetParam();
	Open();
	QE_MenuBar* bar = fDocView->MenuBar();
	ShortcutLog log;
	struct Shortcut { QE_Menu* menu; char letter; int message; };
	std::vector<Shortcut> shortcuts;
	for (int m = 0; m < bar->CountMenus(); m++) {
		QE_Menu* menu = bar->MenuAt(m);
		// With the log as target, the commands are noted and not carried out. Quit does not quit,
		// and no shortcut changes the state the next one is tried in.
		menu->SetTarget(&log);
		// Looks at the top level only, which is enough because no submenu item has a shortcut.
		for (int i = 0; i < menu->CountItems(); i++) {
			if (menu->ItemShortcutAt(i) != 0)
				shortcuts.push_back({menu, menu->ItemShortcutAt(i), menu->ItemMessage(i)});
		}
	}
	// Nine in File, six in Edit, four in Draw, one in Animation, four in View and three in Window.
	// The count keeps the loop below from passing on an empty list.
	ASSERT_EQ(27u, shortcuts.size());
	for (const Shortcut& shortcut : shortcuts) {
		log.fReceived.clear();
		PushCtrlKey(KeycodeOf(shortcut.letter), c.withCtrl);
		bool enabled = shortcut.menu->IsEnabled(shortcut.message);	// as the key found it
		std::vector<int> expected;
		// A disabled item, such as Undo in a fresh document, must stay silent even with Ctrl
		// alone.
		if (c.acts && enabled)
			expected.push_back(shortcut.message);
		EXPECT_EQ(expected, log.fReceived) << c.name << " with " << shortcut.letter;
	}
	// Hands the menus back to the bar before the local log goes away.
	for (int m = 0; m < bar->CountMenus(); m++)
		bar->MenuAt(m)->SetTarget(bar);
}

INSTANTIATE_TEST_SUITE_P(Modifiers, DocViewShortcutModifiers, ::testing::Values(
	ShortcutModifierCase{"Ctrl", KMOD_NONE, true},
	ShortcutModifierCase{"CtrlShift", KMOD_LSHIFT, false},
	ShortcutModifierCase{"CtrlAlt", KMOD_LALT, false},
	ShortcutModifierCase{"CtrlShiftAlt", KMOD_LSHIFT | KMOD_LALT, false}),
	[](const ::testing::TestParamInfo<ShortcutModifierCase>& info) { return info.param.name; });

TEST_F(DocViewMenusTest, WithoutADocumentOnlyTheDocumentFreeItemsStayEnabled)
{
	// One script, so that the Scripts menu has an item to disable. It has to be there before the
	// view is made, since the menu is built then.
	fScripts.fScripts = {{"Alpha", ""}};
	MakeDocView();
	// Eighteen messages and Quit make 19 digits: two on for 3110 and 3111, seven off up to 3118,
	// one on for 3119, eight off for the imports and one on for Quit.
	std::vector<int> file = Range(3110, 3127);
	file.push_back(MSG_QUIT);
	// New, Open, Batch Export and Quit; Close and the imports go.
	EXPECT_EQ("11" + std::string(7, '0') + "1" + std::string(8, '0') + "1", Enabled(0, file));
	QE_Menu* import = Menu(0)->FindSubmenu("Import");
	ASSERT_NE(nullptr, import);
	// The imports belong to the submenu, so their own state has to be asked there.
	for (int message = 3120; message <= 3127; message++)
		EXPECT_FALSE(import->IsEnabled(message)) << message;
	std::vector<int> edit = Range(3130, 3139);
	edit.push_back(MSG_PREFERENCES);
	// Of the Edit menu just Preferences stays on without a document.
	EXPECT_EQ(std::string(10, '0') + "1", Enabled(1, edit));
	EXPECT_EQ(std::string(10, '0'), Enabled(2, Range(3150, 3159)));
	EXPECT_EQ(std::string(6, '0'), Enabled(3, {3160, 3163, 3164, 3165, 3166, 3167}));
	EXPECT_EQ(std::string(10, '0'), Enabled(4, Range(3200, 3209)));
	// 3300 is the message of the first script.
	EXPECT_EQ("0", Enabled(5, {3300}));
	EXPECT_EQ(std::string(6, '0'), Enabled(6, {3180, 3188, 3189, 3190, 3191, 3192}));
	QE_Menu* direction = Menu(6)->FindSubmenu("Direction");
	ASSERT_NE(nullptr, direction);
	// The Direction items are a submenu's as well and are asked one by one.
	for (int message = 3181; message <= 3187; message++)
		EXPECT_FALSE(direction->IsEnabled(message)) << message;
	EXPECT_EQ("111111", Enabled(7, Range(3250, 3255)));
	EXPECT_EQ("111", Enabled(8, {MSG_HELP, MSG_ABOUT, MSG_INSTALLED_SCRIPTS}));
}

TEST_F(DocViewMenusTest, FrameSkippingShowsItsOptionWithoutADocumentToo)
{
	ViewOptions().fAllowFrameSkipping = true;
	ViewOptions().fNtscSafeShown = true;
	EXPECT_EQ("1", Checked(4, {3200}));
	// The option is still set, but the mark for the safe zones needs a document, unlike the one
	// for frame skipping.
	EXPECT_EQ("0", Checked(6, {3189}));	// cleared without a document
	// The command flips the option, which was on.
	Send(3200);
	EXPECT_FALSE(ViewOptions().fAllowFrameSkipping);
	EXPECT_FALSE(Menu(4)->IsChecked(3200));	// at once, before any menu opens
}

TEST_F(DocViewMenusTest, FrameZeroDisablesTheItemsThatResetToIt)
{
	// One triangle with points 0 and 1 selected, so that a missing selection can't be the reason
	// for an item being off.
	SetMesh({{0, 0}, {1, 0}, {1, 1}}, {{{0, 1, 2}}}, {0, 1});
	Open();
	ASSERT_EQ(0, fDoc.CurFrame());
	// File and Edit with a document that has nothing to undo.
	EXPECT_EQ("1111111111", Enabled(0, Range(3110, 3119)));
	QE_Menu* import = Menu(0)->FindSubmenu("Import");
	ASSERT_NE(nullptr, import);
	for (int message = 3120; message <= 3127; message++)
		EXPECT_TRUE(import->IsEnabled(message)) << message;
	// The two zeros are Undo and Redo.
	EXPECT_EQ("0011111111", Enabled(1, Range(3130, 3139)));
	// Draw: text, line widths and snapping need no frame; the resets do.
	ViewOptions().fGridShown = true;
	// The first four items are on; the four for shapes are off because no shape is selected, and
	// the last two because this is frame 0.
	EXPECT_EQ("1111000000", Enabled(2, Range(3150, 3159)));
	EXPECT_EQ("0", Enabled(4, {3203}));
	EXPECT_EQ("000", Enabled(3, {3165, 3166, 3167}));

	fDoc.SetCurFrame(5);
	// Away from frame 0 the two point resets come on, and nothing else changes.
	EXPECT_EQ("1111000011", Enabled(2, Range(3150, 3159)));
	EXPECT_EQ("1", Enabled(4, {3203}));
	EXPECT_EQ("100", Enabled(3, {3165, 3166, 3167}));	// no bones
}

// One selection and the ten Draw digits it must lead to, from Insert Text to Reset All Points.
struct DrawCase {
	const char* name;
	// The first so many points are selected: 2 means points 0 and 1.
	int selected;			// points selected of three
	bool gridShown;
	bool shapeSelected;
	const char* drawItems;	// 3150 .. 3159 at frame 5
};

TEST_F(DocViewMenusTest, DrawAndEditItemsFollowTheSelection)
{
	// Insert Text and Reset All Points are on in every row. Selected points add the two line width
	// items and Reset Points, and Snap To Grid only with the grid shown. A selected shape turns on
	// the four ordering items and no others.
	const DrawCase cases[] = {
		{"nothing selected", 0, true, false, "1000000001"},
		{"points, grid hidden", 2, false, false, "1011000011"},
		{"points, grid shown", 3, true, false, "1111000011"},
		{"a shape", 0, false, true, "1000111101"},
	};
	for (const DrawCase& c : cases) {
		SCOPED_TRACE(c.name);
		std::vector<int> selected;
		for (int i = 0; i < c.selected; i++)
			selected.push_back(i);
		// Builds the mesh anew for each row, so no selection is carried over from the row before.
		SetMesh({{0, 0}, {1, 0}, {1, 1}}, {{{0, 1, 2}, true}}, selected,
			{ShapeText{{{0, 0}, {0, 1}, {0, 2}}}});
		fLayer->Mesh().ShapeAt(0)->fSelected = c.shapeSelected;
		ViewOptions().fGridShown = c.gridShown;
		Open();
		// Frame 5 keeps the rule for frame 0 from hiding what the selection does.
		fDoc.SetCurFrame(5);
		EXPECT_EQ(c.drawItems, Enabled(2, Range(3150, 3159)));
		// Select Connected needs selected points.
		EXPECT_EQ(c.selected > 0 ? "1111" : "1110", Enabled(1, Range(3136, 3139)));
	}
}

// The bone rules look at the current layer's parent and the layer's own
// skeleton; a group layer has no mesh, so the Draw items are off.
TEST_F(DocViewMenusTest, BoneItemsFollowTheParentLayerAndTheBones)
{
	BoneLayer* bones = new BoneLayer();
	fDoc.AddLayer(bones);
	M_Bone* a = bones->fSkeleton.AddBone(0);
	bones->fSkeleton.AddBone(0);
	// The digits below depend on which bones are selected, so the start is made definite.
	bones->fSkeleton.SelectNone();
	MeshLayer* child = new MeshLayer();
	bones->AddLayer(child);
	ASSERT_TRUE(ReadMeshText(child->Mesh(), MeshText({{0, 0}, {1, 0}}, {{{0, 1}}})));
	// One selected point is enough for the two point items.
	child->Mesh().PointAt(1)->fSelected = true;

	fDoc.SetCurrentLayer(child);
	Open();
	fDoc.SetCurFrame(3);
	// Release and Flexi-Bind, points and layer; the bones are the parent's.
	EXPECT_EQ("1111100", Enabled(3, {3160, 3162, 3163, 3164, 3165, 3166, 3167}));
	child->Mesh().SelectNone();
	// The point items go with the selection, while those for the whole layer stay.
	EXPECT_EQ("0011", Enabled(3, {3160, 3162, 3163, 3164}));

	fDoc.SetCurrentLayer(bones);
	// The bone layer has no bone layer above it, so nothing can be bound. It has bones but none
	// selected, so Reset All Bones is on and Reset Bone is off.
	EXPECT_EQ("0000101", Enabled(3, {3160, 3162, 3163, 3164, 3165, 3166, 3167}));
	a->fSelected = true;
	// Selecting a single bone brings Reset Bone on too.
	EXPECT_EQ("11", Enabled(3, {3166, 3167}));
	EXPECT_EQ("11", Enabled(1, {3136, 3139}));	// the bones count for selecting
	EXPECT_EQ(std::string(10, '0'), Enabled(2, Range(3150, 3159)));
	fDoc.SetCurFrame(0);
	// At frame 0 all three go off, although a bone is still selected.
	EXPECT_EQ("000", Enabled(3, {3165, 3166, 3167}));
}

TEST_F(DocViewMenusTest, ResetPointsIsOffForAGroupLayerAtAnyFrame)
{
	GroupLayer* group = new GroupLayer();
	fDoc.AddLayer(group);
	fDoc.SetCurrentLayer(group);
	Open();
	// Any frame but 0 will do: the layer must be the reason for the items being off.
	fDoc.SetCurFrame(4);
	EXPECT_EQ("00", Enabled(2, {3158, 3159}));
	EXPECT_EQ("0000", Enabled(3, {3160, 3162, 3163, 3164}));
}

TEST_F(DocViewMenusTest, CheckMarksShowTheOptionsAndTheOpenWindows)
{
	Open();
	VanuOptions& options = ViewOptions();
	// The options are written directly and not through commands, so the marks can only come from
	// the refresh in Checked.
	options.fGridShown = true;
	options.fGridSnapping = false;
	options.fOutputOnly = true;
	options.fMuteSoundtrack = true;
	VanuPreferences().fHideControlledBones = true;
	// 3188 is worded the other way round, "Disable Grid Snapping", so it is checked while snapping
	// is off.
	EXPECT_EQ("101", Checked(6, {3188, 3189, 3190}));
	EXPECT_EQ("1", Enabled(6, {3188}));
	EXPECT_EQ("1", Checked(3, {3165}));
	EXPECT_EQ("1", Checked(4, {3209}));
	options.fGridShown = false;
	EXPECT_EQ("0", Enabled(6, {3188}));	// snapping needs the grid

	fToolWindows.fOpen[0] = true;	// Tools
	fToolWindows.fOpen[1] = false;	// Timeline
	fToolWindows.fOpen[4] = true;	// Layers
	// Arrange is a plain command and has no mark. Tools and Layers are open, Timeline and Style
	// are not. The numbering of fOpen differs from the order of the items.
	EXPECT_EQ("01100", Checked(7, {3250, 3251, 3252, 3253, 3254}));
	EXPECT_EQ("0", Checked(7, {3255}));
}

TEST_F(DocViewMenusTest, SoundtrackItemsNeedTheDocumentsSoundtrackPath)
{
	Open();
	// Without a soundtrack the frame copy and the choice of a soundtrack are on, while removing
	// and muting have nothing to act on.
	EXPECT_EQ("1100", Enabled(4, {3206, 3207, 3208, 3209}));
	fDoc.SetSoundtrack("missing.wav");	// a path is enough; it need not play
	EXPECT_EQ("11", Enabled(4, {3208, 3209}));
}

TEST_F(DocViewMenusTest, UndoAndRedoFollowTheDocumentsHistory)
{
	Open();
	// Preparing an undo step is enough to fill the history; the layer itself need not change.
	fDoc.PrepUndo(fLayer);
	EXPECT_EQ("10", Enabled(1, {3130, 3131}));
	fDoc.Undo();
	// Undo moves the only step over to Redo, so the two items swap.
	EXPECT_EQ("01", Enabled(1, {3130, 3131}));
}

TEST_F(DocViewMenusTest, TracingImageItemFollowsTheCurrentView)
{
	Open();
	EXPECT_EQ("10", Enabled(6, {3191, 3192}));
	EXPECT_EQ("0", Checked(6, {3192}));
	// Sent straight to the view, the command works although the menu item is off for want of an
	// image; only the mark follows.
	Send(3192);
	EXPECT_TRUE(fDocView->CurrentView()->IsTracingImageShown());
	EXPECT_EQ("1", Checked(6, {3192}));
	// Without a document the mark goes as well.
	fDocView->ClearDocument();
	EXPECT_EQ("0", Checked(6, {3192}));
}

// --- The Scripts menu ---

TEST_F(DocViewMenusTest, ScriptsMenuSortsItemsAndSharesOneSubmenuPerFolder)
{
	// Each entry is a label and a folder, with an empty folder for the menu itself; the last one
	// is also disabled. Labels and folders are given unsorted and mixed on purpose.
	fScripts.fScripts = {{"Zoom", ""}, {"Blur", "Effects"}, {"Apple", ""}, {"Age", "Effects"},
		{"Mango", ""}, {"Off", "Tools", false}};
	MakeDocView();
	// A message is 3300 plus the script's index in the host's list, not its place in the menu:
	// Apple is third in the list and keeps 3302 though it comes first. Folders are sorted in among
	// the items by their names, and Effects appears once for its two scripts.
	EXPECT_EQ(std::vector<std::string>({"Apple|-|3302", ">Effects", "  Age|-|3303",
		"  Blur|-|3301", "Mango|-|3304", ">Tools", "  Off|-|3305", "Zoom|-|3300"}),
		Describe(Menu(5)));
	Open();
	fDocView->UpdateMenus();
	EXPECT_TRUE(Menu(5)->IsEnabled(3300));
	// A submenu's items are enabled in the submenu.
	EXPECT_FALSE(Menu(5)->FindSubmenu("Tools")->IsEnabled(3305));
	EXPECT_TRUE(Menu(5)->FindSubmenu("Effects")->IsEnabled(3301));
	// An index without a script runs nothing.
	Send(3306);
	EXPECT_TRUE(fScripts.fCalls.empty());
}

// Script messages run from 3300 to 3499, so only the first 200 of the 250 scripts get an item.
TEST_F(DocViewMenusTest, ScriptsMenuStopsAtTwoHundredItems)
{
	for (int i = 0; i < 250; i++) {
		char label[16];
		// The zeros in front make alphabetical order the same as index order, so the last item of
		// the submenu is the last script taken, 199.
		snprintf(label, sizeof(label), "Script %03d", i);
		fScripts.fScripts.push_back({label, i % 2 == 0 ? "" : "Odd"});
	}
	MakeDocView();
	QE_Menu* scripts = Menu(5);
	QE_Menu* odd = scripts->FindSubmenu("Odd");
	ASSERT_NE(nullptr, odd);
	// Of the scripts 0 to 199 half have an even index and sit in the menu itself; the odd ones
	// share the submenu.
	EXPECT_EQ(101, scripts->CountItems());	// 100 even ones and the submenu
	EXPECT_EQ(100, odd->CountItems());
	EXPECT_EQ(3499, odd->ItemMessage(odd->CountItems() - 1));
	EXPECT_STREQ("Script 199", odd->ItemLabelAt(odd->CountItems() - 1));
	// Called without a menu, it returns the number of all scripts, which the limit does not cut.
	EXPECT_EQ(250, fDocView->BuildScriptsMenu(nullptr));

	Open();
	Send(3499);
	// The message leads back to the index: 3499 - 3300 = 199.
	EXPECT_EQ(std::vector<std::string>({"run 199"}), fScripts.fCalls);
}

}	// namespace
}	// namespace vanu_docview_menus_test

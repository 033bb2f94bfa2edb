// The document view's menu bar: the nine menus with their items, the Scripts
// menu built from the menu scripts, and the enable and check rules applied
// before a menu opens.
#include "app/vanu_app_seams.h"
#include "app/vanu_docview.h"
#include "app/vanu_messages.h"
#include "app/vanu_preferences.h"
#include "app/vanu_view.h"
#include "core/qe_path.h"
#include "core/qe_string.h"
#include "gui/qe_handler.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_menubar.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

namespace {

// These indices are positions in the menu bar. BuildMenuBar adds one menu per entry of kMenuTables
// in table order, and UpdateMenus fetches the menus back by these values, so a menu added or moved
// here must be added or moved in the table too. ReloadScripts fetches the Scripts menu with a
// plain 5, which has to stay equal to kScriptsMenu.
enum {
	kFileMenu = 0,
	kEditMenu,
	kDrawMenu,
	kBoneMenu,
	kAnimationMenu,
	kScriptsMenu,
	kViewMenu,
	kWindowMenu,
	kHelpMenu,
	kMenuCount
};

// The message of a menu script is 3300 plus its index in the script host, so 200 scripts fit:
// index 0 sends 3300 and index 199 sends 3499. Scripts beyond that get no menu item.
enum {
	kFirstMenuScript = 3300,
	kLastMenuScript = 3499
};

// One row of a menu: an item (message and label string), a separator
// (string 0), a submenu's label (kSubmenu) or the end of that submenu
// (kEndSubmenu).
enum {
	// Submenus are one level deep: the end row always leads back to the top menu, not to an
	// enclosing submenu.
	kItem = 0,
	kSeparator,
	kSubmenu,
	kEndSubmenu
};

// The text that AppString returns for an item is cut in the same way as the English one, so it too
// must end in a shortcut or a blank. A submenu's label is used whole and carries no such
// character.
struct MenuRow {
	int kind;
	int message;
	int stringId;
	const char* english;	// the label, its last character the shortcut
};

// UpdateMenus switches most of these by message range, from MSG_CLOSE to MSG_EXPORT_ANIMATION and
// from MSG_IMPORT_DOCUMENT to MSG_IMPORT_OBJ. What counts there is the numeric value of a message,
// not the place of its row.
const MenuRow kFileRows[] = {
	{kItem, MSG_NEW, 3001, "NewN"},
	{kItem, MSG_OPEN, 3002, "Open...O"},
	{kItem, MSG_CLOSE, 3003, "CloseW"},
	{kSeparator, 0, 0, nullptr},
	{kItem, MSG_SAVE, 3004, "SaveS"},
	{kItem, MSG_SAVE_AS, 3005, "Save As... "},
	{kSeparator, 0, 0, nullptr},
	{kItem, MSG_PROJECT_SETTINGS, 3006, "Project Settings... "},
	{kSeparator, 0, 0, nullptr},
	{kSubmenu, 0, 3011, "Import"},
	{kItem, MSG_IMPORT_DOCUMENT, 3012, "Vanu Object... "},
	{kItem, MSG_IMPORT_IMAGE, 3013, "Image... "},
	{kItem, MSG_IMPORT_MOVIE, 3014, "Movie... "},
	{kItem, MSG_IMPORT_ILLUSTRATOR, 3015, "Adobe Illustrator File... "},
	{kItem, MSG_IMPORT_EPS, 3016, "EPS File... "},
	{kItem, MSG_TRACING_IMAGE, 3017, "Tracing Image... "},
	{kItem, MSG_IMPORT_SOUNDTRACK, 3018, "Soundtrack... "},
	{kItem, MSG_IMPORT_OBJ, 3019, "OBJ 3D Model... "},
	{kEndSubmenu, 0, 0, nullptr},
	{kSeparator, 0, 0, nullptr},
	{kItem, MSG_PREVIEW, 3007, "PreviewP"},
	{kItem, MSG_RENDER, 3008, "RenderR"},
	{kItem, MSG_EXPORT_ANIMATION, 3009, "Export Animation...E"},
	{kItem, MSG_BATCH_EXPORT, 3010, "Batch Export...B"},
	{kSeparator, 0, 0, nullptr},
	{kItem, MSG_QUIT, 3020, "QuitQ"},
};

// Messages and string ids are separate number spaces that overlap: 3130 is the message of Undo
// here, but the label id of Disable Grid Snapping in the View menu. KeyDown sends some of these
// messages under its own names, such as 3137 for Return and 3139 for Tab, so renumbering must
// cover both places.
const MenuRow kEditRows[] = {
	{kItem, 3130, 3031, "UndoZ"},
	{kItem, 3131, 3032, "Redo "},
	{kSeparator, 0, 0, nullptr},
	{kItem, 3132, 3033, "CutX"},
	{kItem, 3133, 3034, "CopyC"},
	{kItem, 3134, 3035, "PasteV"},
	{kItem, 3135, 3036, "Clear "},
	{kSeparator, 0, 0, nullptr},
	{kItem, 3136, 3037, "Select AllA"},
	{kItem, 3137, 3038, "Select None "},
	{kItem, 3138, 3039, "Select InverseI"},
	{kItem, 3139, 3040, "Select Connected "},
	{kSeparator, 0, 0, nullptr},
	{kItem, MSG_PREFERENCES, 3041, "Preferences... "},
};

const MenuRow kDrawRows[] = {
	{kItem, 3150, 3046, "Insert Text...T"},
	{kSeparator, 0, 0, nullptr},
	{kItem, 3151, 3047, "Snap To GridG"},
	{kItem, 3152, 3048, "Reset Line WidthL"},
	{kItem, 3153, 3049, "Random Line Width...D"},
	{kSeparator, 0, 0, nullptr},
	{kItem, 3154, 3050, "Raise Shape "},
	{kItem, 3155, 3051, "Lower Shape "},
	{kItem, 3156, 3052, "Raise To Front "},
	{kItem, 3157, 3053, "Lower To Back "},
	{kSeparator, 0, 0, nullptr},
	{kItem, 3158, 3054, "Reset Points "},
	{kItem, 3159, 3055, "Reset All Points "},
};

// Message 3161 has no row, though the range that UpdateMenus disables without a document, 3160 to
// 3167, runs across it.
const MenuRow kBoneRows[] = {
	{kItem, 3160, 3061, "Release Points "},
	{kItem, 3162, 3063, "Flexi-Bind Points "},
	{kSeparator, 0, 0, nullptr},
	{kItem, 3163, 3064, "Release Layer "},
	{kItem, 3164, 3065, "Flexi-Bind Layer "},
	{kSeparator, 0, 0, nullptr},
	{kItem, 3165, 3066, "Hide Controlled Bones "},
	{kSeparator, 0, 0, nullptr},
	{kItem, 3166, 3067, "Reset Bone "},
	{kItem, 3167, 3068, "Reset All Bones "},
};

const MenuRow kAnimationRows[] = {
	{kItem, 3200, 3081, "Allow Frame Skipping "},
	{kSeparator, 0, 0, nullptr},
	{kItem, 3201, 3082, "Clear Animation From Layer "},
	{kItem, 3202, 3083, "Clear Animation From Document "},
	{kItem, 3203, 3084, "Reset All Layer Channels "},
	{kSeparator, 0, 0, nullptr},
	{kItem, 3204, 3085, "Select All Keyframes "},
	{kItem, 3205, 3086, "Rescale Keyframes... "},
	{kItem, 3206, 3087, "Copy Current Frame... "},
	{kSeparator, 0, 0, nullptr},
	{kItem, MSG_SOUNDTRACK, 3088, "Select Soundtrack... "},
	{kItem, 3208, 3089, "Remove Soundtrack "},
	{kItem, 3209, 3090, "Mute SoundtrackM"},
};

// The rows between the Direction label and its end row land in a submenu, yet UpdateMenus enables
// them through the View menu itself, with the range 3180 to 3187.
const MenuRow kViewRows[] = {
	{kItem, 3180, 3121, "Reset "},
	{kSubmenu, 0, 3122, "Direction"},
	{kItem, 3181, 3123, "Camera "},
	{kItem, 3182, 3124, "Front "},
	{kItem, 3183, 3125, "Top "},
	{kItem, 3184, 3126, "Right "},
	{kItem, 3185, 3127, "Back "},
	{kItem, 3186, 3128, "Bottom "},
	{kItem, 3187, 3129, "Left "},
	{kEndSubmenu, 0, 0, nullptr},
	{kSeparator, 0, 0, nullptr},
	{kItem, 3188, 3130, "Disable Grid Snapping "},
	{kItem, 3189, 3131, "NTSC Safe ZonesF"},
	{kItem, 3190, 3132, "Show Output OnlyJ"},
	{kSeparator, 0, 0, nullptr},
	{kItem, 3191, 3133, "Select Tracing Image...Y"},
	{kItem, 3192, 3134, "Show Tracing ImageU"},
};

const MenuRow kWindowRows[] = {
	{kItem, MSG_ARRANGE_WINDOWS, 3141, "Arrange "},
	{kSeparator, 0, 0, nullptr},
	{kItem, MSG_TOGGLE_TOOLS, 3142, "Tools "},
	{kItem, MSG_TOGGLE_LAYERS, 3143, "Layers "},
	{kItem, MSG_TOGGLE_TIMELINE, 3144, "Timeline["},
	{kItem, MSG_TOGGLE_STYLE, 3145, "Style]"},
	{kItem, MSG_TOGGLE_ACTIONS, 3146, "ActionsK"},
};

const MenuRow kHelpRows[] = {
	{kItem, MSG_HELP, 3161, "Help... "},
	{kSeparator, 0, 0, nullptr},
	{kItem, MSG_ABOUT, 3162, "About Vanu... "},
	{kItem, MSG_INSTALLED_SCRIPTS, 3163, "About Scripts... "},
};

// A table with null rows and a count of 0 still yields a menu, an empty one, which keeps the later
// menus at their indices.
struct MenuTable {
	int titleId;
	const char* title;
	const MenuRow* rows;
	int count;
};

// Expands to two initializers, the row pointer and the row count, so a row can be added without
// touching a number. It works only on a real array; with a pointer the sizeof division would give
// a wrong count.
#define VANU_ROWS(rows) rows, int(sizeof(rows) / sizeof(rows[0]))

// In menu-bar order; the Scripts menu comes from the menu scripts.
const MenuTable kMenuTables[kMenuCount] = {
	{3000, "File", VANU_ROWS(kFileRows)},
	{3030, "Edit", VANU_ROWS(kEditRows)},
	{3045, "Draw", VANU_ROWS(kDrawRows)},
	{3060, "Bone", VANU_ROWS(kBoneRows)},
	{3080, "Animation", VANU_ROWS(kAnimationRows)},
	{3100, "Scripts", nullptr, 0},
	{3120, "View", VANU_ROWS(kViewRows)},
	{3140, "Window", VANU_ROWS(kWindowRows)},
	{3160, "Help", VANU_ROWS(kHelpRows)},
};

#undef VANU_ROWS

// The label's last character is the shortcut, a blank meaning none; it is
// taken off either way. A text of one character or less stays whole.
void
AddMenuItem(QE_Menu* menu, const QE_String& text, int message)
{
	// "UndoZ" becomes the label "Undo" with shortcut Z, and "Redo " becomes "Redo" with shortcut
	// 0. Cutting a single character would leave an empty label, hence the early way out.
	int length = text.Length();
	if (length <= 1) {
		menu->AddItem(text.CStr(), 0, message);
		return;
	}
	char last = text.CharAt(length - 1);
	QE_String label = text.Left(length - 1);
	menu->AddItem(label.CStr(), last == ' ' ? 0 : last, message);
}

// Both ends are included. When last is below first nothing happens, which the Scripts menu relies
// on when there are no scripts.
void
SetEnabledRange(QE_Menu* menu, int first, int last, bool enabled)
{
	for (int message = first; message <= last; message++)
		menu->SetEnabled(message, enabled);
}

// What the counts of the menu rules look at: the current layer's mesh when
// it is a vector layer and its skeleton when it is of a bone type.
struct SelectionCounts {
	// The counts start at zero and stay so for a missing layer or one of another type, so the
	// rules that ask for more than zero turn their items off without a test of their own.
	int points = 0;
	int selectedPoints = 0;
	int bones = 0;
	int selectedBones = 0;
	int selectedShapes = 0;
};

SelectionCounts
CountSelection(VanuLayer* layer)
{
	SelectionCounts counts;
	if (layer == nullptr)
		return counts;
	// The layer type must be tested before the cast, since only a vector layer is treated as a
	// MeshLayer.
	if (layer->LayerType() == LT_VECTOR) {
		const M_Mesh& mesh = static_cast<MeshLayer*>(layer)->Mesh();
		counts.points = mesh.GetNumPoints();
		for (int i = 0; i < mesh.GetNumPoints(); i++)
			counts.selectedPoints += mesh.PointAt(i)->fSelected ? 1 : 0;
		for (int i = 0; i < mesh.GetNumShapes(); i++)
			counts.selectedShapes += mesh.ShapeAt(i)->fSelected ? 1 : 0;
	}
	M_Skeleton* skeleton = layer->IsBoneType() ? layer->Skeleton() : nullptr;
	if (skeleton != nullptr) {
		counts.bones = skeleton->GetNumBones();
		for (int i = 0; i < skeleton->GetNumBones(); i++)
			counts.selectedBones += skeleton->GetBone(i)->fSelected ? 1 : 0;
	}
	return counts;
}

}	// namespace

void
VanuDocView::BuildMenuBar()
{
	fMenuBar = new QE_MenuBar();
	for (const MenuTable& table : kMenuTables) {
		QE_Menu* menu = new QE_Menu(AppString(table.titleId, table.title).CStr());
		// Rows go to target, which is the menu itself or, between a submenu row and its end row,
		// the submenu opened last.
		QE_Menu* target = menu;
		for (int i = 0; i < table.count; i++) {
			const MenuRow& row = table.rows[i];
			switch (row.kind) {
				case kItem:
					AddMenuItem(target, AppString(row.stringId, row.english), row.message);
					break;
				case kSeparator:
					target->AddItem("", 0, 0);
					break;
				case kSubmenu:
					// The submenu is made without a title because its label is given when it is
					// attached. It is attached while still empty and filled by the rows that
					// follow.
					target = new QE_Menu("");
					menu->AddSubmenu(AppString(row.stringId, row.english).CStr(), target);
					break;
				default:
					target = menu;
					break;
			}
		}
		fMenuBar->AddMenu(menu);
	}
	SetMainView(fMenuBar);
	// This has to come after the loop: MenuAt reads fMenuBar, and the Scripts menu is in the bar
	// only once its table entry has been added.
	BuildScriptsMenu(MenuAt(kScriptsMenu));
}

// Null before the menu bar is built, so callers test the result.
QE_Menu*
VanuDocView::MenuAt(int index) const
{
	return fMenuBar != nullptr ? fMenuBar->MenuAt(index) : nullptr;
}

// Adds items and never removes any, so ReloadScripts empties the menu before calling it again. The
// result is the host's full script count, even when the menu is null or some scripts are past the
// message range.
int
VanuDocView::BuildScriptsMenu(QE_Menu* menu)
{
	VanuScriptHost* host = ScriptHost();
	int count = host != nullptr ? host->CountMenuScripts() : 0;
	if (menu == nullptr)
		return count;
	// Without a host the count is 0, so the loop body never uses a null host.
	for (int i = 0; i < count && kFirstMenuScript + i <= kLastMenuScript; i++) {
		QE_String label = host->MenuScriptLabel(i);
		QE_String folder = host->MenuScriptSubmenu(i);
		if (folder.IsEmpty()) {
			// Sorting changes only where the item stands. Its message still comes from the
			// script's index, so the third script sends 3302 wherever its label ends up.
			menu->AddItemAlphabetically(label.CStr(), 0, kFirstMenuScript + i);
			continue;
		}
		// Scripts that name the same folder share one submenu; the first of them creates it.
		QE_Menu* submenu = menu->FindSubmenu(folder.CStr());
		if (submenu == nullptr) {
			submenu = new QE_Menu("");
			menu->AddSubmenuAlphabetically(folder.CStr(), submenu);
		}
		submenu->AddItemAlphabetically(label.CStr(), 0, kFirstMenuScript + i);
	}
	return count;
}

void
VanuDocView::UpdateMenus()
{
	QE_Menu* file = MenuAt(kFileMenu);
	QE_Menu* edit = MenuAt(kEditMenu);
	QE_Menu* draw = MenuAt(kDrawMenu);
	QE_Menu* bone = MenuAt(kBoneMenu);
	QE_Menu* animation = MenuAt(kAnimationMenu);
	QE_Menu* scripts = MenuAt(kScriptsMenu);
	QE_Menu* view = MenuAt(kViewMenu);
	QE_Menu* window = MenuAt(kWindowMenu);
	// The Help menu is not fetched because no rule here applies to it. Before the bar is built the
	// lookups give null and nothing is updated.
	if (file == nullptr || edit == nullptr || draw == nullptr || bone == nullptr
		|| animation == nullptr || scripts == nullptr || view == nullptr || window == nullptr)
		return;

	VanuToolWindows* windows = fToolWindows;
	window->SetChecked(MSG_TOGGLE_LAYERS, windows != nullptr && windows->LayersWindow() != nullptr);
	window->SetChecked(MSG_TOGGLE_TOOLS, windows != nullptr && windows->ToolsWindow() != nullptr);
	window->SetChecked(MSG_TOGGLE_TIMELINE,
		windows != nullptr && windows->TimelineWindow() != nullptr);
	window->SetChecked(MSG_TOGGLE_STYLE, windows != nullptr && windows->StyleWindow() != nullptr);
	window->SetChecked(MSG_TOGGLE_ACTIONS,
		windows != nullptr && windows->ActionsWindow() != nullptr);

	VanuOptions& options = ViewOptions();
	VanuScriptHost* host = ScriptHost();
	int scriptCount = host != nullptr ? host->CountMenuScripts() : 0;
	// The same limit as in BuildScriptsMenu, 3499 - 3300 + 1 = 200, so no message past the script
	// range is touched.
	if (scriptCount > kLastMenuScript - kFirstMenuScript + 1)
		scriptCount = kLastMenuScript - kFirstMenuScript + 1;

	// Without a document the items that need one go off and the marks left from an earlier
	// document are cleared. Allow Frame Skipping is disabled but keeps its mark, as that comes
	// from the view options.
	if (fDocument == nullptr) {
		SetEnabledRange(file, MSG_CLOSE, MSG_EXPORT_ANIMATION, false);
		SetEnabledRange(file, MSG_IMPORT_DOCUMENT, MSG_IMPORT_OBJ, false);
		SetEnabledRange(edit, 3130, 3139, false);
		SetEnabledRange(draw, 3150, 3159, false);
		SetEnabledRange(bone, 3160, 3167, false);
		SetEnabledRange(view, 3180, 3192, false);
		SetEnabledRange(animation, 3200, 3209, false);
		// With no scripts the range is 3300 to 3299 and the call does nothing.
		SetEnabledRange(scripts, kFirstMenuScript, kFirstMenuScript + scriptCount - 1, false);
		bone->SetChecked(3165, false);
		view->SetChecked(3188, false);
		view->SetChecked(3189, false);
		view->SetChecked(3190, false);
		view->SetChecked(3192, false);
		animation->SetChecked(3200, options.fAllowFrameSkipping);
		return;
	}

	// The current layer may be null; CountSelection and the tests on it below allow for that.
	VanuLayer* layer = fDocument->CurrentLayer();
	SelectionCounts counts = CountSelection(layer);
	int frame = fDocument->CurFrame();

	SetEnabledRange(file, MSG_CLOSE, MSG_EXPORT_ANIMATION, true);
	SetEnabledRange(file, MSG_IMPORT_DOCUMENT, MSG_IMPORT_OBJ, true);

	edit->SetEnabled(3130, fDocument->CanUndo());
	edit->SetEnabled(3131, fDocument->CanRedo());
	// Cut, Copy, Paste and Clear are on whenever a document is open, whatever is selected.
	SetEnabledRange(edit, 3132, 3135, true);
	bool anything = counts.points > 0 || counts.bones > 0;
	edit->SetEnabled(3136, anything);
	edit->SetEnabled(3137, true);
	edit->SetEnabled(3138, anything);
	edit->SetEnabled(3139, counts.selectedPoints > 0 || counts.selectedBones > 0);

	SetEnabledRange(view, 3180, 3187, true);
	view->SetEnabled(3188, options.fGridShown);
	// The item is worded as "disable", so its mark is the reverse of the option: snapping on means
	// no mark.
	view->SetChecked(3188, !options.fGridSnapping);
	view->SetEnabled(3189, true);
	view->SetChecked(3189, options.fNtscSafeShown);
	view->SetEnabled(3190, true);
	view->SetChecked(3190, options.fOutputOnly);
	view->SetEnabled(3191, true);
	bool tracing = fCurrentView != nullptr && fCurrentView->HasTracingImage();
	view->SetEnabled(3192, tracing);
	view->SetChecked(3192, fCurrentView != nullptr && fCurrentView->IsTracingImageShown());

	animation->SetEnabled(3200, true);
	animation->SetChecked(3200, options.fAllowFrameSkipping);
	animation->SetEnabled(3201, true);
	animation->SetEnabled(3202, true);
	SetEnabledRange(animation, 3204, 3207, true);

	for (int i = 0; i < scriptCount; i++) {
		scripts->SetEnabled(kFirstMenuScript + i,
			host->IsMenuScriptEnabled(i, fDocument, fCurrentView));
	}

	bool vector = layer != nullptr && layer->LayerType() == LT_VECTOR;
	// Resetting points or bones and hiding controlled bones are offered only away from frame 0.
	bool moved = frame != 0;
	draw->SetEnabled(3150, vector);
	draw->SetEnabled(3151, vector && options.fGridShown && counts.selectedPoints > 0);
	draw->SetEnabled(3152, vector && counts.selectedPoints > 0);
	draw->SetEnabled(3153, vector && counts.selectedPoints > 0);
	// No vector test is needed, because shapes are counted only on a vector layer.
	SetEnabledRange(draw, 3154, 3157, counts.selectedShapes > 0);
	draw->SetEnabled(3158, vector && moved && counts.selectedPoints > 0);
	draw->SetEnabled(3159, vector && moved && counts.points > 0);

	VanuLayer* parent = layer != nullptr ? layer->Parent() : nullptr;
	bool boneParent = parent != nullptr && parent->IsBoneType();
	// Binding points takes three things: a parent layer of a bone type, a vector layer and a
	// selected point. The two layer-wide commands below need only the parent, so with no point
	// selected 3160 and 3162 are off while 3163 and 3164 stay on.
	bool bindable = boneParent && vector && counts.selectedPoints > 0;
	bone->SetEnabled(3160, bindable);
	bone->SetEnabled(3162, bindable);
	bone->SetEnabled(3163, boneParent);
	bone->SetEnabled(3164, boneParent);
	bone->SetEnabled(3165, moved);
	// This mark comes from the preferences, unlike the view marks above, which come from the view
	// options.
	bone->SetChecked(3165, VanuPreferences().fHideControlledBones);
	bone->SetEnabled(3166, moved && counts.selectedBones > 0);
	bone->SetEnabled(3167, moved && counts.bones > 0);

	animation->SetEnabled(3203, frame > 0);
	// An empty soundtrack path means the document has none, and then there is nothing to remove or
	// mute. The mute mark still shows the option.
	bool soundtrack = fDocument->Soundtrack(false).Length() > 0;
	animation->SetEnabled(3208, soundtrack);
	animation->SetEnabled(3209, soundtrack);
	animation->SetChecked(3209, options.fMuteSoundtrack);
}

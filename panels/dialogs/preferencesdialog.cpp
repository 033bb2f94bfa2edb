/*
 * Edits the program's options, the editor's colors and the colors of the GUI on three tabs.
 * Options and editor colors wait in their widgets until TransferValues stores them, whereas a
 * changed GUI swatch rewrites the global color scheme at once, so that the dialog itself shows the
 * result. For that reason the constructor saves the whole scheme and Finished puts it back on
 * Cancel. The tables of labels and the functions that find the matching preference are tied
 * together by index alone.
 */
#include "panels/dialogs/preferencesdialog.h"

#include <algorithm>
#include <cmath>

#include "app/dialogbuttons.h"
#include "app/vanu_preferences.h"
#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_startup.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_groupbox.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_scrollbar.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_tabview.h"
#include "gui/widgets/qe_textcontrol.h"
#include "core/qe_font.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"

static const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
static const char* const kLargeFontsKey = "UseLargeFonts";

namespace {

struct Option {
	int id;
	const char* text;
};

// Row i labels the flag that OptionFlag(i) returns, so both lists must be changed together. Row 5,
// "Highlight frame 0", belongs to fMarkZero.
const Option kOptions[PREFS_OPTION_COUNT] = {
	{4211, "Auto-assist with bone locking keyframes"},
	{4212, "Scale compensation for new layers"},
	{4213, "Construction curves for new layers"},
	{4214, "Auto-name bones and shapes"},
	{4215, "Zoom with drag box"},
	{4216, "Highlight frame 0"},
	{4217, "Use SMPTE timecode"},
	{4218, "Show angles in degrees in timeline"},
	{4219, "Disable custom tool cursors"},
	{4220, "Disable audio feedback"}
};

// The preference behind each option box, in the boxes' order.
bool*
OptionFlag(int index)
{
	VanuPrefs& model = VanuPreferences();
	VanuShellPrefs& shell = ShellPreferences();
	bool* flags[PREFS_OPTION_COUNT] = {
		&model.fAutoLockKeys, &shell.fScaleCompensation, &model.fConstructionCurves,
		&model.fAutoNaming, &shell.fZoomBox, &shell.fMarkZero, &shell.fSMPTE,
		&shell.fDegreesInTimeline, &gCursorsDisabled, &shell.fDisableAudioFeedback
	};
	// A pointer to the live preference, for reading and writing. The index is not checked here;
	// callers stay below PREFS_OPTION_COUNT.
	return flags[index];
}

const Option kEditorRows[PREFS_EDITOR_COLORS] = {
	{4231, "Background"}, {4232, "Object"}, {4233, "Selection"}, {4234, "Inactive"},
	{4235, "Default fill"}, {4236, "Default edge"}
};

// Points into the live model preferences, in the order of kEditorRows. The reset in
// MessageReceived lists the same six fields again and has to keep this order.
rgb_color*
EditorColor(int index)
{
	VanuPrefs& model = VanuPreferences();
	rgb_color* colors[PREFS_EDITOR_COLORS] = {
		&model.fColBack, &model.fColObj, &model.fColSel, &model.fColInac, &model.fColFill,
		&model.fColLine
	};
	return colors[index];
}

const Option kGuiRows[PREFS_GUI_COLORS] = {
	{4251, "Background"}, {4252, "Widget outline"}, {4253, "Widget fill"}, {4254, "Text"},
	{4255, "Disabled text"}, {4256, "Text highlight"}
};

// The scheme entries the GUI swatches show, in GuiColorChoice order.
rgb_color* const kGuiEntries[PREFS_GUI_COLORS] = {
	&DialogBackground, &WidgetOutline, &WidgetFill, &Text, &DisabledText, &TextHighlight
};

// Limits before converting, since a float outside the range of uint8_t has no defined conversion.
// Fractions are cut off: 300 gives 255 and 229.5 gives 229.
uint8_t
Channel(float value)
{
	return uint8_t(std::min(std::max(value, 0.0f), 255.0f));
}

// Red, green and blue times the factor, alpha kept.
rgb_color
Scaled(const rgb_color& c, float factor)
{
	return rgb_color{Channel(float(c.r) * factor), Channel(float(c.g) * factor),
		Channel(float(c.b) * factor), c.a};
}

// Unlike Scaled, this averages alpha too. Channels 51 and 100 give 75.5, cut to 75.
rgb_color
Mean(const rgb_color& a, const rgb_color& b)
{
	return rgb_color{Channel((float(a.r) + float(b.r)) / 2.0f),
		Channel((float(a.g) + float(b.g)) / 2.0f),
		Channel((float(a.b) + float(b.b)) / 2.0f),
		Channel((float(a.a) + float(b.a)) / 2.0f)};
}

// The distance from black in RGB space, a rough brightness; alpha does not count. A grey of 100
// gives about 173.
float
Length(const rgb_color& c)
{
	float r = float(c.r);
	float g = float(c.g);
	float b = float(c.b);
	return std::sqrt(r * r + g * g + b * b);
}

QE_StaticText*
Label(int id, const char* text)
{
	return new QE_StaticText(AppString(id, text).CStr(), TEXT_ALIGN_LEFT, kFollow);
}

}	// namespace

// Fills the global scheme from six colors; the other entries are lighter or darker steps of them.
// The order matters, because some entries are computed from ones set just before. A background
// channel of 100 gives 125 for tool tips and 150 for text fields, while 200 gives 250 and, limited
// from 300, 255.
void
DeriveColorScheme(const GuiColorChoice& choice)
{
	const rgb_color& b = choice.background;
	const rgb_color& o = choice.outline;
	const rgb_color& f = choice.fill;
	DialogBackground = b;
	BoxGradient1 = b;
	AlertGradient1 = b;
	ToolTipBackground = Scaled(b, 1.25f);
	TextBackground = Scaled(b, 1.5f);
	DisabledTextBackground = Scaled(b, 0.9f);
	BoxGradient2 = DisabledTextBackground;
	AlertGradient2 = DisabledTextBackground;
	TabBackground = Scaled(b, 0.95f);
	WidgetOutline = o;
	WidgetFill = f;
	ProgressBackground1 = f;
	WidgetShadow = Mean(o, f);
	// Needs the new WidgetShadow: an outline of 0 and a fill of 200 make a shadow of 100 and a
	// highlight of 200.
	WidgetHighlight = Scaled(WidgetShadow, 2.0f);
	ButtonGradient1 = Scaled(f, 1.15f);
	TabGradient1 = ButtonGradient1;
	ButtonGradient2 = Scaled(f, 0.9f);
	ThumbGradient1 = ButtonGradient2;
	SliderGradient1 = ButtonGradient2;
	BoxOutline = Scaled(o, 3.0f);
	TabGradient2 = Scaled(f, 0.75f);
	ProgressGradient2 = TabGradient2;
	// Starts from the button color after limiting, not from the fill: a fill channel of 240
	// becomes 276, is held at 255, and gives 229 here.
	ScrollGradient1 = Scaled(ButtonGradient1, 0.9f);
	ScrollGradient2 = Scaled(ButtonGradient2, 0.9f);
	ThumbGradient2 = Scaled(f, 0.7f);
	SliderGradient2 = ThumbGradient2;
	ProgressGradient1 = Scaled(f, 1.25f);
	// Only red is raised, so a grey fill of 100 turns into the reddish 150, 100, 100.
	ProgressBackground2 = rgb_color{Channel(float(f.r) * 1.5f), f.g, f.b, f.a};
	Text = choice.text;
	DisabledText = choice.disabledText;
	TextHighlight = choice.highlight;
	const rgb_color& h = choice.highlight;
	// Selected text gets the opposite of the highlight, pushed further away from it. A highlight
	// of 0, 0, 128 has the brighter inverse 255, 255, 127, which is doubled to 255, 255, 254; a
	// grey highlight of 200 has the darker inverse 55, which is halved to 27.
	rgb_color inverse{uint8_t(255 - h.r), uint8_t(255 - h.g), uint8_t(255 - h.b), 255};
	HighlightedText = Scaled(inverse, Length(h) > Length(inverse) ? 0.5f : 2.0f);
}

PreferencesDialog::PreferencesDialog(QE_Wnd* owner)
	:
	QE_Dialog(AppString(PREFS_TITLE, "Preferences").CStr(), owner, kFollow)
{
	// Taken at construction, before a swatch can change the scheme, so it holds the colors that
	// Cancel has to bring back.
	for (int i = 0; i < COLOR_SCHEME_COUNT; i++)
		fSavedScheme[i] = *ColorSchemeEntry(i).fColor;
}

QE_CheckBox*
PreferencesDialog::OptionBox(int index) const
{
	return index >= 0 && index < PREFS_OPTION_COUNT ? fOptions[index] : nullptr;
}

QE_ColorSwatch*
PreferencesDialog::EditorSwatch(int index) const
{
	return index >= 0 && index < PREFS_EDITOR_COLORS ? fEditor[index] : nullptr;
}

QE_ColorSwatch*
PreferencesDialog::GuiSwatch(int index) const
{
	return index >= 0 && index < PREFS_GUI_COLORS ? fGui[index] : nullptr;
}

// Puts the label on one line and the swatch below it, indented by the height of the regular font,
// or not at all without that font. The new swatch is handed back through the pointer.
void
PreferencesDialog::AddColorRow(QE_LayoutView* layout, int id, const char* label,
	QE_ColorSwatch** swatch, int message)
{
	layout->AddChild(Label(id, label), ALIGN_LEFT, 0);
	layout->PushH(ALIGN_LEFT, 0, 0, 0, kFollow);
	int indent = gRegularFont != nullptr ? gRegularFont->Height() : 0;
	layout->AddPadding(indent);
	*swatch = new QE_ColorSwatch(rgb_color{255, 255, 255, 255}, message, false, kFollow);
	// A message of 0 marks a swatch that is only read on OK; the others report while the color is
	// still being changed.
	if (message != 0)
		(*swatch)->SetLiveUpdates(true);
	layout->AddChild(*swatch, ALIGN_LEFT, 0);
	layout->Pop();
}

QE_View*
PreferencesDialog::BuildOptions()
{
	QE_LayoutView* page = new QE_LayoutView(0, 8, 0, 0, kFollow);
	for (int column = 0; column < 2; column++) {
		page->PushV(ALIGN_TOP, 8, 0, 0, kFollow);
		// Column 0 takes boxes 0 to 4 and column 1 boxes 5 to 9, so a new option needs other loop
		// bounds as well as a new table row.
		for (int i = column * 5; i < column * 5 + 5; i++) {
			fOptions[i] = new QE_CheckBox(AppString(kOptions[i].id, kOptions[i].text).CStr(), 0,
				kFollow);
			page->AddChild(fOptions[i], ALIGN_LEFT, 0);
		}
		page->Pop();
	}
	return page;
}

QE_View*
PreferencesDialog::BuildEditorColors()
{
	QE_LayoutView* page = new QE_LayoutView(1, 8, 0, 0, kFollow);
	page->PushH(ALIGN_CENTER, 16, 0, 0, kFollow);
	for (int column = 0; column < 2; column++) {
		page->PushV(ALIGN_TOP, 4, 0, 0, kFollow);
		for (int i = column * 3; i < column * 3 + 3; i++)
			AddColorRow(page, kEditorRows[i].id, kEditorRows[i].text, &fEditor[i], 0);
		page->Pop();
	}
	page->Pop();
	page->AddChild(new QE_Button(AppString(4257, "Reset").CStr(), PREFS_MSG_EDITOR_RESET, 64,
		false, kFollow), ALIGN_CENTER, 0);
	return page;
}

// The nesting decides the places: swatch columns with Reset beneath them, the sample box to their
// right, and the font box and the note below both. Each PushH or PushV needs its own Pop, or the
// later widgets land in the wrong level.
QE_View*
PreferencesDialog::BuildGuiColors()
{
	QE_LayoutView* page = new QE_LayoutView(1, 8, 0, 0, kFollow);
	page->PushH(ALIGN_CENTER, 16, 0, 0, kFollow);
	page->PushV(ALIGN_CENTER, 8, 0, 0, kFollow);
	page->PushH(ALIGN_CENTER, 16, 0, 0, kFollow);
	for (int column = 0; column < 2; column++) {
		page->PushV(ALIGN_TOP, 4, 0, 0, kFollow);
		for (int i = column * 3; i < column * 3 + 3; i++)
			AddColorRow(page, kGuiRows[i].id, kGuiRows[i].text, &fGui[i], PREFS_MSG_GUI_CHANGED);
		page->Pop();
	}
	page->Pop();
	page->AddChild(new QE_Button(AppString(4257, "Reset").CStr(), PREFS_MSG_GUI_RESET, 64,
		false, kFollow), ALIGN_CENTER, 0);
	page->Pop();

	// Widgets that show the scheme as it is being changed; they do nothing.
	QE_GroupBox* box = new QE_GroupBox(AppString(4258, "Sample Widgets").CStr(), kFollow);
	QE_LayoutView* samples = new QE_LayoutView(0, 8, 8, 8, kFollow);
	box->AddChild(samples);
	samples->PushV(ALIGN_TOP, 8, 0, 0, kFollow);
	samples->AddChild(new QE_Button("Button 1", 0, 64, false, kFollow), ALIGN_LEFT, 0);
	QE_Button* disabled = new QE_Button("Disabled", 0, 64, false, kFollow);
	// The disabled samples are there to show the colors of disabled widgets, which the enabled
	// ones do not use.
	disabled->Enable(false);
	samples->AddChild(disabled, ALIGN_LEFT, 0);
	samples->AddChild(new QE_CheckBox("Checkbox", 0, kFollow), ALIGN_LEFT, 0);
	samples->AddChild(new QE_RadioButton("Radio button", 0, kFollow), ALIGN_LEFT, 0);
	samples->AddChild(new QE_TextControl(96, "Text control", 0, FIELD_TEXT, kFollow), ALIGN_LEFT,
		0);
	QE_TextControl* disabledText = new QE_TextControl(96, "Text control", 0, FIELD_TEXT,
		kFollow);
	disabledText->Enable(false);
	samples->AddChild(disabledText, ALIGN_LEFT, 0);
	samples->Pop();
	// Added after the Pop, so the scroll bar stands beside the column of samples instead of under
	// it.
	samples->AddChild(new QE_ScrollBar(128, true, 0, kFollow), ALIGN_TOP, 0);
	page->AddChild(box, ALIGN_CENTER, 0);
	page->Pop();

	fLargeFonts = new QE_CheckBox(AppString(4259, "Use large fonts").CStr(), 0, kFollow);
	page->AddChild(fLargeFonts, ALIGN_CENTER, 0);
	page->AddChild(Label(4260, "NOTE: Restart Vanu if you make any changes here."), ALIGN_CENTER,
		0);
	return page;
}

// Builds once; a second call returns. A set fTabs also tells TransferValues and MessageReceived
// that the widgets exist.
void
PreferencesDialog::CreateWidgets()
{
	if (fTabs != nullptr)
		return;
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	fTabs = new QE_TabView(kFollow);
	fTabs->AddTab(AppString(4210, "Options").CStr(), BuildOptions());
	fTabs->AddTab(AppString(4230, "Editor Colors").CStr(), BuildEditorColors());
	fTabs->AddTab(AppString(4250, "GUI Colors").CStr(), BuildGuiColors());
	layout->AddChild(fTabs, ALIGN_CENTER, 0);
	AddOKCancelRow(this, layout);
	AddView(layout);
}

// Reads the live scheme, so after a reset or on loading the swatches show what is in force.
void
PreferencesDialog::LoadGuiSwatches()
{
	for (int i = 0; i < PREFS_GUI_COLORS; i++)
		fGui[i]->SetValue(*kGuiEntries[i]);
}

// Redraws the whole dialog, as one choice alters many derived colors; painting to the screen needs
// a window.
void
PreferencesDialog::ShowChanges()
{
	Draw();
	if (Window() != nullptr)
		Paint(Bounds());
}

// Storing leaves out the GUI colors, which went into the scheme as they were changed. The font
// choice is kept in the application's user settings, so without an application it loads as off and
// is not stored.
void
PreferencesDialog::TransferValues(bool store)
{
	if (fTabs == nullptr)
		return;
	QE_App* app = Application();
	if (!store) {
		for (int i = 0; i < PREFS_OPTION_COUNT; i++)
			fOptions[i]->SetValue(*OptionFlag(i));
		for (int i = 0; i < PREFS_EDITOR_COLORS; i++)
			fEditor[i]->SetValue(*EditorColor(i));
		LoadGuiSwatches();
		bool large = false;
		if (app != nullptr)
			app->UserSettings().GetBool(kLargeFontsKey, large);
		fLargeFonts->SetValue(large);
		return;
	}
	for (int i = 0; i < PREFS_OPTION_COUNT; i++)
		*OptionFlag(i) = fOptions[i]->Value();
	for (int i = 0; i < PREFS_EDITOR_COLORS; i++)
		*EditorColor(i) = fEditor[i]->Value();
	if (app != nullptr)
		app->UserSettings().SetBool(kLargeFontsKey, fLargeFonts->Value());
}

void
PreferencesDialog::MessageReceived(const QE_Message& message)
{
	if (fTabs == nullptr) {
		QE_Dialog::MessageReceived(message);
		return;
	}
	switch (message.fWhat) {
		case PREFS_MSG_EDITOR_RESET: {
			// A freshly made VanuPrefs carries the built-in colors. They go into the swatches
			// only, so the preferences keep their values until OK.
			const VanuPrefs builtIn;
			const rgb_color colors[PREFS_EDITOR_COLORS] = {builtIn.fColBack, builtIn.fColObj,
				builtIn.fColSel, builtIn.fColInac, builtIn.fColFill, builtIn.fColLine};
			for (int i = 0; i < PREFS_EDITOR_COLORS; i++)
				fEditor[i]->SetValue(colors[i]);
			return;
		}
		case PREFS_MSG_GUI_CHANGED: {
			// All six swatches are read whichever one changed, because derived colors can mix two
			// of them. The order is that of kGuiEntries.
			GuiColorChoice choice{fGui[0]->Value(), fGui[1]->Value(), fGui[2]->Value(),
				fGui[3]->Value(), fGui[4]->Value(), fGui[5]->Value()};
			DeriveColorScheme(choice);
			ShowChanges();
			return;
		}
		case PREFS_MSG_GUI_RESET:
			// The scheme must be reset before the swatches load from it. Cancel still undoes this,
			// as the saved copy is left alone.
			ResetColorScheme();
			LoadGuiSwatches();
			ShowChanges();
			return;
		default:
			break;
	}
	QE_Dialog::MessageReceived(message);
}

void
PreferencesDialog::Finished(int result)
{
	// Puts the colors back before the base class ends the dialog. With another result the scheme
	// stays as last shown.
	if (result == MSG_CANCEL) {
		for (int i = 0; i < COLOR_SCHEME_COUNT; i++)
			*ColorSchemeEntry(i).fColor = fSavedScheme[i];
	}
	QE_Dialog::Finished(result);
}

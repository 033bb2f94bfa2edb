// panels/dialogs/preferencesdialog.h: PreferencesDialog, the modal dialog of
// the application's option flags, the six editor colours, the toolkit's
// colour scheme and the large-fonts setting. The scheme changes live while
// the dialog is open; Cancel puts back the colours it had when the dialog was
// made. DeriveColorScheme is the rule that turns six chosen colours into the
// whole scheme.
#pragma once

#include "core/qe_color.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_dialog.h"

class QE_CheckBox;
class QE_ColorSwatch;
class QE_LayoutView;
class QE_TabView;

enum {
	PREFS_TITLE = 4200,
	PREFS_MSG_EDITOR_RESET = 4230,	// the editor swatches to their built-in colours
	PREFS_MSG_GUI_CHANGED = 4250,	// a GUI swatch changed: the scheme is derived anew
	PREFS_MSG_GUI_RESET = 4251,		// the whole scheme to its built-in colours
	PREFS_OPTION_COUNT = 10,
	PREFS_EDITOR_COLORS = 6,
	PREFS_GUI_COLORS = 6
};

// The GUI colours the user picks; the rest of the scheme follows from them.
struct GuiColorChoice {
	rgb_color background;
	rgb_color outline;
	rgb_color fill;
	rgb_color text;
	rgb_color disabledText;
	rgb_color highlight;
};

// Sets the 32 scheme entries that follow from the choice; "BackCol",
// "Light1", "Light2", "Dark1", "Dark2" and "MenuBackground" stay.
void DeriveColorScheme(const GuiColorChoice& choice);

class PreferencesDialog : public QE_Dialog {
public:
	// Takes its copy of the scheme now.
	explicit PreferencesDialog(QE_Wnd* owner);

	void CreateWidgets() override;
	void MessageReceived(const QE_Message& message) override;
	void TransferValues(bool store) override;
	// Cancel puts the scheme copied at construction back.
	void Finished(int result) override;

	QE_TabView* Tabs() const { return fTabs; }
	QE_CheckBox* OptionBox(int index) const;			// 0..9 in the boxes' order
	QE_ColorSwatch* EditorSwatch(int index) const;		// background, object, selection,
														// inactive, default fill, default edge
	QE_ColorSwatch* GuiSwatch(int index) const;			// as GuiColorChoice
	QE_CheckBox* LargeFontsBox() const { return fLargeFonts; }

private:
	// The label, then a row of an indent one line high and the swatch.
	void AddColorRow(QE_LayoutView* layout, int id, const char* label, QE_ColorSwatch** swatch,
		int message);
	QE_View* BuildOptions();
	QE_View* BuildEditorColors();
	QE_View* BuildGuiColors();
	void LoadGuiSwatches();
	void ShowChanges();	// redraws and copies the dialog to the screen

	rgb_color fSavedScheme[COLOR_SCHEME_COUNT];
	QE_TabView* fTabs = nullptr;	// the widgets are child views
	QE_CheckBox* fOptions[PREFS_OPTION_COUNT] = {};
	QE_ColorSwatch* fEditor[PREFS_EDITOR_COLORS] = {};
	QE_ColorSwatch* fGui[PREFS_GUI_COLORS] = {};
	QE_CheckBox* fLargeFonts = nullptr;
};

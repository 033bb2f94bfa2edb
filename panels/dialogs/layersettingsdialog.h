// panels/dialogs/layersettingsdialog.h: LayerSettingsDialog, the modal
// "Layer Settings" dialog of one layer: a tab view of the pages its type
// gets, loaded at the document's current frame F and stored on OK (settings
// written every time, an animated value keyed at F only when it changed, an
// effect group keyed as a whole), with the range checks of its number fields.
// RunLayerSettingsDialog is what the Layers window calls.
#pragma once

#include "gui/qe_dialog.h"
#include "panels/dialogs/layersettings_effects.h"
#include "panels/dialogs/layersettings_general.h"
#include "panels/dialogs/layersettings_groups.h"
#include "panels/dialogs/layersettings_image.h"
#include "panels/dialogs/layersettings_vectors.h"

class QE_TabView;
class QE_View;
class VanuDoc;
class VanuLayer;

// The pages, in tab order.
enum {
	LS_PAGE_GENERAL = 0,
	LS_PAGE_SHADOWS,
	LS_PAGE_MOTION_BLUR,
	LS_PAGE_MASKING,
	LS_PAGE_VECTORS,
	LS_PAGE_DEPTH_SORT,
	LS_PAGE_BONES,
	LS_PAGE_IMAGE,
	LS_PAGE_SWITCH,
	LS_PAGE_PARTICLES,
	LS_PAGE_NOTE,
	LS_PAGE_3D,
	LS_PAGE_COUNT
};

// Messages the dialog sends when it stored: to its owner, and to the main window.
enum {
	MSG_LS_REDRAW_VIEWS = 1001,
	MSG_LS_REFRESH_PANELS = 1006
};

class LayerSettingsDialog : public QE_Dialog {
public:
	// The owner (may be null) gets MSG_LS_REDRAW_VIEWS after a store; the
	// document and its layer are not owned.
	LayerSettingsDialog(QE_Wnd* owner, VanuDoc* doc, VanuLayer* layer);
	~LayerSettingsDialog() override;

	void MessageReceived(const QE_Message& message) override;
	// false: every page loads at F, then the focus goes to the Name field (the
	// note text on a note layer's Note tab); true: every page stores, then
	// the draw order, the dirty mark, an emptied undo history and the refreshes.
	void TransferValues(bool store) override;
	// Every range check runs, each putting its broken bound into its field.
	bool OnValidate() override;

	// Whether the layer's type gets the page (the General page always).
	static bool HasPage(int layerType, int page);
	bool HasPage(int page) const { return fPages[page] != nullptr; }
	QE_View* Page(int page) const { return fPages[page]; }	// null when not built
	int TabOf(int page) const;		// -1 for a page not built
	QE_TabView* Tabs() const { return fTabs; }
	LayerSettingsContext Context() const;	// at the document's current frame

	LayerSettingsGeneral fGeneral;
	LayerSettingsShadows fShadows;
	LayerSettingsMotionBlur fMotionBlur;
	LayerSettingsMasking fMasking;
	LayerSettingsVectors fVectors;
	LayerSettingsDepthSort fDepthSort;
	LayerSettingsBones fBones;
	LayerSettingsImage fImage;
	LayerSettingsSwitch fSwitch;
	LayerSettingsParticles fParticles;
	LayerSettingsNote fNote;
	LayerSettings3D f3D;

private:
	void BuildPages();
	void Load();
	void Store();
	// The two file boxes of the General page; true when the message was one.
	bool HandleFileBox(const QE_Message& message);
	bool HandlePageMessage(const QE_Message& message);
	void OpenFileDialog(int titleId, const char* title, int message, const char* filterName,
		const char* pattern);

	VanuDoc* fDoc;				// not owned
	VanuLayer* fLayer;			// not owned
	QE_TabView* fTabs = nullptr;	// not owned: a child view; owns the pages
	QE_View* fPages[LS_PAGE_COUNT] = {};	// not owned: the tab view's
};

// Runs the dialog modally on the layer of the document; the dialog deletes
// itself with its window. Answers MSG_OK or MSG_CANCEL (also for a null
// document or layer, when nothing is shown).
int RunLayerSettingsDialog(QE_Wnd* owner, VanuDoc* doc, VanuLayer* layer);

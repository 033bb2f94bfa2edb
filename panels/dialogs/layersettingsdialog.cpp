/*
 * Edits one layer through a set of tab pages chosen by the layer's type. BuildPages records each
 * page it adds in fPages, and loading, storing, validating and message handling ask that table
 * before they touch a page that not every layer has. Loading fills the widgets and then dispatches
 * the pages' own messages to bring the enabled fields in line; storing writes the pages back
 * between the start and the finish of one undo step, then tells the windows to refresh. File
 * choices arrive as a second message with the same number as the click that asked for them.
 */
#include "panels/dialogs/layersettingsdialog.h"

#include "app/vanu_wnd.h"
#include "app/vanuapp.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_status.h"
#include "gui/qe_app.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_tabview.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/layerchangestep.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

static const int kButtonWidth = 64;

struct PageTab {
	int id;
	const char* title;
};

// Indexed by the LS_PAGE constants, so a row added or moved here needs the same change in that
// enum.
static const PageTab kPageTabs[LS_PAGE_COUNT] = {
	{6001, "General"}, {6002, "Shadows"}, {6003, "Motion Blur"}, {6004, "Masking"},
	{6005, "Vectors"}, {6006, "Depth Sort"}, {6007, "Bones"}, {6008, "Image"},
	{6009, "Switch"}, {6010, "Particles"}, {6011, "Note"}, {6012, "3D Options"}};

LayerSettingsDialog::LayerSettingsDialog(QE_Wnd* owner, VanuDoc* doc, VanuLayer* layer)
	:
	QE_Dialog(LsText(6000, "Layer Settings").CStr(), owner, kLsFollow),
	fDoc(doc),
	fLayer(layer)
{
	// The tab view has to exist before BuildPages, which adds the pages to it.
	fTabs = new QE_TabView(kLsFollow);
	BuildPages();
	QE_LayoutView* layout = new QE_LayoutView(1, kLsSpacing, kLsMargin, kLsMargin, kLsFollow);
	layout->AddChild(fTabs, ALIGN_LEFT, 0);
	layout->PushH(ALIGN_RIGHT, kLsSpacing, 0, 0, kLsFollow);
	QE_Button* ok = new QE_Button(LsText(100, "OK").CStr(), MSG_OK, kButtonWidth, true,
		kLsFollow);
	QE_Button* cancel = new QE_Button(LsText(101, "Cancel").CStr(), MSG_CANCEL, kButtonWidth,
		false, kLsFollow);
	layout->AddChild(ok, ALIGN_CENTER, 0);
	layout->AddChild(cancel, ALIGN_CENTER, 0);
	layout->Pop();
	SetDefaultButtons(ok, cancel);
	AddView(layout);
}

LayerSettingsDialog::~LayerSettingsDialog() = default;

// Decides by type alone, before anything is built. A bone layer, for example, gets the four common
// pages plus Depth Sort and Bones, while a switch layer gets the four plus Bones and Switch. An
// unknown page number answers false.
bool
LayerSettingsDialog::HasPage(int layerType, int page)
{
	switch (page) {
		case LS_PAGE_GENERAL:
		case LS_PAGE_SHADOWS:
		case LS_PAGE_MOTION_BLUR:
		case LS_PAGE_MASKING:
			return true;
		case LS_PAGE_VECTORS:
			return layerType == LT_VECTOR;
		case LS_PAGE_DEPTH_SORT:
			return layerType == LT_GROUP || layerType == LT_BONE;
		case LS_PAGE_BONES:
			return layerType == LT_BONE || layerType == LT_SWITCH;
		case LS_PAGE_IMAGE:
			return layerType == LT_IMAGE;
		case LS_PAGE_SWITCH:
			return layerType == LT_SWITCH;
		case LS_PAGE_PARTICLES:
			return layerType == LT_PARTICLE;
		case LS_PAGE_NOTE:
			return layerType == LT_NOTE;
		case LS_PAGE_3D:
			return layerType == LT_3D;
		default:
			return false;
	}
}

// Page numbers are fixed but tabs are numbered without gaps, so the built pages before this one
// are counted. On a note layer pages 0 to 3 and 10 are built, which makes page 10 tab 4.
int
LayerSettingsDialog::TabOf(int page) const
{
	if (page < 0 || page >= LS_PAGE_COUNT || fPages[page] == nullptr)
		return -1;
	int tab = 0;
	for (int i = 0; i < page; i++) {
		if (fPages[i] != nullptr)
			tab++;
	}
	return tab;
}

LayerSettingsContext
LayerSettingsDialog::Context() const
{
	LayerSettingsContext context;
	context.fDoc = fDoc;
	context.fLayer = fLayer;
	context.fFrame = fDoc != nullptr ? fDoc->CurFrame() : 0;
	// The height is a divisor for pixel values, so a missing document or a height of 0 gives 1
	// instead.
	context.fHeight = fDoc != nullptr && fDoc->Height() > 0 ? float(fDoc->Height()) : 1.0f;
	return context;
}

void
LayerSettingsDialog::BuildPages()
{
	// Without a layer no page is built, and the widget pointers of the pages must not be used;
	// TransferValues returns early for the same reason.
	if (fLayer == nullptr)
		return;
	int type = fLayer->LayerType();
	float fps = fDoc != nullptr ? fDoc->Fps() : 24.0f;
	for (int page = 0; page < LS_PAGE_COUNT; page++) {
		if (!HasPage(type, page))
			continue;
		QE_View* view = nullptr;
		switch (page) {
			case LS_PAGE_GENERAL: view = fGeneral.Build(); break;
			case LS_PAGE_SHADOWS: view = fShadows.Build(); break;
			case LS_PAGE_MOTION_BLUR: view = fMotionBlur.Build(); break;
			case LS_PAGE_MASKING:
				// Masking is on every layer, but its page is built differently for the two types
				// that are named here.
				view = fMasking.Build(type == LT_GROUP || type == LT_BONE);
				break;
			case LS_PAGE_VECTORS: view = fVectors.Build(fps); break;
			case LS_PAGE_DEPTH_SORT: view = fDepthSort.Build(); break;
			case LS_PAGE_BONES: view = fBones.Build(); break;
			case LS_PAGE_IMAGE: view = fImage.Build(); break;
			case LS_PAGE_SWITCH: view = fSwitch.Build(); break;
			case LS_PAGE_PARTICLES: view = fParticles.Build(); break;
			case LS_PAGE_NOTE: view = fNote.Build(); break;
			case LS_PAGE_3D: view = f3D.Build(); break;
		}
		const PageTab& tab = kPageTabs[page];
		// Only a page the tab view accepted is recorded; for the optional pages a null entry makes
		// Load, Store and OnValidate pass over them.
		if (fTabs->AddTab(LsText(tab.id, tab.title).CStr(), view) == QE_OK)
			fPages[page] = view;
	}
}

void
LayerSettingsDialog::TransferValues(bool store)
{
	if (fLayer == nullptr)
		return;
	if (store)
		Store();
	else
		Load();
}

void
LayerSettingsDialog::Load()
{
	LayerSettingsContext context = Context();
	fGeneral.Load(context);
	fShadows.Load(context);
	// Sent as if the box had been clicked, so that HandlePageMessage enables the fields by the
	// values just loaded. It must follow the Load of its page.
	Dispatch(MSG_LS_SHADOW_ON);
	Dispatch(MSG_LS_SHADING_ON);
	fMotionBlur.Load(context);
	Dispatch(MSG_LS_MOTION_BLUR_ON);
	fMasking.Load(context);
	if (HasPage(LS_PAGE_VECTORS)) {
		fVectors.Load(context);
		// One message is enough for the three noise boxes, as their messages all lead to the same
		// EnableFields.
		Dispatch(MSG_LS_NOISY_LINES);
	}
	if (HasPage(LS_PAGE_DEPTH_SORT)) {
		fDepthSort.Load(context);
		Dispatch(MSG_LS_DEPTH_SORT);
	}
	if (HasPage(LS_PAGE_BONES))
		fBones.Load(context);
	if (HasPage(LS_PAGE_IMAGE))
		fImage.Load(context);
	if (HasPage(LS_PAGE_SWITCH))
		fSwitch.Load(context);
	if (HasPage(LS_PAGE_PARTICLES))
		fParticles.Load(context);
	if (HasPage(LS_PAGE_NOTE))
		fNote.Load(context);
	if (HasPage(LS_PAGE_3D))
		f3D.Load(context);

	QE_TextControl* focus = fGeneral.fName;
	if (HasPage(LS_PAGE_NOTE)) {
		// SelectTab counts tabs, not pages, hence the conversion through TabOf.
		fTabs->SelectTab(TabOf(LS_PAGE_NOTE));
		focus = fNote.fText;
	}
	focus->SelectAll();
	focus->SetFocus(true);
}

void
LayerSettingsDialog::Store()
{
	LayerSettingsContext context = Context();
	// The layer as it was: the undo step of the change, and no step (nor a
	// changed document) when OK changed nothing. A new name renames the keys
	// of a switch around the layer, so the switch, which holds the layer, is
	// the one kept.
	VanuLayer* parent = fLayer->Parent();
	VanuLayer* kept = parent != nullptr && parent->LayerType() == LT_SWITCH ? parent : fLayer;
	// Must be made before the first page stores and finished after the last, so that the whole
	// change falls into one step.
	LayerChangeStep step(fDoc, kept);
	fGeneral.Store(context);
	fShadows.Store(context);
	fMotionBlur.Store(context);
	fMasking.Store(context);
	if (HasPage(LS_PAGE_VECTORS))
		fVectors.Store(context);
	if (HasPage(LS_PAGE_DEPTH_SORT))
		fDepthSort.Store(context);
	if (HasPage(LS_PAGE_BONES))
		fBones.Store(context);
	if (HasPage(LS_PAGE_IMAGE))
		fImage.Store(context);
	if (HasPage(LS_PAGE_SWITCH))
		fSwitch.Store(context);
	if (HasPage(LS_PAGE_PARTICLES))
		fParticles.Store(context);
	if (HasPage(LS_PAGE_NOTE))
		fNote.Store(context);
	if (HasPage(LS_PAGE_3D))
		f3D.Store(context);

	// The new keys take effect in the layer's values at the current frame.
	fLayer->SetCurFrame(0);
	// This is the frame read at the start of Store, so the layer ends up at the frame its values
	// were stored at.
	fLayer->SetCurFrame(context.fFrame);
	if (fDoc != nullptr) {
		fDoc->FullDepthSort();
		step.Finish();
	}
	// The windows are told last, when the layer values and the draw order are already the new
	// ones.
	if (OwnerWindow() != nullptr)
		OwnerWindow()->Dispatch(MSG_LS_REDRAW_VIEWS);
	// Only the program's own application has a main window to tell.
	VanuApp* app = GetApp();
	if (app != nullptr && app->MainWindow() != nullptr)
		app->MainWindow()->Dispatch(MSG_LS_REFRESH_PANELS);
}

// The &= operator evaluates its right side even when valid is already false; with && the checks
// after the first failure would not run.
bool
LayerSettingsDialog::OnValidate()
{
	bool valid = true;
	// Every test runs, so that all broken fields are corrected at once.
	valid &= ValidateInt(fGeneral.fBlur, 0, 256);
	valid &= ValidateInt(fGeneral.fOpacity, 0, 100);
	// The shadow and the shading have the same three fields with the same ranges, so one loop
	// checks both.
	const LsShadowGroup* groups[2] = {&fShadows.fShadow, &fShadows.fShading};
	for (const LsShadowGroup* group : groups) {
		valid &= ValidateInt(group->fOffset, 0, 1024);
		valid &= ValidateInt(group->fBlur, 0, 256);
		valid &= ValidateInt(group->fSpread, 0, 30);
	}
	QE_TextControl* const* motion = fMotionBlur.fFields;
	valid &= ValidateInt(motion[LayerSettingsMotionBlur::kFrames], 1, 1024);
	valid &= ValidateInt(motion[LayerSettingsMotionBlur::kSkip], 1, 1024);
	valid &= ValidateInt(motion[LayerSettingsMotionBlur::kAlphaStart], 0, 100);
	valid &= ValidateInt(motion[LayerSettingsMotionBlur::kAlphaEnd], 0, 100);
	valid &= ValidateInt(motion[LayerSettingsMotionBlur::kRadius], 0, 256);
	if (HasPage(LS_PAGE_VECTORS)) {
		// A failed check writes into the fields that the preview reads at every frame, so the
		// animation rests meanwhile. The answer of StopAnimation is kept so that a preview that
		// was not running is not started here.
		bool wasRunning = fVectors.fPreview->StopAnimation();
		valid &= ValidateInt(fVectors.fOffset, 1, 1024);
		valid &= ValidateInt(fVectors.fScale, 1, 1024);
		valid &= ValidateInt(fVectors.fExtraLines, 0, MeshLayer::kMaxExtraLines);
		if (wasRunning)
			fVectors.fPreview->StartAnimation();
	}
	if (HasPage(LS_PAGE_3D))
		valid &= ValidateFloat(f3D.fEdgeOffset, 0.0f, 1.0f);
	return valid;
}

// A handler that answers true has used up the message; what neither of them knows goes on to the
// base dialog.
void
LayerSettingsDialog::MessageReceived(const QE_Message& message)
{
	if (HandleFileBox(message) || HandlePageMessage(message))
		return;
	QE_Dialog::MessageReceived(message);
}

// Serves the click on a box and the later answer of the file dialog under one message number; the
// presence of a "path" string tells them apart.
bool
LayerSettingsDialog::HandleFileBox(const QE_Message& message)
{
	bool hsv = message.fWhat == MSG_LS_HSV_IMAGE;
	if (!hsv && message.fWhat != MSG_LS_LAYER_SCRIPT)
		return false;
	QE_CheckBox* box = hsv ? fGeneral.fHsvImage : fGeneral.fLayerScript;
	// A reference, so the assignments below change the page's own path.
	QE_Path& path = hsv ? fGeneral.fHsvImagePath : fGeneral.fScriptPath;
	const char* chosen = nullptr;
	if (message.GetString("path", chosen)) {
		path = chosen;
		// The image is judged by the family of its MIME type, the script by its extension. A file
		// of the wrong kind empties the path and leaves the box off.
		bool accepted = hsv ? path.MimeFamily() == "image" : path.Extension() == "lua";
		if (!accepted)
			path = "";
		box->SetValue(accepted);
		if (!hsv)
			fGeneral.fScriptChosen = accepted;
		return true;
	}
	// The box already holds its new state here: true means it was just ticked and a file is
	// needed, false that it was cleared and the path is to be forgotten.
	if (box->Value()) {
		// Set only once a file of the right kind comes back.
		box->SetValue(false);
		if (hsv) {
			OpenFileDialog(6036, "Select Image", MSG_LS_HSV_IMAGE, "Image Files",
				gImageFilter.CStr());
		} else {
			OpenFileDialog(6049, "Select Lua Script", MSG_LS_LAYER_SCRIPT, "Lua Files", "*.lua");
		}
	} else {
		path = "";
		if (!hsv)
			fGeneral.fScriptChosen = false;
	}
	return true;
}

// A message of a page this layer lacks still answers true, but does nothing, because that page's
// widgets were never made.
bool
LayerSettingsDialog::HandlePageMessage(const QE_Message& message)
{
	const char* chosen = nullptr;
	switch (message.fWhat) {
		case MSG_LS_SHADOW_ON:
			fShadows.fShadow.EnableFields();
			return true;
		case MSG_LS_SHADING_ON:
			fShadows.fShading.EnableFields();
			return true;
		case MSG_LS_MOTION_BLUR_ON:
			fMotionBlur.EnableFields();
			return true;
		case MSG_LS_MASKING_RADIO:
			// Remembers that a mask radio was used, apart from which one is set.
			fMasking.fLayerMaskChosen = true;
			return true;
		case MSG_LS_NOISY_LINES:
		case MSG_LS_NOISY_SHAPES:
		case MSG_LS_ANIMATED_NOISE:
			if (HasPage(LS_PAGE_VECTORS))
				fVectors.EnableFields();
			return true;
		case MSG_LS_DEPTH_SORT:
			if (HasPage(LS_PAGE_DEPTH_SORT))
				fDepthSort.EnableFields();
			return true;
		case MSG_LS_SOURCE_IMAGE:
			if (!HasPage(LS_PAGE_IMAGE))
				return true;
			if (message.GetString("path", chosen)) {
				fImage.SourceChosen(chosen);
			} else {
				// A local copy takes the movie patterns, so the shared image filter that the HSV
				// box uses stays as it is.
				QE_String pattern(gImageFilter);
				pattern.Append(";*.mov;*.avi");
				OpenFileDialog(6036, "Select Image", MSG_LS_SOURCE_IMAGE, "Image Files",
					pattern.CStr());
			}
			return true;
		case MSG_LS_SOURCE_DATA:
			if (!HasPage(LS_PAGE_SWITCH))
				return true;
			if (message.GetString("path", chosen)) {
				fSwitch.SourceChosen(chosen, Window());
				// New data can change whether the gain applies, so its fields are enabled anew
				// through the case below.
				Dispatch(MSG_LS_AUTO_GAIN);
			} else {
				OpenFileDialog(6147, "Select Data", MSG_LS_SOURCE_DATA, "Switch Data Files",
					"*.wav;*.aif;*.aiff;*.au;*.snd;*.dat");
			}
			return true;
		case MSG_LS_AUTO_GAIN:
			if (HasPage(LS_PAGE_SWITCH))
				fSwitch.EnableGain();
			return true;
		case MSG_LS_ON_AT_START:
			if (HasPage(LS_PAGE_PARTICLES))
				fParticles.EnableFields();
			return true;
		default:
			return false;
	}
}

// The dialog passes itself as the target and the message to answer with, which brings the chosen
// path back into MessageReceived. Without an application nothing opens, and a file box stays off.
void
LayerSettingsDialog::OpenFileDialog(int titleId, const char* title, int message,
	const char* filterName, const char* pattern)
{
	QE_App* app = Application();
	if (app == nullptr)
		return;
	app->OpenFileDialog(Window(), LsText(titleId, title).CStr(), this, message, filterName,
		pattern, nullptr);
}

int
RunLayerSettingsDialog(QE_Wnd* owner, VanuDoc* doc, VanuLayer* layer)
{
	if (doc == nullptr || layer == nullptr)
		return MSG_CANCEL;
	// It has to be made with new, and must not be touched once DoModal has returned.
	return (new LayerSettingsDialog(owner, doc, layer))->DoModal();	// deletes itself
}

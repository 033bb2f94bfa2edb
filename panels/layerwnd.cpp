/*
 * Turns button, menu and list commands into edits of the document's current layer and its
 * neighbours. CreateContents builds the panel, commands arrive in MessageReceived, and the method
 * chosen there works on fDoc. Adding, copying or deleting a layer ends with MSG_LAYER_CHANGED and
 * MSG_REFRESH_PANELS, and the second is what brings Refresh; a switch or particle change sends
 * MSG_DOCUMENT_CHANGED, its own channel message and MSG_REFRESH_DOCVIEW instead. Both fDoc and
 * fPanel can be null, so the methods test them before use.
 */
#include "panels/layerwnd.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/vanu_messages.h"
#include "app/vanu_preferences.h"
#include "app/vanu_wnd.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_path.h"
#include "gui/qe_alert.h"
#include "gui/qe_alerticons.h"
#include "gui/qe_app.h"
#include "gui/qe_keys.h"
#include "gui/qe_menu.h"
#include "gui/qe_screen.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_scrollview.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/layernames.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "panels/dialogs/layersettingsdialog.h"
#include "panels/layerlist.h"
#include "panels/layerpanel.h"
#include "panels/panelpictures.h"
#include "scripting/scriptinterface.h"

static const int kDefaultWidth = 220;
static const int kDefaultHeight = 256;
static const int kDefaultRightInset = 230;
static const int kDefaultBottomInset = 288;
static const int kButtonGap = 2;
static const int kSwitchChannel = 10040;
static const int kParticlesChannel = 10050;

namespace {

struct NewLayerItem {
	int what;
	const char* label;
};

// The menu shows the items in this order. The label is only the English default handed to
// PanelString with the message as string id.
const NewLayerItem kNewLayerItems[] = {
	{LAYER_WND_NEW_VECTOR, "Vector"},
	{LAYER_WND_NEW_IMAGE, "Image"},
	{LAYER_WND_NEW_GROUP, "Group"},
	{LAYER_WND_NEW_BONE, "Bone"},
	{LAYER_WND_NEW_SWITCH, "Switch"},
	{LAYER_WND_NEW_PARTICLE, "Particle"},
	{LAYER_WND_NEW_3D, "3D"},
	{LAYER_WND_NEW_NOTE, "Note"},
};

int
LayerTypeOf(int what)
{
	// NewLayer casts the created layer by the message, not by this result, so the two must stay in
	// step: LAYER_WND_NEW_IMAGE has to give a type whose object is an ImageLayer.
	switch (what) {
		case LAYER_WND_NEW_IMAGE: return LT_IMAGE;
		case LAYER_WND_NEW_GROUP: return LT_GROUP;
		case LAYER_WND_NEW_BONE: return LT_BONE;
		case LAYER_WND_NEW_SWITCH: return LT_SWITCH;
		case LAYER_WND_NEW_PARTICLE: return LT_PARTICLE;
		case LAYER_WND_NEW_3D: return LT_3D;
		case LAYER_WND_NEW_NOTE: return LT_NOTE;
		default: return LT_VECTOR;
	}
}

// The layer set to frame 0 first, so that a particle layer lays its
// particles out from the start.
void
ResetLayerFrame(VanuLayer* layer, int frame)
{
	layer->SetCurFrame(0);
	if (frame != 0)
		layer->SetCurFrame(frame);
}

// What a group does when it gains a sub-layer: a particle layer lays out
// its particles again, a switch layer shows the new one at the frame.
void
NoteNewSubLayer(VanuLayer* group, VanuLayer* layer, int frame)
{
	// A switch's value is the name of a sub-layer, so the new layer must be named before this is
	// called.
	if (group->LayerType() == LT_PARTICLE)
		ResetLayerFrame(group, frame);
	else if (group->LayerType() == LT_SWITCH)
		static_cast<SwitchLayer*>(group)->SetValue(frame, layer->Name());
}

QE_Button*
NewButton(int picture, int what, const char* english)
{
	return new QE_Button(PanelPicture(picture), PanelString(what, english).CStr(), what, false,
		FOLLOW_LEFT | FOLLOW_TOP);
}

}	// namespace

LayerWnd::LayerWnd(QE_Wnd* owner, VanuDoc* doc)
	:
	QE_Wnd(PanelString(LAYER_WND_TITLE, "Layers").CStr(), QE_Rect(32, 32, 287, 159), true,
		WND_TOOL, owner),
	fDoc(doc),
	fNewLayerMenu(new QE_Menu(PanelString(LAYER_WND_NEW_LAYER, "New Layer").CStr()))
{
	// The default placement and the keys of the saved one are both set before Show, so the window
	// need not move once it is visible.
	SetDefaultPlacement();
	SetLocationKey("LayerWnd");
	SetShapeKey("LayerWnd");
	fNewLayerMenu->SetTarget(this);
	for (const NewLayerItem& item : kNewLayerItems)
		fNewLayerMenu->AddItem(PanelString(item.what, item.label).CStr(), 0, item.what);
	Show();
	// Comes after Show because List is null before the first showing, and the list would then miss
	// its document.
	SetDocument(doc);
}

LayerWnd::~LayerWnd()
{
	delete fNewLayerMenu;
}

void
LayerWnd::Destroyed()
{
	// An owner of another kind, or none, makes the cast null and nobody is told. The base call
	// stays last, because the window is deleted along with its system window.
	if (VanuWnd* owner = dynamic_cast<VanuWnd*>(Owner()))
		owner->ForgetWindow(this);
	QE_Wnd::Destroyed();
}

void
LayerWnd::SetDefaultPlacement()
{
	ResizeTo(kDefaultWidth, kDefaultHeight);
	QE_Rect work = ScreenWorkArea();
	// The insets are the default size plus a margin: 220 + 10 across and 256 + 32 down. With a
	// work area ending at 1919, 1079 the window goes to 1689, 791.
	MoveTo(work.right - kDefaultRightInset, work.bottom - kDefaultBottomInset);
}

void
LayerWnd::CreateContents()
{
	QE_Rect client = Bounds();
	fPanel = new LayerPanel;
	fPanel->ResizeTo(client.Width(), client.Height());
	fPanel->fNewLayer = NewButton(PANEL_NEW_LAYER, LAYER_WND_NEW_LAYER, "New Layer");
	fPanel->fDuplicateLayer = NewButton(PANEL_DUPLICATE_LAYER, LAYER_WND_DUPLICATE,
		"Duplicate Layer");
	fPanel->fDeleteLayer = NewButton(PANEL_DELETE_LAYER, LAYER_WND_DELETE, "Delete Layer");
	fPanel->fLayerSettings = NewButton(PANEL_LAYER_SETTINGS, LAYER_WND_SETTINGS,
		"Layer Settings");
	QE_Button* buttons[] = {fPanel->fNewLayer, fPanel->fDuplicateLayer, fPanel->fDeleteLayer,
		fPanel->fLayerSettings};
	int x = 0;
	for (QE_Button* button : buttons) {
		button->MoveTo(x, 0);
		// The right edge is inclusive, so a gap of 2 leaves one empty column: a button 25 wide
		// covers 0 to 24 and the next starts at 26.
		x = button->Frame().right + kButtonGap;
		fPanel->AddView(button);
	}

	// The first button's height stands for the whole row; the scroll view gets what is left of the
	// client height and starts just below that button.
	int buttonHeight = fPanel->fNewLayer->Size().y;
	fPanel->fScrollView = new QE_ScrollView(client.Width(), client.Height() - buttonHeight,
		FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM);
	fPanel->fScrollView->MoveTo(0, fPanel->fNewLayer->Frame().bottom + 1);
	fPanel->fList = new LayerList(fPanel->fScrollView);
	fPanel->fScrollView->SetView(fPanel->fList);
	fPanel->AddView(fPanel->fScrollView);

	fPanel->Layout();
	// Sizes are set again after Layout, so that the panel ends up filling the client area and the
	// scroll view the space under the buttons, whatever Layout made of them.
	fPanel->ResizeTo(client.Width(), client.Height());
	fPanel->fScrollView->ResizeTo(client.Width(), client.Height() - buttonHeight);
	AddLayer(fPanel);
}

void
LayerWnd::GetSizeLimits(QE_Point* minimum, QE_Point* maximum)
{
	// Layer Settings is the last button placed, so its right edge bounds the row. Without a panel
	// the null button selects the fixed minimum width.
	PanelWindowSizeLimits(fPanel != nullptr ? fPanel->fLayerSettings : nullptr, minimum,
		maximum);
}

LayerList*
LayerWnd::List() const
{
	return fPanel != nullptr ? fPanel->fList : nullptr;
}

void
LayerWnd::EnableButtons(bool on)
{
	if (fPanel == nullptr)
		return;
	fPanel->fNewLayer->Enable(on);
	fPanel->fDuplicateLayer->Enable(on);
	fPanel->fDeleteLayer->Enable(on);
	fPanel->fLayerSettings->Enable(on);
}

void
LayerWnd::SetDocument(VanuDoc* doc)
{
	fDoc = doc;
	// This also enables Delete when the document has a single layer; the refresh message at the
	// end lets Refresh correct that.
	EnableButtons(doc != nullptr);
	if (LayerList* list = List())
		list->SetDocument(doc);
	Dispatch(MSG_REFRESH_PANELS);
}

void
LayerWnd::NewImageLayerFromPath(const char* path)
{
	QE_Message message(LAYER_WND_NEW_IMAGE);
	// A null path becomes an empty string so that the message still carries a "path". Without one,
	// MessageReceived would open the file dialog.
	message.SetString("path", path != nullptr ? path : "");
	MessageReceived(message);
}

// The only top-level layer cannot go; a layer inside it can.
void
LayerWnd::Refresh()
{
	if (fPanel == nullptr)
		return;
	if (fDoc == nullptr) {
		fPanel->fDeleteLayer->Enable(false);
		return;
	}
	VanuLayer* current = fDoc->CurrentLayer();
	// Both the count and the parent matter. With one top-level group holding two layers, Delete is
	// disabled while the group is current and enabled while either inner layer is.
	bool onlyLayer = fDoc->CountLayers() == 1 && current != nullptr
		&& current->Parent() == nullptr;
	fPanel->fDeleteLayer->Enable(!onlyLayer);
	fPanel->fList->Redraw();
}

void
LayerWnd::MessageReceived(const QE_Message& message)
{
	int what = message.fWhat;
	// The range is tested before the switch statement because the message itself carries the
	// index: 5103 selects sub-layer 3. SetSwitchValue checks the index against the real number of
	// sub-layers.
	if (what >= LAYER_WND_FIRST_SWITCH_VALUE && what <= LAYER_WND_LAST_SWITCH_VALUE) {
		SetSwitchValue(what - LAYER_WND_FIRST_SWITCH_VALUE);
		return;
	}
	switch (what) {
		case MSG_REFRESH_PANELS:
			Refresh();
			return;
		case LAYER_WND_NEW_LAYER:
			if (fPanel != nullptr) {
				QE_Button* button = fPanel->fNewLayer;
				// The menu opens at the button's left edge, one pixel below its inclusive bottom
				// edge, in window coordinates.
				QE_Point at = button->ConvertToWindow(QE_Point(0, button->Bounds().bottom + 1));
				fNewLayerMenu->Popup(this, at.x, at.y);
			}
			return;
		case LAYER_WND_DUPLICATE:
			DuplicateLayer();
			return;
		case LAYER_WND_DELETE:
			DeleteLayer();
			return;
		case LAYER_WND_SETTINGS:
			OpenLayerSettings();
			return;
		case LAYER_WND_NEW_IMAGE: {
			const char* path = nullptr;
			// The command can pass here twice. Without a path it opens the file dialog, which is
			// given this window and the same message, so the chosen file comes back to this case
			// and goes to NewLayer.
			if (message.GetString("path", path)) {
				NewLayer(what, path);
			} else if (QE_App* app = Application()) {
				QE_String pattern(gImageFilter);
				pattern.Append(";*.mov;*.avi");
				app->OpenFileDialog(this, PanelString(LAYER_WND_SELECT_IMAGE,
					"Select Image").CStr(), this, LAYER_WND_NEW_IMAGE, "Image Files",
					pattern.CStr(), nullptr);
			}
			return;
		}
		case LAYER_WND_NEW_VECTOR:
		case LAYER_WND_NEW_GROUP:
		case LAYER_WND_NEW_BONE:
		case LAYER_WND_NEW_SWITCH:
		case LAYER_WND_NEW_PARTICLE:
		case LAYER_WND_NEW_3D:
		case LAYER_WND_NEW_NOTE:
			NewLayer(what, nullptr);
			return;
		case LAYER_WND_PARTICLES:
			ToggleParticles();
			return;
		default:
			QE_Wnd::MessageReceived(message);
	}
}

void
LayerWnd::NewLayer(int what, const char* path)
{
	if (fDoc == nullptr)
		return;
	VanuLayer* current = fDoc->CurrentLayer();
	Dispatch(MSG_FOCUS_VIEW);
	// Lengths below are divided by the document height, which makes them fractions of it: with a
	// height of 480, 8 / h is about 0.0167.
	float h = float(fDoc->Height());
	// The new layer becomes a sibling of the current one. A current group is therefore not
	// entered; the layer goes into the group's own parent, or to the top level when there is none.
	GroupLayer* group = current != nullptr ? static_cast<GroupLayer*>(current->Parent())
		: nullptr;
	int count = group != nullptr ? group->CountLayers() : fDoc->CountLayers();

	int type = LayerTypeOf(what);
	std::unique_ptr<VanuLayer> layer(VanuLayer::CreateLayer(type));
	if (!layer)
		return;
	if (what == LAYER_WND_NEW_VECTOR) {
		MeshLayer* mesh = static_cast<MeshLayer*>(layer.get());
		mesh->fNoiseAmp = 8.0f / h;
		mesh->fNoiseScale = 32.0f / h;
	} else if (what == LAYER_WND_NEW_IMAGE) {
		ImageLayer* image = static_cast<ImageLayer*>(layer.get());
		image->SetSourceImage(path != nullptr ? path : "");
		image->SetShape(-1.0f, -1.0f);
	}
	if (layer->IsGroupType())
		static_cast<GroupLayer*>(layer.get())->Expand(true);
	// MessageReceived passes a null path for a switch, so a data file is set only when NewLayer is
	// called directly with one.
	if (what == LAYER_WND_NEW_SWITCH && path != nullptr && path[0] != '\0')
		static_cast<SwitchLayer*>(layer.get())->SetSourceFile(path);
	layer->SetScaleCompensation(ShellPreferences().fScaleCompensation);

	// An image layer takes its file's name unchanged, so adding one file twice gives two layers of
	// the same name. Other types go through UnusedLayerName.
	if (what == LAYER_WND_NEW_IMAGE) {
		// A bare file name has no folder to strip.
		QE_String leaf = QE_Path(path != nullptr ? path : "").LeafName();
		layer->SetName(leaf.IsEmpty() && path != nullptr ? path : leaf.CStr());
	} else {
		char name[32];
		// The number is one more than the count of siblings, so beside three layers the first
		// choice is "Layer 4". UnusedLayerName then checks it against the whole document, where
		// another group may already use it.
		std::snprintf(name, sizeof name, "Layer %ld", long(count) + 1);
		layer->SetName(UnusedLayerName(*fDoc, name).CStr());
	}

	int frame = fDoc->CurFrame();
	VanuLayer* made = layer.release();	// the group or the document owns it now
	// One undo step: the layer leaves again, and a switch shows what it showed.
	if (group != nullptr) {
		// PrepLayerPlace is called while the layer is in its place: after the insertion here,
		// before the removal in DeleteLayer. NoteNewSubLayer follows it, because it changes the
		// switch value that undo has to bring back.
		group->InsertLayer(made, current, true);
		fDoc->PrepLayerPlace(made, true);
		NoteNewSubLayer(group, made, frame);
	} else {
		fDoc->InsertLayer(made, current, true);
		fDoc->PrepLayerPlace(made, true);
	}
	// A layer made later than frame 0 stays hidden until then: at frame 24 it gets false at 0 and
	// true at 24. At frame 0 no keys are needed.
	if (frame > 0) {
		made->fVisibility.SetValue(0, false);
		made->fVisibility.SetValue(frame, true);
	}
	made->fShadowOffset.SetValue(0, 8.0f / h);
	made->fShadowBlur.SetValue(0, 4.0f / h);
	made->fShadingOffset.SetValue(0, 8.0f / h);
	made->fShadingBlur.SetValue(0, 16.0f / h);

	fDoc->SetCurrentLayer(made);
	// Done after the values above are set, so that the layer takes them up when it moves to the
	// document's frame.
	ResetLayerFrame(made, frame);
	fDoc->SetDirty();
	Dispatch(MSG_LAYER_CHANGED);
	Dispatch(MSG_REFRESH_PANELS);
	// Sent last, because OpenLayerSettings works on the current layer and the note must already be
	// that.
	if (what == LAYER_WND_NEW_NOTE)
		Dispatch(LAYER_WND_SETTINGS);
}

void
LayerWnd::DuplicateLayer()
{
	if (fDoc == nullptr || fDoc->CurrentLayer() == nullptr)
		return;
	Dispatch(MSG_FOCUS_VIEW);
	ScriptInterface si(fDoc, nullptr);
	// The copying is left to the scripting call. A null result means there is no copy, so no
	// window is told of a change.
	if (si.DuplicateLayer(fDoc->CurrentLayer()) == nullptr)
		return;
	Dispatch(MSG_LAYER_CHANGED);
	Dispatch(MSG_REFRESH_PANELS);
}

void
LayerWnd::DeleteLayer()
{
	if (fDoc == nullptr || fDoc->CurrentLayer() == nullptr)
		return;
	VanuLayer* layer = fDoc->CurrentLayer();
	Dispatch(MSG_FOCUS_VIEW);
	QE_String question = PanelString(LAYER_WND_DELETE_QUESTION,
		"Are you sure you want to delete the selected layer?");
	// Yes and No are the alert's first and second buttons, counted from 0, so an answer of 1 keeps
	// the layer.
	QE_String yes = PanelString(102, "Yes");
	QE_String no = PanelString(103, "No");
	// The delete is one undo step, so there is no warning that it is final.
	if (ShowAlert(this, ALERT_WARNING, question.CStr(), nullptr, nullptr, yes.CStr(),
			no.CStr(), nullptr) == 1)
		return;

	GroupLayer* group = static_cast<GroupLayer*>(layer->Parent());
	// Refresh disables the button in this case, but this method is public and can be reached
	// without it. Past this test at least one top-level layer remains.
	if (group == nullptr && fDoc->CountLayers() == 1)
		return;
	// The index must be read while the layer is still in its list; it decides below which layer
	// becomes current.
	int index = group != nullptr ? group->LayerID(layer) : fDoc->LayerID(layer);
	fDoc->PrepLayerPlace(layer);
	fDoc->DetachLayer(layer);
	fDoc->KeepRemovedLayer(layer);	// until no undo step can bring it back
	VanuLayer* next = nullptr;
	if (group != nullptr) {
		if (group->LayerType() == LT_PARTICLE)
			ResetLayerFrame(group, fDoc->CurFrame());
		// The layer before the deleted one becomes current: removing index 2 selects 1, and
		// removing 0 selects the one that moved into its place. A group left empty is selected
		// itself.
		next = group->CountLayers() > 0 ? group->Layer(std::max(index - 1, 0)) : group;
	} else {
		next = fDoc->Layer(std::max(index - 1, 0));
	}
	fDoc->SetCurrentLayer(next);
	fDoc->SetDirty();
	Dispatch(MSG_LAYER_CHANGED);
	Dispatch(MSG_REFRESH_PANELS);
}

void
LayerWnd::OpenLayerSettings()
{
	if (fDoc == nullptr || fDoc->CurrentLayer() == nullptr)
		return;
	RunLayerSettingsDialog(this, fDoc, fDoc->CurrentLayer());
}

void
LayerWnd::ToggleParticles()
{
	VanuLayer* layer = fDoc != nullptr ? fDoc->CurrentLayer() : nullptr;
	if (layer == nullptr || layer->LayerType() != LT_PARTICLE)
		return;
	ParticleLayer* particles = static_cast<ParticleLayer*>(layer);
	// PrepUndo has to see the track before the value is reversed, or undo would restore the new
	// state.
	fDoc->PrepUndo(particles);
	fDoc->SetDirty();
	int frame = particles->CurFrame();
	bool on = particles->RunningTrack().GetValue(frame);
	particles->RunningTrack().SetValue(frame, !on);
	// The particles depend on the track just changed, so they are laid out again from frame 0 up
	// to the current frame.
	ResetLayerFrame(particles, frame);
	Dispatch(MSG_DOCUMENT_CHANGED);
	Dispatch(kParticlesChannel);
	Dispatch(MSG_REFRESH_DOCVIEW);
}

void
LayerWnd::SetSwitchValue(int index)
{
	VanuLayer* layer = fDoc != nullptr ? fDoc->CurrentLayer() : nullptr;
	if (layer == nullptr || layer->LayerType() != LT_SWITCH)
		return;
	SwitchLayer* switcher = static_cast<SwitchLayer*>(layer);
	// The message range allows 200 values whatever the layer holds, so an index past its last
	// sub-layer is ignored. It cannot be negative, as MessageReceived subtracts the start of the
	// range.
	if (index >= switcher->CountLayers())
		return;
	VanuLayer* sub = switcher->Layer(index);
	if (sub == nullptr)
		return;
	// The switch stores the sub-layer's name, not its index. A copy is held here so the text stays
	// valid through the calls below.
	QE_String name(sub->Name());
	fDoc->SetDirty();
	fDoc->PrepUndo(switcher);
	switcher->SetValue(fDoc->CurFrame(), name.CStr());
	Dispatch(MSG_DOCUMENT_CHANGED);
	Dispatch(kSwitchChannel);
	Dispatch(MSG_REFRESH_DOCVIEW);
}

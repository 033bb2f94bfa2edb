// tests/e2e/e2e_layerswnd.cpp: the Layers and Actions windows in real windows,
// for test_layerswnd_look.py and test_layerswnd_use.py. A small window stands
// in for the main window, the owner of both.
//   e2e_layerswnd look  a 320 x 240 fixture document: groups expanded and
//     collapsed, a solo inside a group, a switch, a note, and the current
//     layer playing one of its two actions.
//   e2e_layerswnd use PATH  a document with one vector layer at frame 10; Q in
//     the owner window prints "played NAME" (the current layer's action, "-"
//     for its main timeline), saves the document to PATH as it stands, prints
//     "saved", returns that layer to its main timeline and prints "layer NAME
//     visible 0|1 alpha F=V ..." for every layer (each after its parent), then
//     quits.
// Both print where things are, in their window's coordinates: "layers button
// N X Y", "layers list X Y ROW MARGIN" (the list's top-left, the row height and
// margin), "actions button N X Y", "actions list X Y LINE" (the first row's
// top-left and the row height), then "ready". A menu that opens prints "menu
// WHAT X Y" for each item; a dialog that opens prints "dialog TITLE" and for
// Layer Settings "opacity X Y", the centre of its opacity field.
// Both also print what the tips do: "tip TEXT" whenever the visible tip
// changes ("tip none" once it goes), and "rested X Y TEXT" ("rested X Y
// none") once the pointer has stayed at (X, Y) of the Layers or Actions window
// for twice a tip's delay.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/qe_message.h"
#include "core/qe_stopwatch.h"
#include "core/qe_string.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_menu.h"
#include "gui/qe_startup.h"
#include "gui/qe_tooltip.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_scrollview.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanudoc.h"
#include "panels/actionlist.h"
#include "panels/actionwnd.h"
#include "panels/dialogs/actionnamedialog.h"
#include "panels/dialogs/layersettingsdialog.h"
#include "panels/layerlist.h"
#include "panels/layerpanel.h"
#include "panels/layerwnd.h"
#include "platform/host_events.h"

namespace {

const char* sMode = "";
const char* sPath = "";
VanuDoc* sDoc = nullptr;	// the program's document

void
PrintMenu(QE_Menu* menu)
{
	QE_Rect frame = menu->Frame();
	for (int i = 0; i < menu->CountItems(); i++) {
		QE_Rect item = menu->ItemRect(i);
		std::printf("menu %d %d %d\n", menu->ItemMessage(i),
			frame.left + (item.left + item.right) / 2, frame.top + (item.top + item.bottom) / 2);
	}
	std::fflush(stdout);
}

void
PrintButton(const char* window, QE_Button* button)
{
	QE_Rect frame = button->FrameInLayer();
	std::printf("%s button %d %d %d\n", window, button->Message(),
		(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
}

class ShownLayers : public LayerWnd {
public:
	using LayerWnd::LayerWnd;

	void MessageReceived(const QE_Message& message) override
	{
		LayerWnd::MessageReceived(message);
		if (message.fWhat == LAYER_WND_NEW_LAYER)
			PrintMenu(NewLayerMenu());
	}
};

class ShownActions : public ActionWnd {
public:
	using ActionWnd::ActionWnd;

	void MessageReceived(const QE_Message& message) override
	{
		ActionWnd::MessageReceived(message);
		if (message.fWhat == ACTION_WND_CONTEXT_MENU)
			PrintMenu(ContextMenu());
	}
};

// "layer NAME visible 0|1 alpha F=V..." for the layer and its sub-layers.
void
PrintLayer(VanuLayer* layer)
{
	std::printf("layer %s visible %d alpha", layer->Name(), layer->IsVisible() ? 1 : 0);
	for (int i = 0; i < layer->fAlpha.CountKeys(); i++) {
		int frame = layer->fAlpha.GetKeyWhen(i);
		std::printf(" %d=%g", frame, double(layer->fAlpha.GetValue(frame)));
	}
	std::printf("\n");
	for (int i = 0; i < layer->CountSubLayers(); i++)
		PrintLayer(layer->SubLayerAt(i));
}

// Prints what the tips do (see the top of the file), polled by the owner's
// timer. The pointer's place counts in the watched window it last moved in.
class TipReport {
public:
	void Watch(QE_Wnd* first, QE_Wnd* second)
	{
		fWindows[0] = first;
		fWindows[1] = second;
		fStill.Start();
	}

	void Poll()
	{
		QE_String shown = gCurrentToolTip != nullptr ? gCurrentToolTip->Text() : QE_String("none");
		if (!(shown == fShown)) {
			fShown = shown;
			std::printf("tip %s\n", fShown.CStr());
			std::fflush(stdout);
		}
		bool moved = false;
		for (int i = 0; i < 2; i++) {
			QE_Point pointer = fWindows[i] != nullptr ? fWindows[i]->MousePosition() : QE_Point();
			if (pointer.x != fPointers[i].x || pointer.y != fPointers[i].y) {
				moved = true;
				fLastMoved = i;
			}
			fPointers[i] = pointer;
		}
		if (moved) {
			fStill.Start();
			fReported = false;
		} else if (!fReported && fStill.Seconds() > kRestSeconds) {
			fReported = true;
			std::printf("rested %d %d %s\n", fPointers[fLastMoved].x, fPointers[fLastMoved].y,
				fShown.CStr());
			std::fflush(stdout);
		}
	}

private:
	static constexpr float kRestSeconds = 1.5f;

	QE_Wnd* fWindows[2] = {};
	QE_Point fPointers[2];
	int fLastMoved = 0;
	QE_String fShown = "none";
	QE_Stopwatch fStill;
	bool fReported = true;	// a rest counts from the first move on
};

TipReport sTips;

// The owner: Q saves and quits; its timer reports each dialog that comes up.
class OwnerWnd : public QE_Wnd {
public:
	OwnerWnd()
		: QE_Wnd("E2E Layers Owner", QE_Rect(40, 40, 239, 139), false, WND_APPLICATION, nullptr)
	{
	}

	void CreateContents() override
	{
		QE_Layer* layer = new QE_Layer(15);
		layer->ResizeTo(200, 100);
		AddLayer(layer);
		AddTimer(0.05f, this, 1);
	}

	void MessageReceived(const QE_Message& /*message*/) override {}

	void Dispatch(int what) override
	{
		if (what != 1) {
			QE_Wnd::Dispatch(what);
			return;
		}
		sTips.Poll();
		QE_View* focus = FocusedView();
		QE_Layer* dialog = focus != nullptr ? focus->Layer() : nullptr;
		if (dialog == fReported)
			return;
		fReported = dialog;
		if (LayerSettingsDialog* settings = dynamic_cast<LayerSettingsDialog*>(dialog)) {
			QE_Rect field = settings->fGeneral.fOpacity->FrameInLayer();
			std::printf("dialog Layer Settings\nopacity %d %d\n", (field.left + field.right) / 2,
				(field.top + field.bottom) / 2);
		} else if (dynamic_cast<ActionNameDialog*>(dialog) != nullptr) {
			std::printf("dialog Action Name\n");
		}
		std::fflush(stdout);
	}

	void KeyDown(int key, int /*modifiers*/) override
	{
		if (key != 'q')
			return;
		VanuLayer* layer = sDoc->CurrentLayer();
		const char* played = layer != nullptr ? layer->CurrentPose() : "";
		std::printf("played %s\n", played[0] != '\0' ? played : "-");
		int status = sDoc->WriteFile(sPath, "e2e_layerswnd");
		std::printf(status == 0 ? "saved\n" : "not saved %d\n", status);
		// The main timeline's keys, which the file keeps.
		if (layer != nullptr)
			layer->ActivatePose(nullptr, true);
		for (int i = 0; i < sDoc->CountLayers(); i++)
			PrintLayer(sDoc->Layer(i));
		std::fflush(stdout);
		Application()->Quit();
	}

private:
	QE_Layer* fReported = nullptr;	// not owned; compared only
};

VanuLayer*
Add(VanuDoc& doc, int type, const char* name, VanuLayer* parent = nullptr)
{
	VanuLayer* layer = VanuLayer::CreateLayer(type);
	layer->SetName(name);
	if (parent != nullptr)
		static_cast<GroupLayer*>(parent)->AddLayer(layer);
	else
		doc.AddLayer(layer);
	return layer;
}

void
BuildLookFixture(VanuDoc& doc)
{
	Add(doc, LT_VECTOR, "Background");
	VanuLayer* characters = Add(doc, LT_GROUP, "Characters");
	static_cast<GroupLayer*>(characters)->Expand(true);
	VanuLayer* sidekick = Add(doc, LT_VECTOR, "Sidekick", characters);
	sidekick->SetVisible(false);	// Hero is the solo of its group
	VanuLayer* hero = Add(doc, LT_VECTOR, "Hero", characters);
	Add(doc, LT_IMAGE, "Sky", characters)->SetVisible(false);
	VanuLayer* props = Add(doc, LT_GROUP, "Props");
	Add(doc, LT_VECTOR, "Box", props);
	VanuLayer* mouths = Add(doc, LT_SWITCH, "Mouths");
	static_cast<GroupLayer*>(mouths)->Expand(true);
	Add(doc, LT_VECTOR, "A", mouths);
	Add(doc, LT_VECTOR, "O", mouths)->SetRenderOnly(true);
	Add(doc, LT_NOTE, "Notes");
	Add(doc, LT_PARTICLE, "Rain");
	Add(doc, LT_BONE, "Rig");
	Add(doc, LT_3D, "Teapot");
	hero->ActivatePose("walk", true);
	hero->ActivatePose("wave", true);
	doc.SetCurrentLayer(hero);
	hero->ActivatePose("wave", true);
}

int
LayersMain()
{
	ResetColorScheme();
	VanuDoc doc;
	sDoc = &doc;
	doc.SetShape(320, 240);
	if (std::strcmp(sMode, "look") == 0) {
		BuildLookFixture(doc);
	} else {
		VanuLayer* first = Add(doc, LT_VECTOR, "Layer 1");
		doc.SetCurrentLayer(first);
		doc.SetCurFrame(10);
	}

	OwnerWnd* owner = new OwnerWnd;		// deleted with its system window
	owner->Show();
	LayerWnd* layers = new ShownLayers(owner, &doc);	// deleted with its system window
	ActionWnd* actions = new ShownActions(owner, &doc);	// deleted with its system window
	layers->MoveTo(300, 100);
	if (std::strcmp(sMode, "look") == 0)
		layers->ResizeTo(220, 400);	// every row of the fixture in view
	actions->MoveTo(560, 100);
	sTips.Watch(layers, actions);

	LayerPanel* panel = layers->Panel();
	for (QE_Button* button : {panel->fNewLayer, panel->fDuplicateLayer, panel->fDeleteLayer,
			panel->fLayerSettings})
		PrintButton("layers", button);
	LayerList* list = layers->List();
	QE_Point origin = list->ConvertToWindow(QE_Point(0, 0));
	std::printf("layers list %d %d %d %d\n", origin.x, origin.y, list->RowHeight(),
		list->Margin());
	ActionPanel* actionPanel = actions->Panel();
	for (QE_Button* button : {actionPanel->fNewAction, actionPanel->fInsertReference,
			actionPanel->fInsertCopy, actionPanel->fDeleteAction})
		PrintButton("actions", button);
	ActionList* rows = actions->List();
	QE_Point first = rows->ConvertToWindow(QE_Point(4, 4));
	std::printf("actions list %d %d %d\n", first.x, first.y, rows->LineHeight());
	QE_Wnd::DeletionWatch ownerGone(owner);
	QE_Wnd::DeletionWatch layersGone(layers);
	QE_Wnd::DeletionWatch actionsGone(actions);
	std::printf("ready\n");
	std::fflush(stdout);
	int status = Application()->RunEventLoop(nullptr);
	// The windows still open close at quit, as the program's own do.
	if (!actionsGone.WindowDeleted())
		actions->Destroy();
	if (!layersGone.WindowDeleted())
		layers->Destroy();
	if (!ownerGone.WindowDeleted())
		owner->Destroy();
	sDoc = nullptr;
	return status == LOOP_QUIT ? 0 : 1;
}

int
AppMain()
{
	QE_App app("E2E Layers", "1.0", false);
	return LayersMain();
}

}	// namespace

int
main(int argc, char** argv)
{
	if (argc < 2 || (std::strcmp(argv[1], "use") == 0 && argc < 3)) {
		std::printf("usage: e2e_layerswnd look | use PATH\n");
		return 2;
	}
	sMode = argv[1];
	if (argc > 2)
		sPath = argv[2];
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return 1;
	}
	return ProgramMain(1, argv, AppMain);
}

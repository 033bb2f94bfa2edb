// tests/e2e/e2e_laysettings.cpp: the Layer Settings dialog in real windows,
// for test_laysettings_pages.py and test_laysettings_opacity.py. A 320 x 240
// document at frame 10 holds one fixture layer of each type (the group kinds
// with two vector sub-layers).
//   e2e_laysettings pages TYPE...  opens the dialog on the layer of each type
//     in turn, each after a line on standard input; before each prints
//     "tab I X Y" for every tab (its centre in the dialog window) and
//     "open TYPE COUNT", after it "closed TYPE OK|CANCEL". These dialogs open
//     with no field focused, so that no caret blinks in the pictures.
//   e2e_laysettings opacity  opens it on the vector layer, whose opacity is
//     keyed 1 at 0 and 0.8 at 20; prints "field opacity X Y" and "open", and
//     after it "closed OK|CANCEL", "alpha F=V ..." for every opacity key and
//     "rest unchanged 0|1": whether the layer without the key at 10 is the
//     layer as it was.
//   e2e_laysettings blend  opens it on the vector layer (blending Normal);
//     prints "popup blend X Y" (the blending button's centre) and "open",
//     "shown Blending L T R B" when its menu opens (window coordinates) and
//     "gone Blending" when it closes, and after the dialog "closed OK|CANCEL"
//     and "blend N", the layer's blending mode.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_menu.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_tabview.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/notelayer.h"
#include "lib_vanu/vanudoc.h"
#include "panels/dialogs/layersettingsdialog.h"
#include "platform/host_events.h"
#include "tests/e2e/e2e_hostwindow.h"

namespace {

const int kFrame = 10;

std::string
Written(VanuLayer& layer)
{
	QE_MemoryStream stream;
	if (stream.Open(0) != QE_OK)
		return "";
	stream.SetVersion(14);
	layer.Write(stream);
	stream.Rewind();
	std::string text;
	QE_String line;
	while (stream.ReadRestOfLine(line)) {
		text += line.CStr();
		text += '\n';
	}
	return text;
}

// The dialog as the pages are looked at: loaded as always, then without the
// focus the Name or note field would take.
class UnfocusedDialog : public LayerSettingsDialog {
public:
	using LayerSettingsDialog::LayerSettingsDialog;

	void TransferValues(bool store) override
	{
		LayerSettingsDialog::TransferValues(store);
		if (!store && FocusView() != nullptr)
			FocusView()->SetFocus(false);
	}
};

// Settings away from the defaults, so that the pages show more than empty fields.
VanuLayer*
MakeFixture(VanuDoc& doc, int type)
{
	VanuLayer* layer = VanuLayer::CreateLayer(type);
	layer->SetName("Fixture");
	layer->fAlpha.SetValue(0, 1.0f);
	layer->fAlpha.SetValue(20, 0.8f);
	layer->fLayerShadow.SetValue(0, true);
	layer->fShadowOffset.SetValue(0, 6.0f / 240.0f);
	layer->fShadowAngle.SetValue(0, 0.7853982f);
	if (MeshLayer* mesh = dynamic_cast<MeshLayer*>(layer)) {
		mesh->fNoisyLines = true;
		mesh->fExtraLines = 2;
	}
	if (ImageLayer* image = dynamic_cast<ImageLayer*>(layer))
		image->SetSourceImage("/nowhere/clip.avi");
	if (NoteLayer* note = dynamic_cast<NoteLayer*>(layer))
		note->SetText("Check the timing here.");
	if (GroupLayer* group = dynamic_cast<GroupLayer*>(layer)) {
		for (const char* name : {"Open", "Closed"}) {
			VanuLayer* sub = new MeshLayer;
			sub->SetName(name);
			group->AddLayer(sub);
		}
	}
	doc.AddLayer(layer);
	return layer;
}

void
PrintTabs(LayerSettingsDialog* dialog)
{
	QE_TabView* tabs = dialog->Tabs();
	QE_Rect frame = tabs->FrameInLayer();
	for (int i = 0; i < tabs->CountTabs(); i++) {
		std::printf("tab %d %d %d\n", i, frame.left + tabs->TabLeft(i) + tabs->TabWidth(i) / 2,
			frame.top + tabs->TabHeight() / 2);
	}
}

const char*
ResultName(int result)
{
	return result == MSG_OK ? "OK" : "CANCEL";
}

int
RunPages(QE_Wnd* owner, VanuDoc& doc, VanuLayer* layers[], int argc, char** argv)
{
	for (int i = 2; i < argc; i++) {
		int type = std::atoi(argv[i]);
		if (type < LT_VECTOR || type > LT_3D)
			return 2;
		char line[64];
		if (std::fgets(line, sizeof(line), stdin) == nullptr)
			return 3;
		LayerSettingsDialog* dialog = new UnfocusedDialog(owner, &doc, layers[type]);
		dialog->Layout();
		PrintTabs(dialog);
		std::printf("open %d %d\n", type, dialog->Tabs()->CountTabs());
		std::fflush(stdout);
		int result = dialog->DoModal();	// the dialog is gone afterwards
		std::printf("closed %d %s\n", type, ResultName(result));
		std::fflush(stdout);
	}
	return 0;
}

int
RunOpacity(QE_Wnd* owner, VanuDoc& doc, VanuLayer* layer)
{
	std::string before = Written(*layer);
	LayerSettingsDialog* dialog = new LayerSettingsDialog(owner, &doc, layer);
	dialog->Layout();
	QE_Rect field = dialog->fGeneral.fOpacity->FrameInLayer();
	std::printf("field opacity %d %d\n", (field.left + field.right) / 2,
		(field.top + field.bottom) / 2);
	std::printf("open\n");
	std::fflush(stdout);
	int result = dialog->DoModal();
	std::printf("closed %s\n", ResultName(result));
	std::string keys = "alpha";
	for (int i = 0; i < layer->fAlpha.CountKeys(); i++) {
		int frame = layer->fAlpha.GetKeyWhen(i);
		char text[64];
		std::snprintf(text, sizeof(text), " %d=%g", frame, double(layer->fAlpha.GetValue(frame)));
		keys += text;
	}
	std::printf("%s\n", keys.c_str());
	layer->fAlpha.DeleteKey(kFrame);
	std::printf("rest unchanged %d\n", Written(*layer) == before ? 1 : 0);
	std::fflush(stdout);
	return 0;
}

// A menu that tells when it opens, where, and when it closes.
class ShownMenu : public QE_Menu {
public:
	explicit ShownMenu(const char* title) : QE_Menu(title) {}

	void Attached() override
	{
		QE_Menu::Attached();
		QE_Rect frame = Frame();
		std::printf("shown %s %d %d %d %d\n", Title(), frame.left, frame.top, frame.right,
			frame.bottom);
		std::fflush(stdout);
	}

	void Detached() override
	{
		QE_Menu::Detached();
		std::printf("gone %s\n", Title());
		std::fflush(stdout);
	}
};

int
RunBlend(QE_Wnd* owner, VanuDoc& doc, VanuLayer* layer)
{
	LayerSettingsDialog* dialog = new LayerSettingsDialog(owner, &doc, layer);
	QE_PopupMenu* popup = dialog->fGeneral.fBlending;
	QE_Menu* old = popup->Menu();
	popup->ClearMenu();
	ShownMenu* menu = new ShownMenu(old->Title());
	for (int i = 0; i < old->CountItems(); i++)
		menu->AddItem(old->ItemLabelAt(i), 0, old->ItemMessage(i));
	delete old;
	popup->SetMenu(menu);
	dialog->fGeneral.fBlendingMenu = menu;
	dialog->Layout();
	QE_Rect button = popup->FrameInLayer();
	std::printf("popup blend %d %d\n", (button.left + button.right) / 2,
		(button.top + button.bottom) / 2);
	std::printf("open\n");
	std::fflush(stdout);
	int result = dialog->DoModal();
	std::printf("closed %s\n", ResultName(result));
	std::printf("blend %d\n", int(layer->BlendingMode()));
	std::fflush(stdout);
	return 0;
}

}	// namespace

int
main(int argc, char** argv)
{
	if (argc < 2)
		return 2;
	if (!e2e_hostwindow::StartToolkit())
		return 1;
	QE_App app("E2E Layer Settings", "1.0", false);

	QE_Wnd* window = e2e_hostwindow::ShowHostWindow("E2E Layer Settings",
		QE_Rect(40, 40, 239, 139));

	VanuDoc doc;
	doc.SetShape(320, 240);
	VanuLayer* layers[LT_3D + 1] = {};
	for (int type = LT_VECTOR; type <= LT_3D; type++)
		layers[type] = MakeFixture(doc, type);
	doc.SetCurFrame(kFrame);

	int status = 2;
	if (std::strcmp(argv[1], "pages") == 0)
		status = RunPages(window, doc, layers, argc, argv);
	else if (std::strcmp(argv[1], "opacity") == 0)
		status = RunOpacity(window, doc, layers[LT_VECTOR]);
	else if (std::strcmp(argv[1], "blend") == 0)
		status = RunBlend(window, doc, layers[LT_VECTOR]);
	window->Destroy();
	return status;
}

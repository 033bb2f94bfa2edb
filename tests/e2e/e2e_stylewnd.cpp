// tests/e2e/e2e_stylewnd.cpp: the Style window over a document read from a
// file, at frame 12, with the brushes and swatch pictures copied beside this
// program. A small window stands in for the main window, the Style window's
// owner and the scripts' window: it prints every message that reaches it
// ("message N") and hands a panel refresh (1006) back to the Style window as
// the main window does. Keys in it: S saves the document to the path given
// ("saved"), Q quits. While a pop-up menu of the Style window is open, the
// centre of each item is printed once in Style window coordinates
// ("item LABEL X Y"). Before "ready" it prints the places a user aims at
// ("at NAME X Y": the Shapes, Styles and effect pop-ups, the swatch picture
// and the brush box) and where the swatch picture lies and at which scale
// ("swatch origin LEFT TOP SCALE").
#include <cstdio>
#include <string>

#include "app/vanu_brushes.h"
#include "app/vanuapp.h"
#include "core/qe_filestream.h"
#include "core/qe_message.h"
#include "core/qe_status.h"
#include "gui/qe_app.h"
#include "gui/qe_layer.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_menu.h"
#include "gui/qe_startup.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_popupmenu.h"
#include "lib_vanu/vanudoc.h"
#include "panels/stylepanel.h"
#include "panels/stylewnd.h"
#include "platform/host_events.h"
#include "render/documentseams.h"
#include "render/shapeeffectfactory.h"
#include "scripting/luahost.h"

namespace {

const char* sDocumentPath = nullptr;
const char* sSavePath = nullptr;

void
Say(const char* format, const char* text, int a = 0, int b = 0)
{
	std::printf(format, text, a, b);
	std::printf("\n");
	std::fflush(stdout);
}

void
SayAt(const char* name, const QE_Rect& frame)
{
	Say("at %s %d %d", name, (frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
}

class OwnerWnd : public QE_Wnd {
public:
	explicit OwnerWnd(VanuDoc* doc)
		: QE_Wnd("E2E Style Owner", QE_Rect(40, 600, 239, 699), false, WND_APPLICATION, nullptr),
		fDoc(doc)
	{
	}

	void CreateContents() override
	{
		QE_Layer* layer = new QE_Layer(15);
		layer->ResizeTo(200, 100);
		AddLayer(layer);
	}

	void MessageReceived(const QE_Message& message) override
	{
		if (message.fWhat == kMenuPoll) {
			ReportOpenMenu();
			return;
		}
		char number[16];
		std::snprintf(number, sizeof(number), "%d", int(message.fWhat));
		Say("message %s", number);
		if (message.fWhat == 1006 && fStyle != nullptr)
			fStyle->Dispatch(1006);
	}

	void KeyDown(int key, int /*modifiers*/) override
	{
		if (key == 's') {
			fDoc->SetPath(sSavePath);
			Say("%s", fDoc->Save("e2e") == QE_OK ? "saved" : "not saved");
		} else if (key == 'q') {
			Say("%s", "quit");
			Application()->Quit();
		}
	}

	// The items of the pop-up menu that is open, once per opening.
	void ReportOpenMenu()
	{
		if (fStyle == nullptr)
			return;
		QE_PopupMenu* popups[] = {fStyle->ShapesPopup(), fStyle->StylesPopup(),
			fStyle->EffectPopup(0), fStyle->EffectPopup(1), fStyle->EffectPopup(2),
			fStyle->AppliedFillPopup(), fStyle->AppliedLinePopup(), fStyle->SwatchPopup()};
		QE_Menu* open = nullptr;
		for (QE_PopupMenu* popup : popups) {
			if (popup->IsOpen() && popup->Menu() != nullptr && popup->Menu()->Window() != nullptr)
				open = popup->Menu();
		}
		if (open == fReported)
			return;
		fReported = open;
		if (open == nullptr)
			return;
		for (int i = 0; i < open->CountItems(); i++) {
			int message = open->ItemMessage(i);
			if (message == 0)
				continue;
			QE_Rect item = open->ItemRect(i);
			QE_Point centre = open->ConvertToWindow(
				QE_Point((item.left + item.right) / 2, (item.top + item.bottom) / 2));
			std::string label(open->ItemLabel(message));
			for (char& c : label) {
				if (c == ' ')
					c = '_';
			}
			std::printf("item %s %d %d\n", label.c_str(), centre.x, centre.y);
		}
		std::fflush(stdout);
	}

	static const int kMenuPoll = 9999;
	VanuDoc* fDoc;				// not owned
	StyleWnd* fStyle = nullptr;	// not owned
	QE_Menu* fReported = nullptr;	// not owned
};

int
StyleMain()
{
	InstallDocumentSeams();
	InstallShapeEffects();
	VanuApp app;
	LoadBrushes();
	VanuDoc doc;
	QE_FileStream stream;
	if (stream.Open(sDocumentPath, true) != QE_OK) {
		Say("cannot open %s", sDocumentPath);
		return 1;
	}
	doc.SetPath(sDocumentPath);
	doc.Read(stream);
	if (doc.LoadFailed()) {
		Say("cannot read %s", sDocumentPath);
		return 1;
	}
	doc.SetCurFrame(12);

	OwnerWnd* owner = new OwnerWnd(&doc);	// deleted with its system window
	owner->Show();
	SetScriptWindow(owner);
	StyleWnd* style = new StyleWnd(owner, &doc);	// likewise
	owner->fStyle = style;
	style->MoveTo(300, 40);
	style->Dispatch(1006);
	owner->AddTimer(0.05f, owner, OwnerWnd::kMenuPoll);

	SayAt("shapes", style->ShapesPopup()->FrameInLayer());
	SayAt("styles", style->StylesPopup()->FrameInLayer());
	SayAt("effect1", style->EffectPopup(0)->FrameInLayer());
	SayAt("brush", style->BrushBox()->FrameInLayer());
	QE_Rect swatches = style->Panel()->SwatchRect();
	SayAt("swatches", swatches);
	std::printf("swatch origin %d %d %.6f\n", swatches.left, swatches.top,
		double(style->SwatchScale()));
	QE_Wnd::DeletionWatch ownerGone(owner);
	QE_Wnd::DeletionWatch styleGone(style);
	Say("%s", "ready");
	app.RunEventLoop(nullptr);
	SetScriptWindow(nullptr);
	// The windows still open close at quit, as the program's own do.
	if (!styleGone.WindowDeleted())
		style->Destroy();
	if (!ownerGone.WindowDeleted())
		owner->Destroy();
	app.AboutToQuit();
	return 0;
}

}	// namespace

int
main(int argc, char** argv)
{
	if (argc < 3) {
		std::printf("usage: e2e_stylewnd DOCUMENT SAVE_PATH\n");
		return 2;
	}
	sDocumentPath = argv[1];
	sSavePath = argv[2];
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return 1;
	}
	return ProgramMain(1, argv, StyleMain);
}

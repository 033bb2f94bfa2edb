// tests/e2e/e2e_timelinewnd.cpp: the Timeline tool window itself, toolbar and
// all, over a note layer whose Z rotation has keys at 0 and 10, for
// test_timelinewnd.py to drive as a user: drag a key, copy and paste it,
// switch to graph mode and drag a value up, then save the document.
// Prints
//   "key X Y"             the Z rotation key of frame 10 in key mode
//   "widget NAME X Y"     the centre of a toolbar widget (time, onion, graph,
//                         copy, paste, settings)
//   "icon X Y"            the Z rotation row's icon
//   "ready"               once the window is shown
//   "rot F:V ..."         the Z rotation keys after every change the view reports
//   "graph F X Y"         after End in graph mode: where key F lies in the graph
//   "saved PATH"          after S, the document written to PATH
//   "quit"                on Q, before the program ends
// N, C and F open the Noisy Interpolation, Cycle Interpolation and Copy
// Current Frame dialogs.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/vanu_messages.h"
#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "gui/widgets/qe_popupdialog.h"
#include "gui/widgets/qe_smallbutton.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "panels/timelinedialogs.h"
#include "panels/timelineview.h"
#include "panels/timelinewnd.h"
#include "platform/host_events.h"

namespace {

const int kZRotationRow = 2;

void
PrintCentre(const char* name, QE_View* view)
{
	QE_Rect frame = view->Frame();
	std::printf("widget %s %d %d\n", name, (frame.left + frame.right) / 2,
		(frame.top + frame.bottom) / 2);
}

class TestTimelineWnd : public TimelineWnd {
public:
	TestTimelineWnd(VanuDoc* doc) : TimelineWnd(nullptr, doc), fDoc(doc) {}

	void MessageReceived(const QE_Message& message) override
	{
		if (message.fWhat == MSG_DOCUMENT_CHANGED || message.fWhat == MSG_FRAME_CHANGED)
			PrintKeys();
		if (message.fWhat == MSG_FRAME_CHANGED && View() != nullptr)
			View()->SetFrame(fDoc->CurFrame(), false);
		if (message.fWhat == MSG_FOCUS_VIEW) {
			std::printf("focus\n");
			std::fflush(stdout);
		}
		if (message.fWhat >= 1000 && message.fWhat <= 1102)
			return;	// the main window's business
		TimelineWnd::MessageReceived(message);
	}

	void KeyDown(int key, int modifiers) override
	{
		TimelineView* view = View();
		switch (key) {
			case 'q':
				std::printf("quit\n");
				std::fflush(stdout);
				Application()->Quit();
				return;
			case 's': {
				std::string path = std::string(std::getenv("TMPDIR") != nullptr
					? std::getenv("TMPDIR") : "/tmp") + "/timelinewnd.vanu";
				fDoc->WriteFile(path.c_str(), "e2e");
				std::printf("saved %s\n", path.c_str());
				std::fflush(stdout);
				return;
			}
			case 'n':
				view->MessageReceived(QE_Message(TIMELINE_NOISY));
				return;
			case 'c':
				view->MessageReceived(QE_Message(TIMELINE_CYCLE));
				return;
			case 'f':
				(new CopyFrameDialog(fDoc, this))->DoModal();
				return;
			default:
				break;
		}
		TimelineWnd::KeyDown(key, modifiers);
		if (key == KEY_END && view->IsGraphMode()) {
			AnimVal& rotation = fDoc->CurrentLayer()->fRotationZ;
			for (int i = 0; i < rotation.CountKeys(); i++) {
				int f = rotation.GetKeyWhen(i);
				int x = TIMELINE_AREA_LEFT + (f + 1) * view->FrameWidth();
				std::printf("graph %d %d %d\n", f, x, view->GraphY(rotation.GetValue(f)));
			}
			std::fflush(stdout);
		}
	}

	void Destroyed() override
	{
		TimelineWnd::Destroyed();
		if (Application() != nullptr)
			Application()->Quit();
	}

	void PrintKeys()
	{
		AnimVal& rotation = fDoc->CurrentLayer()->fRotationZ;
		std::printf("rot");
		for (int i = 0; i < rotation.CountKeys(); i++) {
			int f = rotation.GetKeyWhen(i);
			std::printf(" %d:%.2f", f, double(rotation.GetValue(f)));
		}
		std::printf("\n");
		std::fflush(stdout);
	}

private:
	VanuDoc* fDoc;	// not owned
};

}	// namespace

int
main()
{
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return 1;
	}
	CreateToolkitFonts();
	QE_App app("E2E Timeline Window", "1.0", false);
	VanuDoc doc;
	VanuLayer* layer = VanuLayer::CreateLayer(LT_NOTE);
	layer->SetName("Note");
	doc.AddLayer(layer);
	doc.SetCurrentLayer(layer);
	layer->fRotationZ.SetValue(0, 0.0f);
	layer->fRotationZ.SetValue(10, 1.0f);
	doc.SetEndFrame(48);
	TestTimelineWnd* window = new TestTimelineWnd(&doc);	// deleted with its system window
	window->MoveTo(40, 40);
	window->ResizeTo(760, 230);
	TimelineView* view = window->View();
	if (view == nullptr) {
		std::printf("no view\n");
		return 1;
	}
	view->Draw();
	view->Refresh();
	std::printf("key %d %d\n", TIMELINE_AREA_LEFT + 11 * view->FrameWidth(),
		view->NamesRect().top + kZRotationRow * TIMELINE_ROW_HEIGHT + 8);
	std::printf("icon %d %d\n", 12, view->NamesRect().top + kZRotationRow * TIMELINE_ROW_HEIGHT + 8);
	PrintCentre("time", view->TimeField());
	PrintCentre("onion", view->OnionButton());
	PrintCentre("graph", view->GraphButton());
	for (int i = 0; i < view->CountChildren(); i++) {
		if (QE_SmallButton* button = dynamic_cast<QE_SmallButton*>(view->ChildAt(i))) {
			std::string label = button->Label();
			if (label == "Copy" || label == "Paste" || label == "Settings...")
				PrintCentre(label == "Settings..." ? "settings" : label == "Copy" ? "copy"
					: "paste", button);
		}
	}
	std::printf("ready\n");
	std::fflush(stdout);
	app.RunEventLoop(nullptr);
	return 0;
}

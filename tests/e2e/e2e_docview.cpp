// tests/e2e/e2e_docview.cpp: a document view showing the document named on
// the command line in a real window, for test_docview.py to switch layouts
// with the layout grid, pan a view and drag a divider. Prints
//   "grid X Y W H"            where the layout grid lies in the window
//   "area L T R B"            the editing area in the window
//   "ready"                   once the window is shown
//   "layout N"                after a layout cell was clicked
//   "views L T R B ..."       at the end of a divider drag: the frames of
//                             the editing views, slot by slot
//   "pan PX PY Z"             after a right-button release in a view: its pan
//                             and zoom
#include <cstdio>

#include "app/vanu_docview.h"
#include "app/vanu_view.h"
#include "core/qe_filestream.h"
#include "core/qe_message.h"
#include "core/qe_status.h"
#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_toolgrid.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_events.h"
#include "render/documentseams.h"

namespace {

const int kWidth = 720;
const int kHeight = 520;

class PrintingDocView : public VanuDocView {
public:
	explicit PrintingDocView(const QE_Rect& frame) : VanuDocView(frame) {}

	void MessageReceived(const QE_Message& message) override
	{
		VanuDocView::MessageReceived(message);
		if (message.fWhat >= 3001 && message.fWhat <= 3004) {
			std::printf("layout %d\n", int(message.fWhat) - 3000);
			std::fflush(stdout);
		}
	}

	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override
	{
		bool dragged = IsDraggingDivider();
		VanuDocView::MouseUp(x, y, button, modifiers, message);
		if (button == MOUSE_RIGHT && CurrentView() != nullptr) {
			QE_Vector2 pan = CurrentView()->Graphics()->GetPan();
			std::printf("pan %.3f %.3f %.3f\n", double(pan.x), double(pan.y),
				double(CurrentView()->Graphics()->GetZoom()));
			std::fflush(stdout);
		}
		if (!dragged)
			return;
		std::printf("views");
		for (int slot = 0; slot < DOC_VIEW_SLOTS; slot++) {
			if (VanuView* view = ViewAt(slot)) {
				QE_Rect f = view->Frame();
				std::printf(" %d %d %d %d", f.left, f.top, f.right, f.bottom);
			}
		}
		std::printf("\n");
		std::fflush(stdout);
	}
};

class DocWindow : public QE_Wnd {
public:
	explicit DocWindow(VanuDoc* doc)
		:
		QE_Wnd("E2E Doc View", QE_Rect(100, 100, 100 + kWidth - 1, 100 + kHeight - 1), false,
			WND_APPLICATION, nullptr),
		fDoc(doc)
	{
	}

	void CreateContents() override
	{
		PrintingDocView* view = new PrintingDocView(Bounds());
		AddLayer(view);
		view->SetDocument(fDoc);
		QE_Rect grid = view->LayoutGrid()->FrameInLayer();
		std::printf("grid %d %d %d %d\n", grid.left, grid.top, grid.Width(), grid.Height());
		QE_Rect area = view->ViewArea();
		std::printf("area %d %d %d %d\n", area.left, area.top, area.right, area.bottom);
		std::fflush(stdout);
	}

	void Destroyed() override
	{
		QE_Wnd::Destroyed();
		if (Application() != nullptr)
			Application()->Quit();
	}

private:
	VanuDoc* fDoc;	// not owned
};

}	// namespace

int
main(int argc, char** argv)
{
	if (argc < 2) {
		std::printf("usage: e2e_docview DOCUMENT\n");
		return 2;
	}
	QE_FileStream stream;
	if (stream.Open(argv[1], true) != QE_OK) {
		std::printf("cannot open %s\n", argv[1]);
		return 1;
	}
	VanuDoc doc(&stream);
	if (doc.LoadFailed()) {
		std::printf("cannot read %s\n", argv[1]);
		return 1;
	}
	stream.Close();
	if (doc.CountLayers() > 0)
		doc.SetCurrentLayer(doc.Layer(0));
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return 1;
	}
	InstallDocumentSeams();
	CreateToolkitFonts();
	QE_App app("E2E Doc View", "1.0", false);
	DocWindow* window = new DocWindow(&doc);	// deleted with its system window
	window->Show();
	std::printf("ready\n");
	std::fflush(stdout);
	app.RunEventLoop(nullptr);
	return 0;
}

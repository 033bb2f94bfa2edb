// tests/e2e/e2e_editview.cpp: one editing view of the document named on the
// command line in a real window, for test_editview.py to pan and zoom. Prints
//   "view X Y W H"             where the view lies in the window
//   "ready"                    once the window is shown
//   "nav PX PY Z"              after every right-button release and wheel
//                              turn: the view's pan and zoom
#include <cstdio>

#include "app/vanu_view.h"
#include "core/qe_filestream.h"
#include "core/qe_message.h"
#include "core/qe_status.h"
#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_startup.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_events.h"
#include "render/documentseams.h"

namespace {

const int kWidth = 480;
const int kHeight = 360;

class PrintingView : public VanuView {
public:
	PrintingView(VanuDoc* doc)
		: VanuView(QE_Rect(0, 0, kWidth - 1, kHeight - 1), doc, FOLLOW_LEFT | FOLLOW_TOP, false)
	{
	}

	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override
	{
		VanuView::MouseUp(x, y, button, modifiers, message);
		if (button == MOUSE_RIGHT)
			Say();
	}

	void MouseWheel(float distance, int x, int y, int modifiers,
		const QE_Message& message) override
	{
		VanuView::MouseWheel(distance, x, y, modifiers, message);
		Say();
	}

private:
	void Say()
	{
		QE_Vector2 pan = Graphics()->GetPan();
		std::printf("nav %.3f %.3f %.3f\n", double(pan.x), double(pan.y),
			double(Graphics()->GetZoom()));
		std::fflush(stdout);
	}
};

class EditWindow : public QE_Wnd {
public:
	explicit EditWindow(VanuDoc* doc)
		:
		QE_Wnd("E2E Edit View", QE_Rect(100, 100, 100 + kWidth - 1, 100 + kHeight - 1), false,
			WND_APPLICATION, nullptr),
		fDoc(doc)
	{
	}

	void CreateContents() override
	{
		QE_Layer* layer = new QE_Layer(FOLLOW_LEFT | FOLLOW_TOP);
		layer->ResizeTo(kWidth, kHeight);
		QE_View* root = new QE_View(FOLLOW_LEFT | FOLLOW_TOP);
		root->ResizeTo(kWidth, kHeight);
		layer->AddView(root);
		PrintingView* view = new PrintingView(fDoc);
		root->AddChild(view);
		AddLayer(layer);
		QE_Point at = view->ConvertToWindow(QE_Point(0, 0));
		std::printf("view %d %d %d %d\n", at.x, at.y, kWidth, kHeight);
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
		std::printf("usage: e2e_editview DOCUMENT\n");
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
	QE_App app("E2E Edit View", "1.0", false);
	EditWindow* window = new EditWindow(&doc);	// deleted with its system window
	window->Show();
	std::printf("ready\n");
	std::fflush(stdout);
	app.RunEventLoop(nullptr);
	return 0;
}

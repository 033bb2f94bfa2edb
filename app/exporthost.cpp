/*
 * Plugs the application's windows and dialogs into two hooks, the render host and the movie
 * dialogs. Installing swaps in static objects and keeps what was there; removing puts that back,
 * so the two calls work as a pair.
 */
#include "app/exporthost.h"

#include "app/aboutlayer.h"
#include "app/batchwnd.h"
#include "app/exportanimationdialog.h"
#include "app/exportwnd.h"
#include "app/moviecompressiondialog.h"
#include "app/renderwnd.h"
#include "app/vanu_render_seams.h"
#include "core/qe_seams.h"

namespace {

class ExportHost : public VanuRenderHost {
public:
	QE_Wnd* CreateRenderWnd(VanuDoc* doc, bool renderMode, QE_Wnd* owner) override
	{
		return new RenderWnd(doc, renderMode, owner);
	}
	int RunExportAnimationDialog(VanuDoc* doc, RenderSettings* settings, QE_Wnd* owner) override
	{
		ExportAnimationDialog* dialog = new ExportAnimationDialog(doc, settings, owner);
		return dialog->DoModal();
	}
	QE_Wnd* CreateExportWnd(const QE_Rect& frame, VanuDoc* doc, RenderSettings* settings,
		QE_Wnd* owner) override
	{
		// The window takes ownership of settings and renders its own copy of doc.
		return new ExportWnd(frame, doc, settings, owner);
	}
	QE_Wnd* CreateBatchWnd(const QE_Rect& frame, QE_Wnd* owner) override
	{
		return new BatchWnd(frame, owner);
	}
	void ForgetExportDocument() override { ForgetExportSettings(); }
	// Without the :: the name would find this member, which would call itself without end.
	void ShowAboutBox(QE_Wnd* owner) override { ::ShowAboutBox(owner); }
};

ExportHost sHost;
MovieCompressionDialogs sDialogs;
VanuRenderHost* sPrevious = nullptr;	// not owned
QE_MovieDialogs* sPreviousDialogs = nullptr;	// not owned
bool sInstalled = false;

}	// namespace

void
InstallExportHost()
{
	// A second install would save sHost as its own predecessor, and removal could no longer bring
	// back the earlier host.
	if (sInstalled)
		return;
	sPrevious = SetRenderHost(&sHost);
	sPreviousDialogs = SetMovieDialogs(&sDialogs);
	sInstalled = true;
}

void
RemoveExportHost()
{
	// Without an install the saved pointers are null and would replace the current hosts.
	if (!sInstalled)
		return;
	SetRenderHost(sPrevious);
	SetMovieDialogs(sPreviousDialogs);
	sPrevious = nullptr;
	sPreviousDialogs = nullptr;
	sInstalled = false;
}

// app/vanu_render_seams.h: how the main window reaches the windows that
// render a document: the render and preview windows, Export Animation with
// its export windows, Batch Export, and the About box. They are installed as
// one host; without it none of them is created and the commands that would
// open them do nothing beyond their own bookkeeping. Tests install fakes.
#pragma once

class QE_Rect;
class QE_Wnd;
class VanuDoc;
struct RenderSettings;

class VanuRenderHost {
public:
	virtual ~VanuRenderHost() = default;

	// A render window (renderMode) or preview window over the document,
	// owned by owner; the caller runs it modally. Null when none is made.
	virtual QE_Wnd* CreateRenderWnd(VanuDoc* doc, bool renderMode, QE_Wnd* owner) = 0;
	// The Export Animation dialog filling settings (not owned); MSG_OK when
	// the user confirmed.
	virtual int RunExportAnimationDialog(VanuDoc* doc, RenderSettings* settings,
		QE_Wnd* owner) = 0;
	// The window that runs the export; it takes ownership of settings, also
	// when it answers null.
	virtual QE_Wnd* CreateExportWnd(const QE_Rect& frame, VanuDoc* doc,
		RenderSettings* settings, QE_Wnd* owner) = 0;
	virtual QE_Wnd* CreateBatchWnd(const QE_Rect& frame, QE_Wnd* owner) = 0;
	// The Export Animation dialog forgets the document it kept its last
	// settings for, so the next export starts from fresh ones.
	virtual void ForgetExportDocument() = 0;
	virtual void ShowAboutBox(QE_Wnd* owner) = 0;
};

// Installs the host (not owned; kept alive while installed) and returns the
// previous one. Null removes it.
VanuRenderHost* SetRenderHost(VanuRenderHost* host);
VanuRenderHost* RenderHost();

#include "app/vanu_wnd.h"

#include <memory>

#include "app/layerscript_trust.h"
#include "app/vanu_app_seams.h"
#include "app/vanu_messages.h"
#include "app/vanu_preferences.h"
#include "app/vanu_render_seams.h"
#include "app/vanu_view.h"
#include "app/vanuapp.h"
#include "core/qe_filestream.h"
#include "core/qe_message.h"
#include "core/qe_status.h"
#include "core/writeproblem.h"
#include "gui/qe_alert.h"
#include "gui/qe_app.h"
#include "gui/qe_gui_seams.h"
#include "gui/qe_screen.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_popupdialog.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_file.h"

static const char* const kTitleSuffix = " - Vanu";
static const char* const kCreatorPrefix = "Created in Vanu version ";
static const char* const kProgramVersion = "5.4";

// Where the main window stands by default, against the work area's edges.
static const int kDefaultInsetLeft = 114;
static const int kDefaultInsetTop = 3;
static const int kDefaultInsetRight = 256;
static const int kDefaultInsetBottom = 300;

static const int kMinimumWidthWithoutView = 300;
static const int kMinimumHeight = 200;
static const int kMaximumSize = 8192;

// Created at start-up, in this order; the Actions window waits for the
// Window menu.
static const VanuPanel kStartupPanels[] = {PANEL_TOOLS, PANEL_TIMELINE, PANEL_STYLE,
	PANEL_LAYERS};

static void
Warn(QE_Wnd* owner, const QE_String& line1, const QE_String& line2, const char* line3)
{
	ShowAlert(owner, ALERT_WARNING, line1.CStr(), line2.CStr(), line3, "OK", nullptr,
		nullptr);
}

void
VanuWnd::WarnCouldNotOpen()
{
	Warn(this, AppString(1507, "Could not open file."),
		AppString(1508, "Does another application have it locked?"), nullptr);
}

void
VanuWnd::WarnCouldNotRead(const QE_String& details)
{
	Warn(this, AppString(1507, "Could not open file."), AppString(1509, "Error details:"),
		details.CStr());
}

// A frame range beyond the frame limit is held there on reading; the user
// learns which, and that saving keeps the held range.
void
VanuWnd::WarnHeldFrameRange()
{
	int fileStart = 0;
	int fileEnd = 0;
	if (fDocument == nullptr || !fDocument->HeldFrameRange(fileStart, fileEnd))
		return;
	QE_String range("This document's frame range, ");
	range.AppendInt(fileStart).Append(" to ").AppendInt(fileEnd)
		.Append(", goes beyond the frames a document can have.");
	QE_String held("It is held at ");
	held.AppendInt(fDocument->StartFrame()).Append(" to ").AppendInt(fDocument->RawEndFrame())
		.Append(".");
	Warn(this, range, held, "Saving keeps the held range.");
}

// The new-shape template may link styles of the document that is going.
static void
DropTemplateStyleLinks()
{
	if (gDefaultShape != nullptr)
		gDefaultShape->RemoveStyles();
}

QE_String
SaveAsPath(const char* chosen)
{
	QE_String path(chosen);
	int dot = path.FindLast('.');
	QE_String extension = dot >= 0 ? path.Substring(dot + 1, path.Length()) : QE_String();
	extension.ToLower();
	if (extension != "vanu")
		path.Append(".vanu");
	return path;
}

VanuWnd::VanuWnd(const QE_String& path)
	:
	QE_Wnd("Vanu", QE_Rect(32, 32, 287, 159), true, WND_APPLICATION, nullptr),
	fPath(path.CStr())
{
	if (VanuScriptHost* host = ScriptHost())
		host->SetScriptWindow(this);
	SetDefaultPlacement();
	SetLocationKey("VanuWnd");
	SetShapeKey("VanuWnd");
	Show();
}

// The document view goes with the layers; the document is closed by
// CloseDocument, or here when the window goes without it.
VanuWnd::~VanuWnd()
{
	if (fDocView != nullptr) {
		fDocView->SetToolWindows(nullptr);
		fDocView->ClearDocument();
	}
	delete fDocument;
	fDocument = nullptr;
}

void
VanuWnd::SetDefaultPlacement()
{
	QE_Rect area = ScreenWorkArea();
	area.left += kDefaultInsetLeft;
	area.top += kDefaultInsetTop;
	area.right -= kDefaultInsetRight;
	area.bottom -= kDefaultInsetBottom;
	ResizeTo(area.Width(), area.Height());
	MoveTo(area.left, area.top);
}

void
VanuWnd::CreateContents()
{
	if (VanuScriptHost* host = ScriptHost())
		host->ReloadScripts(GetScriptManager());
	fDocView = new VanuDocView(Bounds());
	fDocView->SetToolWindows(this);
	AddLayer(fDocView);
	if (VanuPanelHost* host = PanelHost()) {
		for (VanuPanel kind : kStartupPanels)
			fPanels[kind] = host->CreatePanel(kind, this, nullptr);
	}
	// A script that failed to load has said so in the console, which the
	// panels just shown would otherwise cover.
	RaiseLuaConsole();
	// A document named at start-up that does not open has said why; the
	// window then starts as without one.
	if (!fPath.IsEmpty())
		OpenDocument(fPath.CStr());
	if (fDocument == nullptr)
		NewDocument();
}

void
VanuWnd::NewDocument()
{
	CloseDocument();
	if (fDocument != nullptr)
		return;

	const VanuShellPrefs& prefs = ShellPreferences();
	std::unique_ptr<VanuDoc> doc(new VanuDoc());
	doc->SetShape(prefs.fProjWidth, prefs.fProjHeight);
	doc->SetFps(prefs.fProjFPS);
	doc->SetStartFrame(prefs.fProjStart);
	doc->SetEndFrame(prefs.fProjEnd);
	doc->SetBackColor(prefs.fProjBackCol);
	doc->SetDepthOfField(prefs.fProjDofEnabled, prefs.fProjDofDistance, prefs.fProjDofRange,
		prefs.fProjDofBlur);
	doc->SetAllow3D(prefs.fProjEnable3D);
	doc->SetDepthSort(prefs.fProjDepthSort);
	doc->SetDistanceSort(prefs.fProjDistanceSort);
	doc->SetNoiseGrain(prefs.fProjNoise);

	// Pixel amounts, kept as fractions of the document height.
	float h = float(doc->Height());
	MeshLayer* layer = new MeshLayer();
	layer->SetName("Layer 1");
	layer->fNoiseAmp = 8.0f / h;
	layer->fNoiseScale = 32.0f / h;
	layer->SetScaleCompensation(prefs.fScaleCompensation);
	layer->fShadowOffset.SetValue(0, 8.0f / h);
	layer->fShadowBlur.SetValue(0, 4.0f / h);
	layer->fShadingOffset.SetValue(0, 8.0f / h);
	layer->fShadingBlur.SetValue(0, 16.0f / h);
	if (!doc->AddLayer(layer))
		delete layer;
	else
		doc->SetCurrentLayer(layer);

	fDocument = doc.release();
	TitleAfterDocument();
	ShowDocument();
}

void
VanuWnd::OpenDocument(const char* path)
{
	// Asked already or not, the document stays while a dialog may edit it.
	if (IsHeldByModalLoop())
		return;
	QE_FileStream stream;
	if (path == nullptr || !HostIsRegularFile(path) || stream.Open(path, true) != QE_OK) {
		WarnCouldNotOpen();
		return;
	}
	std::unique_ptr<VanuDoc> doc(new VanuDoc(&stream));
	stream.Close();
	if (doc->LoadFailed()) {
		WarnCouldNotRead(stream.ErrorMessage());
		return;
	}
	if (!fCloseConfirmed && !ConfirmClose())
		return;
	DiscardDocument();
	fDocument = doc.release();
	fDocument->SetPath(path);
	TitleAfterDocument();
	ShowDocument();
	WarnHeldFrameRange();
	// The document is shown without its layer scripts; they run only when the
	// user says so, and the views then show what they made.
	bool held = !HeldLayerScriptList(fDocument).IsEmpty();
	if (ConfirmLayerScripts(fDocument, this) && held && fDocView != nullptr)
		fDocView->RefreshAll();
}

// A dialog may be editing the document while a modal loop holds the window;
// a command that reaches it as a message (a scripted dialog's button) waits
// as its keys do.
bool
VanuWnd::ConfirmClose()
{
	if (IsHeldByModalLoop())
		return false;
	if (fDocument == nullptr || !fDocument->IsDirty())
		return true;
	QE_String question = AppString(1510, "Save changes to this document?");
	QE_String yes = AppString(102, "Yes");
	QE_String no = AppString(103, "No");
	QE_String cancel = AppString(101, "Cancel");
	int answer = ShowAlert(this, ALERT_QUESTION, question.CStr(), nullptr, nullptr,
		yes.CStr(), no.CStr(), cancel.CStr());
	if (answer == 0) {
		SaveDocument();
		return fDocument == nullptr || !fDocument->IsDirty();
	}
	return answer == 1;
}

void
VanuWnd::CloseDocument()
{
	if (ConfirmClose())
		DiscardDocument();
}

void
VanuWnd::DiscardDocument()
{
	SetTitle("Vanu");
	GiveDocumentToPanels(nullptr);
	if (fDocView != nullptr) {
		fDocView->SetTool(nullptr);
		fDocView->ClearDocument();
	}
	delete fDocument;
	fDocument = nullptr;
	if (VanuRenderHost* host = RenderHost())
		host->ForgetExportDocument();
	DropTemplateStyleLinks();
}

void
VanuWnd::SaveDocument()
{
	if (fDocument == nullptr)
		return;
	if (fDocument->Path()[0] == '\0') {
		Dispatch(MSG_SAVE_AS);
		if (fDocument != nullptr)
			TitleAfterDocument();
		return;
	}
	WriteDocument();
}

bool
VanuWnd::WriteDocument()
{
	QE_String creator(kCreatorPrefix);
	creator.Append(kProgramVersion);
	host_path_problem problem = HOST_PATH_OK;
	int status = fDocument->Save(creator.CStr(), &problem);
	if (status != QE_OK) {
		// The file, and why it was not written as the command line says it.
		host_path_problem why = WriteProblemOf(status, problem);
		QE_String cause = why == HOST_PATH_NO_SPACE
			? AppString(1513, "The disk is full. Make room on it, or save the document on "
				"another disk.")
			: QE_String(WriteProblemText(why));
		Warn(this, AppString(1511, "The document wasn't saved properly."),
			QE_String(fDocument->Path()), cause.CStr());
		return false;
	}
	TitleAfterDocument();
	return true;
}

void
VanuWnd::TitleAfterDocument()
{
	QE_String title(fDocument->Name());
	title.Append(kTitleSuffix);
	SetTitle(title.CStr());
}

// The tool windows, then the document view, which also gets the tool.
void
VanuWnd::ShowDocument()
{
	GiveDocumentToPanels(fDocument);
	if (fDocView != nullptr) {
		fDocView->SetDocument(fDocument);
		fDocView->SetTool(fCurrentTool);
	}
}

void
VanuWnd::GiveDocumentToPanels(VanuDoc* doc)
{
	VanuPanelHost* host = PanelHost();
	if (host == nullptr)
		return;
	for (int kind = 0; kind < PANEL_COUNT; kind++) {
		if (fPanels[kind] != nullptr)
			host->SetPanelDocument(VanuPanel(kind), fPanels[kind], doc);
	}
}

// Each window removed from its list or member before it goes, so that its
// ForgetWindow finds nothing left to clear.
static void
DestroyAll(QE_PtrArray& windows)
{
	while (windows.Count() > 0) {
		QE_Wnd* window = static_cast<QE_Wnd*>(windows.RemoveAt(windows.Count() - 1));
		window->Destroy();
	}
}

// The export and batch windows are asked before the document is closed, so
// one that refuses leaves the document open; they go only once the document
// is closed too.
bool
VanuWnd::QuitRequested()
{
	if (!QE_Wnd::QuitRequested())
		return false;
	for (int i = fExportWindows.Count() - 1; i >= 0; i--) {
		if (!static_cast<QE_Wnd*>(fExportWindows.GetItem(i))->QuitRequested())
			return false;
	}
	if (fBatchWnd != nullptr && !fBatchWnd->QuitRequested())
		return false;
	CloseDocument();
	if (fDocument != nullptr)
		return false;
	DestroyAll(fExportWindows);
	if (fBatchWnd != nullptr) {
		QE_Wnd* batch = fBatchWnd;
		fBatchWnd = nullptr;
		batch->Destroy();
	}
	return true;
}

void
VanuWnd::Destroyed()
{
	for (int kind = 0; kind < PANEL_COUNT; kind++) {
		QE_Wnd* panel = fPanels[kind];
		fPanels[kind] = nullptr;
		if (panel != nullptr)
			panel->Destroy();
	}
	DestroyAll(fRenderWindows);
	DestroyAll(fExportWindows);
	Hide();
	if (VanuScriptHost* host = ScriptHost())
		host->SetScriptWindow(nullptr);
	if (VanuApp* app = GetApp()) {
		app->ForgetMainWindow(this);
		app->Quit();
	}
}

void
VanuWnd::GetSizeLimits(QE_Point* minimum, QE_Point* maximum)
{
	if (minimum != nullptr) {
		int width = kMinimumWidthWithoutView;
		QE_View* end = fDocView != nullptr ? fDocView->TransportButton(5) : nullptr;
		QE_View* quality = fDocView != nullptr ? fDocView->QualityButton() : nullptr;
		QE_View* layer = fDocView != nullptr ? fDocView->LayerButton() : nullptr;
		if (end != nullptr && quality != nullptr && layer != nullptr) {
			width = end->Frame().right + quality->Frame().right - layer->Frame().left
				+ 8;
		}
		minimum->Set(width, kMinimumHeight);
	}
	if (maximum != nullptr)
		maximum->Set(kMaximumSize, kMaximumSize);
}

void
VanuWnd::ForgetWindow(QE_Wnd* window)
{
	if (window == nullptr)
		return;
	if (fBatchWnd == window)
		fBatchWnd = nullptr;
	for (QE_Wnd*& panel : fPanels) {
		if (panel == window)
			panel = nullptr;
	}
	if (fRenderWindows.Contains(window)) {
		fRenderWindows.Remove(window);
		if (fRenderWindows.Count() > 0)
			static_cast<QE_Wnd*>(fRenderWindows.GetItem(fRenderWindows.Count() - 1))->Activate();
		else
			Activate();
	}
	if (fExportWindows.Contains(window))
		fExportWindows.Remove(window);
}

// The main window's message table, its file dialogs and the commands that
// import, render and arrange windows.
#include <memory>

#include "app/aboutlayer.h"
#include "app/layerscript_trust.h"
#include "app/outputfailure.h"
#include "app/progresslayer.h"
#include "app/vanu_app_seams.h"
#include "app/vanu_messages.h"
#include "app/vanu_render_seams.h"
#include "app/vanu_view.h"
#include "app/vanu_wnd.h"
#include "core/qe_filestream.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_status.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "gui/qe_alert.h"
#include "gui/qe_app.h"
#include "gui/qe_screen.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_file.h"

// The commands that need a file, and the dialog that asks for one when the
// message comes without "path". The image pattern is the codecs' own.
struct FileCommand {
	int what;
	int titleId;			// 0: the title is not from the string table
	const char* title;
	int sentBack;
	const char* filterName;	// null: all files
	const char* pattern;	// null: all files; kImagePattern: the codecs' pattern
	bool save;
};

static const char* const kImagePattern = "<images>";

static const FileCommand kFileCommands[] = {
	{MSG_OPEN, 1500, "Open", MSG_OPEN, "Vanu Files", "*.vanu", false},
	{MSG_SAVE_AS, 1501, "Save As", MSG_SAVE_AS, nullptr, nullptr, true},
	{MSG_IMPORT_DOCUMENT, 1502, "Import", MSG_IMPORT_DOCUMENT, "Vanu Files", "*.vanu", false},
	{MSG_IMPORT_IMAGE, 1503, "Select Image", MSG_IMPORT_IMAGE, "Image Files", kImagePattern,
		false},
	{MSG_IMPORT_MOVIE, 1504, "Select Movie", MSG_IMPORT_MOVIE, "Movie Files", "*.mov;*.avi",
		false},
	{MSG_IMPORT_ILLUSTRATOR, 1502, "Import", MSG_IMPORT_ILLUSTRATOR, "Illustrator Files",
		"*.ai", false},
	// The chosen EPS file comes back as an Illustrator import: both read alike.
	{MSG_IMPORT_EPS, 1502, "Import", MSG_IMPORT_ILLUSTRATOR, "EPS Files", "*.eps", false},
	{MSG_TRACING_IMAGE, 1506, "Select Tracing Image", MSG_TRACING_IMAGE, "Image Files",
		kImagePattern, false},
	{MSG_IMPORT_OBJ, 1502, "Import", MSG_IMPORT_OBJ, "OBJ Files", "*.obj", false},
	{MSG_SCRIPTING_REFERENCE, 0, "Select Structure File", MSG_SCRIPTING_REFERENCE, nullptr,
		nullptr, false},
};

static const FileCommand*
FindFileCommand(int what)
{
	for (const FileCommand& command : kFileCommands) {
		if (command.what == what)
			return &command;
	}
	return nullptr;
}

static bool
InRange(int what, int first, int last)
{
	return what >= first && what <= last;
}

static VanuPanel
PanelOfToggle(int what)
{
	switch (what) {
		case MSG_TOGGLE_TOOLS: return PANEL_TOOLS;
		case MSG_TOGGLE_LAYERS: return PANEL_LAYERS;
		case MSG_TOGGLE_TIMELINE: return PANEL_TIMELINE;
		case MSG_TOGGLE_STYLE: return PANEL_STYLE;
		default: return PANEL_ACTIONS;
	}
}

// The file dialog of the command; the chosen path comes back as a message
// to this window before the call returns.
void
VanuWnd::AskFile(int what)
{
	const FileCommand* command = FindFileCommand(what);
	QE_App* app = Application();
	if (command == nullptr || app == nullptr)
		return;
	QE_String title = command->titleId != 0 ? AppString(command->titleId, command->title)
		: QE_String(command->title);
	// The dialogs start in the document's folder; without one, where the last
	// file was chosen.
	QE_Path folder = fDocument != nullptr ? QE_Path(fDocument->Path()).Folder() : QE_Path();
	const char* initialFolder = folder.IsEmpty() ? nullptr : folder.CStr();
	if (command->save) {
		app->SaveFileDialog(this, title.CStr(), this, command->sentBack, fDocument->Name(),
			initialFolder);
		return;
	}
	const char* pattern = command->pattern == kImagePattern ? gImageFilter.CStr()
		: command->pattern;
	app->OpenFileDialog(this, title.CStr(), this, command->sentBack, command->filterName,
		pattern, initialFolder);
}

void
VanuWnd::MessageReceived(const QE_Message& message)
{
	int what = message.fWhat;
	// A dialog that holds this window may be editing the document: whatever
	// route a command takes here (a scripted dialog's button, a panel, a tool),
	// only the refreshes and redraws that show the dialog's changes get through.
	// The rest are dropped, not kept for later.
	if (IsHeldByModalLoop() && !InRange(what, MSG_REFRESH_DOCVIEW, MSG_FOCUS_VIEW))
		return;
	if (InRange(what, MSG_FIRST_CHANNEL_KEY, MSG_LAST_CHANNEL_KEY)) {
		VanuPanelHost* host = PanelHost();
		if (host != nullptr && fPanels[PANEL_TIMELINE] != nullptr)
			host->NewKeyframe(fPanels[PANEL_TIMELINE], what);
		return;
	}
	if (InRange(what, MSG_FIRST_TOOL, MSG_LAST_TOOL)) {
		ChooseTool(message);
		return;
	}
	if (InRange(what, MSG_FIRST_TOOL_WIDGET, MSG_LAST_TOOL_WIDGET)) {
		if (fDocView != nullptr)
			fDocView->HandleMessage(message);
		return;
	}
	if (ViewMessage(message) || DocumentCommand(message) || WindowCommand(message))
		return;
	QE_Wnd::MessageReceived(message);
}

// The messages for the document view and the tool windows.
bool
VanuWnd::ViewMessage(const QE_Message& message)
{
	if (fDocView == nullptr) {
		return message.fWhat == MSG_REFRESH_DOCVIEW || message.fWhat == MSG_DOCUMENT_CHANGED
			|| message.fWhat == MSG_REDRAW_ALL || message.fWhat == MSG_FRAME_CHANGED
			|| message.fWhat == MSG_STOP_PLAYBACK || message.fWhat == MSG_SOUNDTRACK
			|| message.fWhat == MSG_LAYER_CHANGED || message.fWhat == MSG_FOCUS_VIEW;
	}
	switch (message.fWhat) {
		case MSG_REFRESH_DOCVIEW:
			fDocView->Dispatch(MSG_REFRESH_DOCVIEW);
			return true;
		case MSG_DOCUMENT_CHANGED:
			fDocView->DrawAllViews();
			return true;
		case MSG_REDRAW_ALL:
			fDocView->Draw();
			fDocView->DrawAllViews();
			return true;
		case MSG_FRAME_CHANGED:	// the document view also informs the panels
		case MSG_STOP_PLAYBACK:
		case MSG_SOUNDTRACK:
			fDocView->HandleMessage(message);
			return true;
		case MSG_LAYER_CHANGED:
			fDocView->RefreshAll();
			return true;
		case MSG_REFRESH_PANELS:
			for (QE_Wnd* panel : fPanels) {
				if (panel != nullptr)
					panel->Dispatch(MSG_REFRESH_PANELS);
			}
			fDocView->Dispatch(MSG_REFRESH_DOCVIEW);
			return true;
		case MSG_FOCUS_VIEW:
			if (VanuView* view = fDocView->CurrentView())
				view->SetFocus(true);
			return true;
		default:
			return false;
	}
}

// The File menu's commands.
bool
VanuWnd::DocumentCommand(const QE_Message& message)
{
	const char* path = nullptr;
	bool hasPath = message.GetString("path", path);
	int what = message.fWhat;
	switch (what) {
		case MSG_NEW:
			NewDocument();
			return true;
		case MSG_OPEN:
			if (hasPath) {
				OpenDocument(path);
			} else if (ConfirmClose()) {
				// Asked once: the document goes only when the chosen file reads.
				fCloseConfirmed = true;
				AskFile(MSG_OPEN);
				fCloseConfirmed = false;
			}
			return true;
		case MSG_CLOSE:
			CloseDocument();
			return true;
		case MSG_SAVE:
			SaveDocument();
			return true;
		case MSG_PREVIEW:
		case MSG_RENDER:
			RenderOrPreview(what == MSG_RENDER);
			return true;
		case MSG_EXPORT_ANIMATION:
			ExportAnimation();
			return true;
		case MSG_BATCH_EXPORT:
			BatchExport();
			return true;
		case MSG_IMPORT_SOUNDTRACK:
			if (fDocView != nullptr)
				fDocView->Dispatch(MSG_SOUNDTRACK);
			return true;
		case MSG_SCRIPTING_REFERENCE:
			if (!hasPath)
				AskFile(what);
			else if (VanuScriptHost* host = ScriptHost()) {
				QE_String page;
				host_path_problem problem = HOST_PATH_OK;
				int status = host->GenerateScriptingReference(path, &page, &problem);
				if (status != QE_OK)
					AlertOutputFailure(this, page.CStr(), status, problem);
			}
			return true;
		default:
			break;
	}
	if (FindFileCommand(what) == nullptr && what != MSG_PROJECT_SETTINGS)
		return false;
	if (fDocument == nullptr)
		return true;	// each of the rest works on the open document
	if (what != MSG_PROJECT_SETTINGS && !hasPath) {
		AskFile(what);
		return true;
	}
	switch (what) {
		case MSG_SAVE_AS: SaveAs(path); break;
		case MSG_PROJECT_SETTINGS: ProjectSettings(); break;
		case MSG_IMPORT_DOCUMENT: ImportDocument(path); break;
		case MSG_IMPORT_IMAGE: ImportToLayerWindow(path, "image"); break;
		case MSG_IMPORT_MOVIE: ImportToLayerWindow(path, "video"); break;
		case MSG_IMPORT_ILLUSTRATOR:
		case MSG_IMPORT_EPS: ImportVectorFile(path); break;
		case MSG_TRACING_IMAGE: ImportTracingImage(path); break;
		case MSG_IMPORT_OBJ: ImportModel(path); break;
		default: break;
	}
	return true;
}

// The Edit, Window and Help menus' commands of this window.
bool
VanuWnd::WindowCommand(const QE_Message& message)
{
	int what = message.fWhat;
	switch (what) {
		case MSG_PREFERENCES:
			if (VanuPanelHost* host = PanelHost())
				host->RunPreferencesDialog(this);
			Dispatch(MSG_DOCUMENT_CHANGED);
			Dispatch(MSG_REFRESH_PANELS);
			return true;
		case MSG_ARRANGE_WINDOWS:
			SetDefaultPlacement();
			if (VanuPanelHost* host = PanelHost()) {
				for (int kind = 0; kind < PANEL_COUNT; kind++) {
					if (fPanels[kind] != nullptr)
						host->PlacePanelAtDefault(VanuPanel(kind), fPanels[kind]);
				}
			}
			return true;
		case MSG_TOGGLE_TOOLS:
		case MSG_TOGGLE_LAYERS:
		case MSG_TOGGLE_TIMELINE:
		case MSG_TOGGLE_STYLE:
		case MSG_TOGGLE_ACTIONS:
			TogglePanel(PanelOfToggle(what));
			return true;
		case MSG_HELP:
			OpenHelp();
			return true;
		case MSG_INSTALLED_SCRIPTS:
			if (VanuPanelHost* host = PanelHost())
				host->RunInstalledScriptsDialog(this);
			return true;
		case MSG_ABOUT:
			if (VanuRenderHost* host = RenderHost())
				host->ShowAboutBox(this);
			else
				ShowAboutBox(this);
			return true;
		case MSG_QUIT:
			if (QuitRequested()) {
				if (QE_App* app = Application())
					app->Quit();
			}
			return true;
		default:
			return false;
	}
}

void
VanuWnd::ChooseTool(const QE_Message& message)
{
	VanuToolHost* host = ToolHost();
	if (host == nullptr || fDocView == nullptr)
		return;
	ToolScript* tool = host->ToolAt(message.fWhat - MSG_FIRST_TOOL);
	if (tool == nullptr)
		return;
	if (host->IsButtonTool(tool)) {
		fDocView->HandleMessage(message);	// which runs it
		return;
	}
	fCurrentTool = tool;
	fDocView->SetTool(tool);
}

void
VanuWnd::TimelineKeyDown(int key, int modifiers)
{
	if (QE_Wnd* timeline = fPanels[PANEL_TIMELINE])
		timeline->KeyDown(key, modifiers);
}

// The window goes when it is open; otherwise it comes back for the current
// document, at the placement it saved when it went.
void
VanuWnd::TogglePanel(VanuPanel kind)
{
	if (fPanels[kind] != nullptr) {
		QE_Wnd* panel = fPanels[kind];
		fPanels[kind] = nullptr;
		panel->Destroy();
		return;
	}
	VanuPanelHost* host = PanelHost();
	if (host == nullptr)
		return;
	fPanels[kind] = host->CreatePanel(kind, this, fDocument);
	if (kind == PANEL_TOOLS && fPanels[kind] != nullptr)
		host->UpdateToolStates(fPanels[kind]);
}

void
VanuWnd::OpenHelp()
{
	QE_Path help = QE_App::AppFolder();
	help.AddComponent("help.html");
	QE_App::ShellOpen(help.CStr());
}

// A save that fails clears the path again, so the next Save asks for a name;
// that holds for a document without changes too, which a failed save leaves
// as clean as it was.
void
VanuWnd::SaveAs(const char* path)
{
	// Paths inside the file are written relative to its folder, so the new path
	// is set first; a save that fails gives the document back its own file.
	QE_String chosen = SaveAsPath(path);
	QE_String oldPath(fDocument->Path());
	QE_String oldName(fDocument->Name());
	fDocument->SetPath(chosen.CStr());
	if (!WriteDocument()) {
		fDocument->SetPath(oldPath.CStr());
		fDocument->SetName(oldName.CStr());
	}
}

void
VanuWnd::ProjectSettings()
{
	VanuPanelHost* host = PanelHost();
	if (host != nullptr && host->RunProjectSettingsDialog(fDocument, this) == MSG_OK
		&& fPanels[PANEL_TIMELINE] != nullptr)
		host->SetPanelDocument(PANEL_TIMELINE, fPanels[PANEL_TIMELINE], fDocument);
	Dispatch(MSG_DOCUMENT_CHANGED);
	Dispatch(MSG_REFRESH_PANELS);
	Dispatch(MSG_REFRESH_DOCVIEW);
}

void
VanuWnd::RenderOrPreview(bool renderMode)
{
	if (fDocView != nullptr)
		fDocView->Dispatch(MSG_STOP_PLAYBACK);
	VanuRenderHost* host = RenderHost();
	if (fDocument == nullptr || host == nullptr)
		return;
	ConfirmChangedLayerScripts(fDocument, this);	// its copy loads them anew
	QE_Wnd* window = host->CreateRenderWnd(fDocument, renderMode, this);
	if (window == nullptr)
		return;
	fRenderWindows.Add(window);
	window->RunModal();
}

// The work area's width and height; the windows of the export commands are
// centred on them.
static void
WorkAreaSize(int& width, int& height)
{
	QE_Rect area = ScreenWorkArea();
	width = area.Width();
	height = area.Height();
}

void
VanuWnd::ExportAnimation()
{
	if (fDocView != nullptr)
		fDocView->Dispatch(MSG_STOP_PLAYBACK);
	VanuRenderHost* host = RenderHost();
	if (fDocument == nullptr || host == nullptr)
		return;
	std::unique_ptr<RenderSettings> settings(new RenderSettings());
	if (host->RunExportAnimationDialog(fDocument, settings.get(), this) != MSG_OK)
		return;
	ConfirmChangedLayerScripts(fDocument, this);	// its copy loads them anew

	int areaWidth = 0;
	int areaHeight = 0;
	WorkAreaSize(areaWidth, areaHeight);
	QE_Rect frame(0, 0, fDocument->Width() + 32, fDocument->Height() + 32);
	if (frame.right > areaWidth - 96)
		frame.right = areaWidth - 96;
	if (frame.bottom > areaHeight - 96)
		frame.bottom = areaHeight - 96;
	frame.Offset(areaWidth / 2 - frame.Width() / 2, areaHeight / 2 - frame.Height() / 2);
	QE_Wnd* window = host->CreateExportWnd(frame, fDocument, settings.release(), this);
	if (window != nullptr)
		fExportWindows.Add(window);
}

void
VanuWnd::BatchExport()
{
	if (fDocView != nullptr)
		fDocView->Dispatch(MSG_STOP_PLAYBACK);
	if (fBatchWnd != nullptr) {
		fBatchWnd->Show();
		return;
	}
	VanuRenderHost* host = RenderHost();
	if (host == nullptr)
		return;
	int areaWidth = 0;
	int areaHeight = 0;
	WorkAreaSize(areaWidth, areaHeight);
	QE_Rect frame(0, 0, 399, 299);
	frame.Offset(areaWidth / 2 - 200, areaHeight / 2 - 150);
	fBatchWnd = host->CreateBatchWnd(frame, this);
}

void
VanuWnd::ImportDocument(const char* path)
{
	QE_FileStream stream;
	if (!HostIsRegularFile(path) || stream.Open(path, true) != QE_OK) {
		WarnCouldNotOpen();
		return;
	}
	std::unique_ptr<VanuDoc> source(new VanuDoc(&stream));
	if (source->LoadFailed()) {
		WarnCouldNotRead(stream.ErrorMessage());
		return;
	}
	if (VanuPanelHost* host = PanelHost())
		host->RunInsertObjectDialog(fDocument, source.get(), this);
	source.reset();
	fDocument->RefreshCurFrame();
	Dispatch(MSG_DOCUMENT_CHANGED);
}

// "No shapes could be read from hand.eps; only Illustrator-style drawings are
// read."
void
VanuWnd::WarnNothingImported(const char* path, const char* what, const char* why)
{
	QE_String leaf = QE_Path(path).LeafName();
	if (leaf.IsEmpty())
		leaf = path;	// a bare file name has no folder to strip
	QE_String line = QE_String("No ") + what + " could be read from " + leaf + "; " + why;
	ShowAlert(this, ALERT_WARNING, line.CStr(), nullptr, nullptr, "OK", nullptr, nullptr);
}

static const char* const kImageKinds = "only JPEG, BMP, GIF, Targa and PNG pictures are read.";

// True when the codecs read the file as a picture.
static bool
IsReadablePicture(const char* path)
{
	QE_PixelBuffer probe;
	return LoadImage(QE_Path(path), &probe, 0) == QE_OK;	// 0: at its own size
}

// A file that is not there, or is a folder, cannot be opened; one that the
// codecs do not read as a picture would show nothing, or a placeholder. The
// user is told which; true for a picture.
bool
VanuWnd::IsPictureOrWarn(const char* path)
{
	if (!HostIsRegularFile(path)) {
		WarnCouldNotOpen();
		return false;
	}
	if (QE_Path(path).MimeFamily() != "image" || !IsReadablePicture(path)) {
		WarnNothingImported(path, "picture", kImageKinds);
		return false;
	}
	return true;
}

// An image or a movie becomes an image layer through the Layers window. A
// file of another kind, or a picture the codecs cannot read, would give a
// layer that shows nothing: the user is told instead.
void
VanuWnd::ImportToLayerWindow(const char* path, const char* family)
{
	VanuPanelHost* host = PanelHost();
	if (host == nullptr || fPanels[PANEL_LAYERS] == nullptr)
		return;
	if (QE_String(family) == "image") {
		if (!IsPictureOrWarn(path))
			return;
	} else if (QE_Path(path).MimeFamily() != family) {
		WarnNothingImported(path, "movie", "only QuickTime and AVI movies are read.");
		return;
	}
	host->NewImageLayerFromPath(fPanels[PANEL_LAYERS], path);
}

// Chosen in the file dialog or dropped on the window; the view keeps the
// tracing image it had unless the file is a picture.
void
VanuWnd::ImportTracingImage(const char* path)
{
	VanuView* view = fDocView != nullptr ? fDocView->CurrentView() : nullptr;
	if (view != nullptr && IsPictureOrWarn(path))
		view->SetTracingImage(path);
}

// The progress box over the window while the drawing is read; the import
// removes it when it reports completion, and an import that ends without
// saying so has it removed here.
void
VanuWnd::ImportVectorFile(const char* path)
{
	if (!HostIsRegularFile(path)) {
		WarnCouldNotOpen();
		return;
	}
	QE_String title = AppString(1505, "Import Vector File");
	ProgressLayer* progress = new ProgressLayer(title.CStr(), this);
	if (fDocView != nullptr)
		fDocView->Blit();
	AddLayer(progress);
	bool imported = fDocument->ImportEPS(path, UpdateProgress);
	if (CurrentProgressLayer() == progress)
		progress->SetProgress(true, 1.0f);
	if (!imported) {
		// The reader takes only the one-letter operators of Illustrator's
		// files, not PostScript drawn with moveto, lineto and the like.
		WarnNothingImported(path, "shapes", "only Illustrator-style drawings are read.");
		return;
	}
	fDocument->RefreshCurFrame();
	Dispatch(MSG_REFRESH_PANELS);
	Dispatch(MSG_LAYER_CHANGED);
}

// The model's layer goes right after the current layer, inside its group
// when it has one.
void
VanuWnd::ImportModel(const char* path)
{
	if (!HostIsRegularFile(path)) {
		WarnCouldNotOpen();
		return;
	}
	std::unique_ptr<Mesh3DLayer> made(new Mesh3DLayer());
	QE_String error;
	made->SetSourceMesh(path, &error);
	if (!error.IsEmpty()) {
		WarnCouldNotRead(error);
		return;
	}
	if (made->Mesh().CountFaces() == 0) {
		WarnNothingImported(path, "faces", "only OBJ models of vertices and faces are read.");
		return;
	}
	Mesh3DLayer* layer = made.release();	// the document or the group owns it below
	layer->SetName(QE_Path(path).LeafName().CStr());
	VanuLayer* current = fDocument->CurrentLayer();
	VanuLayer* parent = current != nullptr ? current->Parent() : nullptr;
	if (parent != nullptr && parent->IsGroupType())
		static_cast<GroupLayer*>(parent)->InsertLayer(layer, current, true);
	else
		fDocument->InsertLayer(layer, current, true);
	fDocument->PrepLayerPlace(layer, true);	// the import is one undo step
	fDocument->SetCurrentLayer(layer);
	layer->SetCurFrame(0);
	layer->SetCurFrame(fDocument->CurFrame());
	fDocument->SetDirty();
	fDocument->RefreshCurFrame();
	Dispatch(MSG_REFRESH_PANELS);
	Dispatch(MSG_LAYER_CHANGED);
}

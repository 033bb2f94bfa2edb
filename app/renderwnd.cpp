#include "app/renderwnd.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/exportwnd.h"
#include "app/outputfailure.h"
#include "app/vanu_wnd.h"
#include "core/qe_bitmapops.h"
#include "core/qe_filereplacement.h"
#include "core/qe_font.h"
#include "core/qe_depthrasterizer.h"
#include "core/qe_graphics.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_status.h"
#include "core/qe_system.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_menu.h"
#include "gui/qe_screen.h"
#include "gui/qe_screenport.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_statictext.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "platform/clipboard_picture.h"
#include "render/renderjob.h"

namespace {

const int kStepLockMs = 50;
const int kFinalLockMs = 5000;
const float kTickSeconds = 0.02f;
const float kDoneTimerSeconds = 0.1f;
const int kSaveQuality = 95;
const int kMaxSaveFormats = MSG_SAVE_RENDER_LAST - MSG_SAVE_RENDER_FIRST + 1;
const rgb_color kUnderImage = {192, 192, 192, 255};

const int kFollowAll = FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM;
const int kLimitNoteLeft = 7 + 128 + 8;	// right of the Save As popup
const int kLimitNoteRightMargin = 8;
const int kScreenMarginX = 32;				// as ClientSize keeps from the work area's sides
// What a window manager's title bar takes beside the title: the window's
// icon, three buttons and their spacing.
const int kTitleBarExtra = 144;

// Copies the rows of one 32-bit picture into another of the same size.
void
CopyPixels(const QE_PixelBuffer& from, QE_PixelBuffer* to)
{
	const QE_BitmapInfo* source = from.Bitmap();
	QE_BitmapInfo* target = to->Bitmap();
	size_t rowBytes = size_t(source->fWidth) * size_t(source->fBytesPerPixel);
	for (int y = 0; y < source->fHeight; y++)
		memcpy(target->fData + ptrdiff_t(y) * target->fRowBytes,
			source->fData + ptrdiff_t(y) * source->fRowBytes, rowBytes);
}

}	// namespace

// RenderView

RenderView::RenderView(const QE_Rect& frame, VanuDoc* doc, bool renderMode)
	:
	QE_View(kFollowAll),
	fDoc(doc != nullptr ? doc->NewRenderCopy("temp file - render frame") : nullptr),
	fFrame(doc != nullptr ? doc->CurFrame() : 0),
	fRenderMode(renderMode)
{
	SetSize(frame.Width(), frame.Height());
	MoveTo(frame.left, frame.top);
	if (fDoc == nullptr)
		return;
	int width = fDoc->Width();
	int height = fDoc->Height();
	if (width > 0 && height > 0 && fImage.Allocate(width, height, 32) == QE_OK
			&& fShown.Allocate(width, height, 32) == QE_OK) {
		rgb_color background;
		fDoc->GetBackColor(background);
		FillBitmap(fImage.Bitmap(), background);
		FillBitmap(fShown.Bitmap(), background);
	} else {
		fImage.Free();
		fShown.Free();
	}
	// The picture starts centred over a smaller view.
	if (width > frame.Width())
		fScroll.x = -((width - frame.Width()) / 2);
	if (height > frame.Height())
		fScroll.y = -((height - frame.Height()) / 2);
}

RenderView::~RenderView()
{
	StopRender();
}

void
RenderView::PlaceImage(QE_Point* at)
{
	QE_Point size = Size();
	int viewSize[2] = {size.x, size.y};
	int imageSize[2] = {fShown.Width(), fShown.Height()};
	int* scroll[2] = {&fScroll.x, &fScroll.y};
	bool fits = imageSize[0] <= viewSize[0] && imageSize[1] <= viewSize[1];
	for (int axis = 0; axis < 2; axis++) {
		if (fits)
			continue;
		if (imageSize[axis] > viewSize[axis]) {
			int lowest = viewSize[axis] - imageSize[axis];
			if (*scroll[axis] < lowest)
				*scroll[axis] = lowest;
			if (*scroll[axis] > 0)
				*scroll[axis] = 0;
		} else {
			*scroll[axis] = 0;
		}
	}
	at->Set(fits ? 0 : fScroll.x, fits ? 0 : fScroll.y);
}

void
RenderView::Refresh()
{
	if (!fShown.IsValid()) {
		QE_View::Refresh();
		return;
	}
	QE_Point offset;
	PlaceImage(&offset);
	QE_Layer* layer = Layer();
	if (layer == nullptr || Window() == nullptr)
		return;
	QE_ScreenPort* port = layer->GetScreenPort();
	if (port == nullptr)
		return;
	QE_Rect frame = FrameInLayer();
	QE_Point origin = layer->ConvertToWindow(frame.TopLeft());
	port->ClipToRect(origin.x, origin.y, origin.x + frame.Width() - 1,
		origin.y + frame.Height() - 1);
	port->BlitBuffer(fShown, origin.x + offset.x, origin.y + offset.y);
	layer->ReleaseScreenPort(port);
}

void
RenderView::Detached()
{
	StopRender();
	QE_View::Detached();
}

void
RenderView::Painted()
{
	Refresh();
	if (fThread.IsValid() || fFinished.load() || !fImage.IsValid())
		return;
	fThreadRunning.store(true);
	fThread = SpawnThread(RenderLoop, this, QE_PRIORITY_NORMAL, "Render Loop");
	if (!fThread.IsValid())
		fThreadRunning.store(false);
}

void
RenderView::Draw()
{
	if (QE_Graphics* graphics = Graphics()) {
		graphics->SetRGBColor(kUnderImage);
		graphics->FillRect(Bounds());
	}
}

void
RenderView::MouseDown(int x, int y, int, int, const QE_Message&)
{
	fLastMouse.Set(x, y);
	fDragging = true;
}

void
RenderView::MouseMoved(int x, int y, int, const QE_Message&)
{
	if (!fDragging)
		return;
	fScroll.x += x - fLastMouse.x;
	fScroll.y += y - fLastMouse.y;
	fLastMouse.Set(x, y);
	Refresh();
}

void
RenderView::MouseUp(int, int, int, int, const QE_Message&)
{
	fDragging = false;
}

void
RenderView::StopRender()
{
	if (!fThread.IsValid())
		return;
	fStopRequested.store(true);
	StopRenderWorker(fThread, fKillLock);
	fDoc.reset();
}

bool
RenderView::TakeWorkerNews()
{
	if (fPaintWanted) {
		fPaintWanted = false;
		Refresh();
	}
	if (!fDoneWanted)
		return false;
	fDoneWanted = false;
	if (fThread.IsValid()) {
		WaitForThread(fThread);
		fThread = QE_ThreadHandle();
	}
	fDoc.reset();
	return true;
}

int
RenderView::RenderLoop(void* argument)
{
	static_cast<RenderView*>(argument)->Render();
	return 0;
}

void
RenderView::ShowProgress()
{
	CopyPixels(fImage, &fShown);
	fPaintWanted = true;
}

// The worker. It reads and writes only the copy, its settings and fImage;
// the picture reaches the screen's copy under the window lock, and the
// window's tick paints it.
void
RenderView::Render()
{
	QE_PixelBuffer spare;
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fSpareBuffer = &spare;
	settings.fDocument = fDoc.get();
	settings.fOutput = &fImage;
	// The copy stands where a fresh read does; the job brings it to the frame.
	settings.fStartFrame = settings.fEndFrame = fFrame;
	if (!fRenderMode) {
		settings.fAntialias = 1;
		settings.fShapeEffects = 0;
		settings.fLayerEffects = 0;
		settings.fDraft = 0;
		settings.fExtraSmooth = 0;
		settings.fSpareBuffer = nullptr;
	}
	{
		std::unique_ptr<RenderJob> job(new RenderJob);
		job->SetSettings(&settings);
		for (;;) {
			if (!fKillLock.Lock(0))
				break;
			fKillLock.Unlock();
			if (!job->Step())
				break;
			if (Lock(kStepLockMs)) {
				ShowProgress();
				Unlock();
			}
		}
	}
	delete settings.fDepthRasterizer;
	delete settings.fGraphics;
	fFinished.store(true);
	// The last wait is cut into slices, so that a stop that comes meanwhile
	// (the window thread then holds the lock) does not wait for all of it.
	for (int waited = 0; waited < kFinalLockMs && !fStopRequested.load();
			waited += kStepLockMs) {
		if (!Lock(kStepLockMs))
			continue;
		ShowProgress();
		fDoneWanted = true;
		Unlock();
		break;
	}
	fThreadRunning.store(false);
}

// RenderLayer

RenderLayer::RenderLayer(const QE_Rect& bounds, const QE_Rect& viewFrame, VanuDoc* doc,
	bool renderMode)
	:
	QE_Layer(kFollowAll)
{
	ResizeTo(bounds.Width(), bounds.Height());
	fView = new RenderView(viewFrame, doc, renderMode);
	AddView(fView);

	fSaveAsPopup = new QE_PopupMenu(128, false, FOLLOW_LEFT | FOLLOW_BOTTOM);
	fSaveAsPopup->MoveTo(7, bounds.bottom - 27);
	QE_Menu* menu = new QE_Menu(AppString(4804, "Save As...").CStr());
	int formats = CountImageWriteFormats();
	if (formats > kMaxSaveFormats)
		formats = kMaxSaveFormats;
	for (int i = 0; i < formats; i++)
		menu->AddItem(ImageWriteFormatName(i), 0, MSG_SAVE_RENDER_FIRST + i);
	menu->AddItem(nullptr, 0, 0);
	menu->AddItem(AppString(4805, "Copy To Clipboard").CStr(), 0, MSG_COPY_RENDER);
	// Without a way to put a picture on the desktop's clipboard the item
	// could only pretend.
	menu->SetEnabled(MSG_COPY_RENDER, HostCanCopyPicture());
	fSaveAsPopup->SetMenu(menu);
	fSaveAsPopup->Enable(false);
	AddView(fSaveAsPopup);

	// A frame held to the largest size says so beside the popup.
	QE_String limit = doc->FrameLimitMessage();
	if (!limit.IsEmpty()) {
		fLimitNote = new QE_StaticText(limit.CStr(), TEXT_ALIGN_LEFT, FOLLOW_LEFT | FOLLOW_BOTTOM);
		fLimitNote->MoveTo(kLimitNoteLeft, bounds.bottom - 25);
		AddView(fLimitNote);
	}
}

void
RenderLayer::Draw()
{
	if (QE_Graphics* graphics = Graphics()) {
		graphics->SetRGBColor(DialogBackground);
		graphics->FillRect(Bounds());
		QE_Rect frame = fView->Frame();
		graphics->SetRGBColor(WidgetOutline);
		graphics->FrameRect(frame.left - 1, frame.top - 1, frame.right + 1, frame.bottom + 1);
	}
	QE_Layer::Draw();
}

void
RenderLayer::KeyDown(int key, int modifiers)
{
	if (key == KEY_ESCAPE) {
		if (QE_Wnd* window = Window())
			window->Destroy();
		return;
	}
	QE_Layer::KeyDown(key, modifiers);
}

// RenderWnd

static QE_String
DoneTitle(bool renderMode)
{
	return renderMode ? AppString(4802, "Render...done!") : AppString(4803, "Preview...done!");
}

QE_Point
RenderWnd::ClientSize(int docWidth, int docHeight, int areaWidth, int areaHeight)
{
	int width = docWidth + 16;
	int height = docHeight + 48;
	int widest = areaWidth - 32;
	int tallest = areaHeight - 64;
	if (width < 200)
		width = 200;
	else if (width > widest)
		width = widest;
	if (height < 128)
		height = 128;
	else if (height > tallest)
		height = tallest;
	return QE_Point(width, height);
}

QE_Rect
RenderWnd::ViewFrame(const QE_Point& clientSize, int docWidth, int docHeight)
{
	QE_Rect frame(8, 8, clientSize.x - 1 - 8, clientSize.y - 1 - 8 - 32);
	if (docWidth < frame.Width()) {
		int half = (frame.Width() - docWidth) / 2;
		frame.left += half;
		frame.right -= half;
		frame.right = frame.left + docWidth - 1;
	}
	if (docHeight < frame.Height()) {
		int half = (frame.Height() - docHeight) / 2;
		frame.top += half;
		frame.bottom -= half;
		frame.bottom = frame.top + docHeight - 1;
	}
	return frame;
}

RenderWnd::RenderWnd(VanuDoc* doc, bool renderMode, QE_Wnd* owner)
	:
	QE_Wnd(renderMode ? AppString(4800, "Render...").CStr()
			: AppString(4801, "Preview...").CStr(),
		QE_Rect(32, 32, 287, 159), false, WND_TOOL, owner),
	fDoc(doc),
	fRenderMode(renderMode)
{
	QE_Rect area = ScreenWorkArea();
	QE_Point size = ClientSize(doc->Width(), doc->Height(), area.Width(), area.Height());
	// A frame held to the largest size is often narrow (a tall document): the
	// window widens so that the note saying so reads whole beside the popup.
	QE_String limit = doc->FrameLimitMessage();
	if (!limit.IsEmpty()) {
		QE_StaticText note(limit.CStr(), TEXT_ALIGN_LEFT, 0);
		int wanted = kLimitNoteLeft + note.Size().x + kLimitNoteRightMargin;
		size.x = std::max(size.x, std::min(wanted, area.Width() - kScreenMarginX));
	}
	// The title the window ends with must read whole in its title bar; the
	// interface's bold font stands in for the window manager's.
	QE_String doneTitle = DoneTitle(renderMode);
	if (gBoldFont != nullptr) {
		int wanted = gBoldFont->StringWidth(doneTitle.CStr()) + kTitleBarExtra;
		size.x = std::max(size.x, std::min(wanted, area.Width() - kScreenMarginX));
	}
	ResizeTo(size.x, size.y);
	QE_Rect bounds(0, 0, size.x - 1, size.y - 1);
	fLayer = new RenderLayer(bounds, ViewFrame(size, doc->Width(), doc->Height()), doc,
		renderMode);
	CenterOnScreen();
	fFolder = QE_Path(doc->Path()).Folder();
	fTick = AddTimer(kTickSeconds, this, MSG_RENDER_TICK);
}

RenderWnd::~RenderWnd()
{
	if (fLayer == nullptr)
		return;
	fLayer->View()->StopRender();
	if (!fLayerAdded)
		delete fLayer;
}

// The layer's first paint starts the render, so the layer joins the window
// only as the window is first shown.
void
RenderWnd::CreateContents()
{
	AddLayer(fLayer);
	fLayerAdded = true;
}

void
RenderWnd::MessageReceived(const QE_Message& message)
{
	int what = message.fWhat;
	if (what == MSG_RENDER_TICK) {
		if (!fLayer->View()->TakeWorkerNews())
			return;
		RemoveTimer(fTick);
		fTick = 0;
		DeletionWatch watch(this);
		fLayer->View()->Dispatch(MSG_RENDER_DONE);
		if (watch.WindowDeleted())
			return;
		SetTitle(DoneTitle(fRenderMode).CStr());
		return;
	}
	if (what == MSG_RENDER_DONE) {
		fFinished = true;
		fDoc = nullptr;	// the main window may replace its document from now on
		fLayer->Draw();
		fLayer->Blit();
		fLayer->View()->Refresh();
		Beep(0);
		EndModal(MSG_OK, false);
		fLayer->SaveAsPopup()->Enable(true);
		fTimer = AddTimer(kDoneTimerSeconds, this, MSG_RENDER_DONE_TIMER);
		return;
	}
	if (what == MSG_RENDER_DONE_TIMER) {
		RemoveTimer(fTimer);
		fTimer = 0;
		EndModal(MSG_OK, false);
		return;
	}
	if (what == MSG_COPY_RENDER) {
		if (fFinished)
			CopyImage(fLayer->View()->Image());
		return;
	}
	if (what >= MSG_SAVE_RENDER_FIRST && what <= MSG_SAVE_RENDER_LAST) {
		Save(message);
		return;
	}
	QE_Wnd::MessageReceived(message);
}

void
RenderWnd::Save(const QE_Message& message)
{
	int format = message.fWhat - MSG_SAVE_RENDER_FIRST;
	if (!fFinished)
		return;
	const char* chosen = nullptr;
	if (!message.GetString("path", chosen) || chosen == nullptr) {
		QE_String name = AppString(4806, "Untitled");
		const char* extension = ImageWriteFormatExtension(format);
		if (extension[0] != '\0') {
			name.Append(".");
			name.Append(extension);
		}
		QE_App::SaveFileDialog(this, AppString(4807, "Save As").CStr(), this, message.fWhat,
			name.CStr(), fFolder.CStr());
		return;
	}
	QE_Path path(chosen);
	// The picture goes to a temporary file beside the chosen one, which keeps
	// what it had unless the whole picture was written.
	QE_FileReplacement file(path.CStr());
	int status = file.InitCheck();
	if (status == QE_OK && SaveImage(file, &fLayer->View()->Image(), format, kSaveQuality, 0)
			!= QE_OK)
		status = QE_WRITE_FAILED;
	if (status == QE_OK)
		status = file.Commit(-1);
	if (status != QE_OK)
		AlertOutputFailure(this, path.CStr(), status, file.Problem());
}

bool
RenderWnd::QuitRequested()
{
	if (fFinished)
		return true;
	fLayer->View()->StopRender();
	EndModal(MSG_OK, true);
	return false;
}

void
RenderWnd::Destroyed()
{
	if (fLayer != nullptr)
		fLayer->View()->StopRender();
	if (VanuWnd* owner = dynamic_cast<VanuWnd*>(Owner()))
		owner->ForgetWindow(this);
	QE_Wnd::Destroyed();
}

void
RenderWnd::KeyDown(int key, int modifiers)
{
	if (IsModal())
		return;
	QE_Wnd::KeyDown(key, modifiers);
}

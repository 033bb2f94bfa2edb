// tests/app/renderwnd_test.cpp: the Render and Preview windows over a plain
// owner window on the offscreen display: their layout, the worker's render
// of a private copy, the end of the render, Escape and the close box, saving
// and the clipboard.
#include "app/renderwnd.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/exporthost.h"
#include "app/vanu_messages.h"
#include "app/vanu_wnd.h"
#include "app/vanuapp.h"
#include "app/vanu_preferences.h"
#include "core/qe_filereplacement.h"
#include "core/qe_filestream.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "gui/qe_alert.h"
#include "gui/qe_app.h"
#include "gui/qe_keys.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_statictext.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "platform/clipboard_picture.h"
#include "platform/host_threadcheck.h"
#include "platform/host_window.h"
#include "tests/support/modal_display.h"
#include "tests/support/hang_guard.h"
#include "tests/support/modal_driver.h"
#include "tests/support/output_failures.h"
#include "tests/support/temp_home.h"

namespace renderwnd_test {

namespace {

struct SaveQuestion {
	bool asked = false;
	std::string title;
	std::string defaultName;
	std::string folder;
	std::string answer;		// the path chosen; empty cancels
};
SaveQuestion sSave;

bool
AnswerSave(QE_Wnd*, const char* title, bool save, const char*, const char*,
	const char* defaultName, const char* initialFolder, QE_Path& chosen)
{
	sSave.asked = save;
	sSave.title = title != nullptr ? title : "";
	sSave.defaultName = defaultName != nullptr ? defaultName : "";
	sSave.folder = initialFolder != nullptr ? initialFolder : "";
	if (sSave.answer.empty())
		return false;
	chosen = sSave.answer.c_str();
	return true;
}

std::vector<std::string> sPng;
std::vector<std::string> sBmp;

void
KeepPicture(const std::string& png, const std::string& bmp)
{
	sPng.push_back(png);
	sBmp.push_back(bmp);
}

std::vector<std::string> sThreadFaults;

void
NoteThreadFault(const char* what)
{
	sThreadFaults.push_back(what);
}

std::pair<int, int>
XY(int x, int y)
{
	return std::make_pair(x, y);
}

std::pair<int, int>
XY(const QE_Point& point)
{
	return std::make_pair(point.x, point.y);
}

uint32_t
BigEndian32(const std::string& bytes, size_t at)
{
	const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
	return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

uint32_t
Little32(const std::string& bytes, size_t at)
{
	uint32_t value = 0;
	memcpy(&value, bytes.data() + at, 4);
	return value;
}

uint32_t
RenderedPixel(const QE_PixelBuffer& buffer, int x, int y)
{
	uint32_t value = 0;
	memcpy(&value, buffer.Bitmap()->fData + ptrdiff_t(y) * buffer.RowBytes() + x * 4, 4);
	return value;
}

bool
SamePixels(const QE_PixelBuffer& a, const QE_PixelBuffer& b)
{
	if (a.Width() != b.Width() || a.Height() != b.Height())
		return false;
	for (int y = 0; y < a.Height(); y++) {
		for (int x = 0; x < a.Width(); x++) {
			if (RenderedPixel(a, x, y) != RenderedPixel(b, x, y))
				return false;
		}
	}
	return true;
}

class RenderWindow : public ::testing::Test {
protected:
	void SetUp() override
	{
		fFolder = fHome.Root() + "/work";
		std::filesystem::create_directories(fFolder);
		fDocPath = fFolder + "/square.vanu";
		std::filesystem::copy_file(std::string(VANU_TEST_DATA_DIR) + "/render/square.vanu",
			fDocPath);
		if (!StartModalDisplay())
			return;
		fDisplay = true;
		fApp.reset(new VanuApp());
		if (CountImageWriteFormats() == 0)
			InitImageCodecs();
		fOwner = new QE_Wnd("Owner", QE_Rect(10, 10, 409, 309), true, WND_APPLICATION,
			nullptr);
		fOwner->Show();
		sSave = SaveQuestion();
		sPng.clear();
		sBmp.clear();
		sThreadFaults.clear();
		fPreviousFault = HostSetThreadFaultHandler(NoteThreadFault);
	}

	void TearDown() override
	{
		if (!fDisplay)
			return;
		HostSetThreadFaultHandler(fPreviousFault);
		EXPECT_TRUE(sThreadFaults.empty()) << "SDL reached from another thread: "
			<< sThreadFaults.front();
		SetFileDialogAnswerer(nullptr);
		if (fAnswererSet)
			SetAlertAnswerer(fPreviousAnswerer);
		HostSetClipboardPictureSink(nullptr);
		if (fOwner != nullptr)
			fOwner->Destroy();
		StopModalDisplay();
		fApp.reset();
		ResetPreferences();
	}

	std::unique_ptr<VanuDoc> Load()
	{
		QE_FileStream stream;
		if (stream.Open(fDocPath.c_str(), true) != QE_OK)
			return nullptr;
		std::unique_ptr<VanuDoc> doc(new VanuDoc(&stream));
		doc->SetPath(fDocPath.c_str());
		return doc;
	}

	// The finished render of the document's frame, in a window whose saves
	// AnswerSave answers and whose alerts go to answerer until the test ends;
	// null (the window gone) when the frame was not finished.
	RenderWnd* RenderedForSaving(VanuDoc* doc, QE_AlertAnswerer answerer)
	{
		RenderWnd* window = new RenderWnd(doc, true, fOwner);
		if (!RunModal(window) || !window->IsFinished()) {
			window->Destroy();
			return nullptr;
		}
		fPreviousAnswerer = SetAlertAnswerer(answerer);
		fAnswererSet = true;
		SetFileDialogAnswerer(AnswerSave);
		return window;
	}

	// Runs the window modally over the owner; each step runs once inside
	// the loop. Answers whether the loop ended by itself.
	bool RunModal(RenderWnd* window, std::vector<std::function<void()>> steps = {})
	{
		ModalDriver driver(fOwner);
		driver.Start(std::move(steps));
		window->RunModal();
		driver.Stop();
		return !driver.Overran();
	}

	// The same with the window's lock held from before the loop until the
	// step has run: the worker cannot hand over the end of its render
	// meanwhile, so the step runs while the window still renders.
	bool RunModalHeld(RenderWnd* window, std::function<void()> step)
	{
		window->Lock(-1);
		return RunModal(window, {[window, step] {
			step();
			window->Unlock();
		}});
	}

	bool OwnerEnabled() const { return HostWindowEnabled(fOwner->Handle()); }

	TempHome fHome;
	std::unique_ptr<VanuApp> fApp;
	QE_Wnd* fOwner = nullptr;
	std::string fFolder;
	std::string fDocPath;
	bool fDisplay = false;
	host_thread_fault_handler fPreviousFault = nullptr;
	QE_AlertAnswerer fPreviousAnswerer = nullptr;
	bool fAnswererSet = false;	// by RenderedForSaving
};

// The layout for documents of every kind of size on a 1280 x 1024 work area.
TEST(RenderWindowLayout, ClientSizeAndViewFrameFollowTheDocument)
{
	struct Case {
		int docWidth, docHeight;
		int clientWidth, clientHeight;
		QE_Rect view;
	} cases[] = {
		// Small: raised to 200 x 128, the view centred at the document's size.
		{100, 50, 200, 128, QE_Rect(50, 23, 149, 72)},
		// An odd difference: the halves leave one pixel too many on the right.
		{101, 51, 200, 128, QE_Rect(49, 22, 149, 72)},
		// Large enough: 16 and 48 pixels around the document.
		{300, 200, 316, 248, QE_Rect(8, 8, 307, 207)},
		// Larger than the screen: the work area less the margins, the view
		// filling the window inside its border and above the popup.
		{5000, 4000, 1248, 960, QE_Rect(8, 8, 1239, 919)},
		// Wide and flat: only the width is held to the screen.
		{3000, 10, 1248, 128, QE_Rect(8, 43, 1239, 52)},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.docWidth) + " x " + std::to_string(c.docHeight));
		QE_Point size = RenderWnd::ClientSize(c.docWidth, c.docHeight, 1280, 1024);
		EXPECT_EQ(c.clientWidth, size.x);
		EXPECT_EQ(c.clientHeight, size.y);
		QE_Rect view = RenderWnd::ViewFrame(size, c.docWidth, c.docHeight);
		EXPECT_EQ(c.view.left, view.left);
		EXPECT_EQ(c.view.top, view.top);
		EXPECT_EQ(c.view.right, view.right);
		EXPECT_EQ(c.view.bottom, view.bottom);
	}
}

TEST_F(RenderWindow, WindowTakesItsSizeTitleAndPopupFromTheDocument)
{
	if (!fDisplay)
		GTEST_SKIP() << "no offscreen video driver";
	// A small document's window is as wide as its finished title needs in a
	// title bar: the title in the bold font (94 and 100 pixels) and 144 more.
	struct Case {
		bool render;
		const char* title;
		int width;
		int viewLeft;
	} cases[] = {{true, "Render...", 238, 69}, {false, "Preview...", 244, 72}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.title);
		std::unique_ptr<VanuDoc> doc = Load();
		ASSERT_NE(nullptr, doc);
		doc->SetShape(100, 50);
		RenderWnd* window = new RenderWnd(doc.get(), c.render, fOwner);
		EXPECT_EQ(WND_TOOL, window->Type());
		EXPECT_FALSE(window->IsResizable());
		EXPECT_EQ(c.width, window->Bounds().Width());
		EXPECT_EQ(128, window->Bounds().Height());
		EXPECT_EQ(fFolder, std::string(window->Folder().CStr()));
		RenderView* view = window->Layer()->View();
		EXPECT_EQ(XY(c.viewLeft, 23), XY(view->Position()));
		EXPECT_EQ(XY(100, 50), XY(view->Size()));
		EXPECT_EQ(100, view->Image().Width());
		EXPECT_EQ(50, view->Image().Height());
		QE_PopupMenu* popup = window->Layer()->SaveAsPopup();
		EXPECT_FALSE(popup->IsEnabled());
		EXPECT_EQ(XY(7, 127 - 27), XY(popup->Position()));
		EXPECT_EQ(128, popup->Size().x);
		QE_Menu* menu = popup->Menu();
		EXPECT_STREQ("Save As...", menu->Title());
		// The writable formats, a separator, Copy To Clipboard.
		int formats = CountImageWriteFormats();
		ASSERT_EQ(formats + 2, menu->CountItems());
		for (int i = 0; i < formats; i++)
			EXPECT_EQ(4850 + i, menu->ItemMessage(i));
		EXPECT_EQ(4802, menu->ItemMessage(formats + 1));
		EXPECT_NE(0u, WindowIdByTitle(c.title));
		window->Destroy();
	}
}

// A frame beyond the largest size is rendered at the largest and the window
// says so beside the popup; the window widens so that the note reads whole
// even for a narrow document.
TEST_F(RenderWindow, FrameHeldToTheLargestSizeIsNotedWhole)
{
	if (!fDisplay)
		GTEST_SKIP() << "no offscreen video driver";
	struct Case {
		const char* dimensions;
		const char* note;	// null: none
	} cases[] = {
		{"64 48", nullptr},
		{"20000 6", "The document's frame of 20000 x 6 pixels is larger than 16384 x 16384; "
			"it is rendered at 16384 x 6."},
		{"10 20000", "The document's frame of 10 x 20000 pixels is larger than 16384 x 16384; "
			"it is rendered at 10 x 16384."},
	};
	std::string original = TempHome::ReadFile(fDocPath);
	size_t line = original.find("dimensions 64 48\n");
	ASSERT_NE(std::string::npos, line);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.dimensions);
		std::string text = original;
		text.replace(line, strlen("dimensions 64 48"), std::string("dimensions ") + c.dimensions);
		TempHome::WriteFile(fDocPath, text);
		std::unique_ptr<VanuDoc> doc = Load();
		ASSERT_NE(nullptr, doc);
		RenderWnd* window = new RenderWnd(doc.get(), true, fOwner);
		QE_StaticText* note = window->Layer()->LimitNote();
		if (c.note == nullptr) {
			EXPECT_EQ(nullptr, note);
		} else if (note == nullptr) {
			ADD_FAILURE() << "no note";
		} else {
			EXPECT_STREQ(c.note, note->Value());
			QE_Point at = note->Position();
			QE_Point popup = window->Layer()->SaveAsPopup()->Position();
			EXPECT_GT(at.x, popup.x + window->Layer()->SaveAsPopup()->Size().x);
			EXPECT_LE(at.x + note->Size().x, window->Bounds().Width());
			EXPECT_GE(at.y, 0);
			EXPECT_LE(at.y + note->Size().y, window->Bounds().Height());
		}
		window->Destroy();
	}
}

// Without any way to put a picture on the desktop's clipboard (the
// offscreen driver has none) the item is disabled; with one it is not.
TEST_F(RenderWindow, CopyToClipboardNeedsAWayToTheClipboard)
{
	if (!fDisplay)
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc = Load();
	ASSERT_NE(nullptr, doc);
	for (bool sink : {false, true}) {
		SCOPED_TRACE(sink ? "with a way" : "without");
		HostSetClipboardPictureSink(sink ? KeepPicture : nullptr);
		RenderWnd* window = new RenderWnd(doc.get(), true, fOwner);
		EXPECT_EQ(sink, window->Layer()->SaveAsPopup()->Menu()->IsEnabled(MSG_COPY_RENDER));
		window->Destroy();
	}
}

// A picture larger than the view starts centred and is dragged to each edge
// and no further.
TEST_F(RenderWindow, LargePictureStartsCentredAndDragsToEveryEdge)
{
	if (!fDisplay)
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc = Load();
	ASSERT_NE(nullptr, doc);
	doc->SetShape(3000, 2500);
	RenderWnd* window = new RenderWnd(doc.get(), false, fOwner);
	RenderView* view = window->Layer()->View();
	QE_Point size = view->Size();
	ASSERT_LT(size.x, 3000);
	ASSERT_LT(size.y, 2500);
	EXPECT_EQ(XY(-((3000 - size.x) / 2), -((2500 - size.y) / 2)), XY(view->Scroll()));
	QE_Message none(0);
	struct Drag {
		int dx, dy;
		QE_Point scroll;
	} drags[] = {
		{10000, 10000, QE_Point(0, 0)},		// the top-left corner
		{-10000, 0, QE_Point(size.x - 3000, 0)},	// the right edge
		{0, -10000, QE_Point(size.x - 3000, size.y - 2500)},	// the bottom-right
		{5, 7, QE_Point(size.x - 3000 + 5, size.y - 2500 + 7)},	// back inside
	};
	// The window procedure holds the window's lock for every input.
	window->Lock(-1);
	for (const Drag& drag : drags) {
		view->MouseDown(200, 200, 1, 0, none);
		view->MouseMoved(200 + drag.dx, 200 + drag.dy, 0, none);
		view->MouseUp(200 + drag.dx, 200 + drag.dy, 1, 0, none);
		EXPECT_EQ(XY(drag.scroll), XY(view->Scroll())) << drag.dx << ", " << drag.dy;
	}
	// Moving without a press scrolls nothing.
	view->MouseMoved(0, 0, 0, none);
	EXPECT_EQ(XY(drags[3].scroll), XY(view->Scroll()));
	EXPECT_FALSE(view->IsRendering()) << "the hidden window started its render";
	window->Unlock();
	window->Destroy();
}

// The end of the render in both modes: one beep, the title, the modal loop
// over and the owner usable again, the popup enabled, the window still open.
TEST_F(RenderWindow, FinishedRenderBeepsOnceRetitlesAndFreesTheOwner)
{
	if (!fDisplay)
		GTEST_SKIP() << "no offscreen video driver";
	struct Case {
		bool render;
		const char* title;
	} cases[] = {{true, "Render...done!"}, {false, "Preview...done!"}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.title);
		sPlayedSounds.clear();
		std::unique_ptr<VanuDoc> doc = Load();
		ASSERT_NE(nullptr, doc);
		RenderWnd* window = new RenderWnd(doc.get(), c.render, fOwner);
		QE_Wnd::DeletionWatch watch(window);
		bool ownerDisabled = false;
		ASSERT_TRUE(RunModal(window, {[&] { ownerDisabled = !OwnerEnabled(); }}))
			<< "the modal loop did not end with the render";
		ASSERT_FALSE(watch.WindowDeleted());
		EXPECT_TRUE(ownerDisabled);
		EXPECT_TRUE(OwnerEnabled());
		EXPECT_FALSE(window->IsModal());
		EXPECT_EQ(0, QE_Wnd::ModalLoopsRunning());
		EXPECT_TRUE(window->IsFinished());
		EXPECT_TRUE(window->Layer()->SaveAsPopup()->IsEnabled());
		EXPECT_NE(0u, WindowIdByTitle(c.title));
		// Once the window has no timer left nothing can beep again: the tick
		// that found the render done is gone, and so is the one-shot timer.
		{
			HangGuard guard("the window's timers to end");
			while (window->CountTimers() != 0) {
				DeliverPendingEvents();
				SDL_Delay(1);
			}
		}
		EXPECT_EQ(1u, sPlayedSounds.size());
		if (!sPlayedSounds.empty()) {
			EXPECT_EQ(HOST_SOUND_DEFAULT, sPlayedSounds[0]);
		}
		EXPECT_FALSE(window->Layer()->View()->IsRendering());
		EXPECT_EQ(nullptr, window->Layer()->View()->Copy());
		window->Destroy();
	}
}

// Escape is swallowed while the window is modal and closes it afterwards.
TEST_F(RenderWindow, EscapeClosesOnlyTheFinishedWindow)
{
	if (!fDisplay)
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc = Load();
	ASSERT_NE(nullptr, doc);
	RenderWnd* window = new RenderWnd(doc.get(), true, fOwner);
	QE_Wnd::DeletionWatch watch(window);
	bool modalAtEscape = false;
	bool deletedAtEscape = true;
	ASSERT_TRUE(RunModalHeld(window, [&] {
		modalAtEscape = window->IsModal() && !window->IsFinished();
		window->KeyDown(KEY_ESCAPE, 0);
		deletedAtEscape = watch.WindowDeleted();
	}));
	EXPECT_TRUE(modalAtEscape);
	ASSERT_FALSE(deletedAtEscape) << "Escape closed the window while it rendered";
	ASSERT_FALSE(watch.WindowDeleted());
	EXPECT_TRUE(window->IsFinished());
	PushHostKey(WindowIdByTitle("Render...done!"), SDLK_ESCAPE);
	DeliverPendingEvents();
	EXPECT_TRUE(watch.WindowDeleted());
	EXPECT_TRUE(OwnerEnabled());
}

// The close box during the render stops the worker, ends the loop and
// destroys the window without the end's beep.
TEST_F(RenderWindow, ClosingDuringTheRenderStopsItAndCloses)
{
	if (!fDisplay)
		GTEST_SKIP() << "no offscreen video driver";
	sPlayedSounds.clear();
	std::unique_ptr<VanuDoc> doc = Load();
	ASSERT_NE(nullptr, doc);
	RenderWnd* window = new RenderWnd(doc.get(), true, fOwner);
	QE_Wnd::DeletionWatch watch(window);
	bool finishedAtClose = true;
	bool renderingAfter = true;
	ASSERT_TRUE(RunModalHeld(window, [&] {
		finishedAtClose = window->IsFinished();
		// The window's lock stays held meanwhile, as the window procedure
		// holds it: the stop must not wait for the worker to get it.
		HangGuard guard("closing during the render");
		window->Closed();	// what the close box does
		renderingAfter = window->Layer()->View()->IsRendering();
	}));
	EXPECT_FALSE(finishedAtClose);
	EXPECT_FALSE(renderingAfter);
	EXPECT_TRUE(watch.WindowDeleted());
	EXPECT_TRUE(sPlayedSounds.empty());
	EXPECT_TRUE(OwnerEnabled());
	EXPECT_EQ(0, QE_Wnd::ModalLoopsRunning());
	EXPECT_EQ(0u, WindowIdByTitle("Render...done!"));
}

// The document changes under the window while it renders (as a tool window
// would change it during the modal loop) and is then deleted (another
// document opened): the picture is that of the document as it was, and
// saving still works.
TEST_F(RenderWindow, PictureIsTheDocumentAsItWasWhenTheWindowOpened)
{
	if (!fDisplay)
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> reference = Load();
	ASSERT_NE(nullptr, reference);
	RenderWnd* plain = new RenderWnd(reference.get(), true, fOwner);
	ASSERT_TRUE(RunModal(plain));
	ASSERT_TRUE(plain->IsFinished());

	std::unique_ptr<VanuDoc> live = Load();
	ASSERT_NE(nullptr, live);
	RenderWnd* window = new RenderWnd(live.get(), true, fOwner);
	ASSERT_TRUE(RunModalHeld(window, [&] {
		rgb_color red = {255, 0, 0, 255};
		live->SetBackColor(red);
		live->SetShape(20, 20);
		if (VanuLayer* layer = live->Layer(0))
			layer->fVisibility.SetValue(0, false);
	}));
	ASSERT_TRUE(window->IsFinished());
	EXPECT_TRUE(SamePixels(plain->Layer()->View()->Image(), window->Layer()->View()->Image()));
	live.reset();

	SetFileDialogAnswerer(AnswerSave);
	sSave.answer = fFolder + "/after.png";
	window->HandleMessage(QE_Message(MSG_SAVE_RENDER_FIRST + gPngFormat));
	QE_PixelBuffer saved;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(sSave.answer.c_str()), &saved, 0));
	EXPECT_TRUE(SamePixels(plain->Layer()->View()->Image(), saved));
	plain->Destroy();
	window->Destroy();
}

// Preview leaves out layer effects; Render draws them.
TEST_F(RenderWindow, PreviewLeavesOutTheLayerShadowAndRenderDrawsIt)
{
	if (!fDisplay)
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc = Load();
	ASSERT_NE(nullptr, doc);
	VanuLayer* layer = doc->Layer(0);
	ASSERT_NE(nullptr, layer);
	layer->fLayerShadow.SetValue(0, true);
	layer->fShadowOffset.SetValue(0, 0.25f);
	layer->fShadowBlur.SetValue(0, 0.0f);
	layer->fShadowColor.SetValue(0, rgb_color{0, 255, 0, 255});
	int greenish[2] = {};
	for (bool render : {false, true}) {
		RenderWnd* window = new RenderWnd(doc.get(), render, fOwner);
		ASSERT_TRUE(RunModal(window));
		const QE_ScreenBuffer& image = window->Layer()->View()->Image();
		for (int y = 0; y < image.Height(); y++) {
			for (int x = 0; x < image.Width(); x++) {
				uint32_t pixel = RenderedPixel(image, x, y);
				int blue = int(pixel & 0xFF);
				int green = int(pixel >> 8 & 0xFF);
				int red = int(pixel >> 16 & 0xFF);
				if (green > red + 64 && green > blue + 64)
					greenish[render]++;
			}
		}
		window->Destroy();
	}
	EXPECT_EQ(0, greenish[0]) << "the preview drew the shadow";
	EXPECT_GT(greenish[1], 20) << "the render drew no shadow";
}

// Save As in every format suggests "Untitled" with the format's extension in
// the document's folder, whatever the document is called, and writes the
// picture at the document's own width (101: the buffer's rows are 104).
TEST_F(RenderWindow, SaveAsSuggestsUntitledInTheFolderAndWritesTheRealWidth)
{
	if (!fDisplay)
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc = Load();
	ASSERT_NE(nullptr, doc);
	doc->SetShape(101, 37);
	RenderWnd* window = new RenderWnd(doc.get(), true, fOwner);
	ASSERT_TRUE(RunModal(window));
	ASSERT_TRUE(window->IsFinished());
	ASSERT_EQ(104, window->Layer()->View()->Image().SectionWidth());
	SetFileDialogAnswerer(AnswerSave);
	struct Case {
		int format;
		const char* name;
	} cases[] = {{gJpegFormat, "Untitled.jpg"}, {gBmpFormat, "Untitled.bmp"},
		{gTargaFormat, "Untitled.tga"}, {gPngFormat, "Untitled.png"}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		sSave = SaveQuestion();
		sSave.answer = fFolder + "/out/" + c.name;
		std::filesystem::create_directories(fFolder + "/out");
		window->HandleMessage(QE_Message(MSG_SAVE_RENDER_FIRST + c.format));
		EXPECT_TRUE(sSave.asked);
		EXPECT_EQ("Save As", sSave.title);
		EXPECT_EQ(c.name, sSave.defaultName);
		EXPECT_EQ(fFolder, sSave.folder);
		QE_PixelBuffer saved;
		ASSERT_EQ(QE_OK, LoadImage(QE_Path(sSave.answer.c_str()), &saved, 0));
		EXPECT_EQ(101, saved.Width());
		EXPECT_EQ(37, saved.Height());
	}
	// A cancelled dialog writes nothing.
	sSave = SaveQuestion();
	window->HandleMessage(QE_Message(MSG_SAVE_RENDER_FIRST + gPngFormat));
	EXPECT_TRUE(sSave.asked);
	window->Destroy();
}

static std::vector<std::vector<std::string>> sAlerts;

static int
NoteAlert(QE_Wnd*, int, const char* line1, const char* line2, const char* line3, const char*,
	const char*, const char*)
{
	sAlerts.push_back({line1 != nullptr ? line1 : "", line2 != nullptr ? line2 : "",
		line3 != nullptr ? line3 : ""});
	return 0;
}

// Save onto a picture that is there, in every format: a save that cannot be
// written whole (a file size limit stops the writes as a full disk does)
// leaves the picture as it was, with nothing beside it, and an alert names
// it; the next save, with room, replaces it.
TEST_F(RenderWindow, FailedSaveKeepsThePictureThatWasThere)
{
	if (!fDisplay)
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc = Load();
	ASSERT_NE(nullptr, doc);
	RenderWnd* window = RenderedForSaving(doc.get(), NoteAlert);
	ASSERT_NE(nullptr, window);
	struct Case {
		int format;
		const char* name;
	} cases[] = {{gJpegFormat, "kept.jpg"}, {gBmpFormat, "kept.bmp"},
		{gTargaFormat, "kept.tga"}, {gPngFormat, "kept.png"}};
	const std::string old(4096, 'k');
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		std::string folder = fFolder + "/" + c.name + ".d";
		std::string path = folder + "/" + c.name;
		TempHome::WriteFile(path, old);
		sAlerts.clear();
		sSave.answer = path;
		struct rlimit saved;
		ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
		struct rlimit small = saved;
		small.rlim_cur = 40;	// less than any of the pictures, headers included
		void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
		ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
		window->HandleMessage(QE_Message(MSG_SAVE_RENDER_FIRST + c.format));
		setrlimit(RLIMIT_FSIZE, &saved);
		std::signal(SIGXFSZ, oldHandler);
		EXPECT_EQ(old, TempHome::ReadFile(path));
		ASSERT_EQ(1u, sAlerts.size());
		EXPECT_EQ("The file could not be written:", sAlerts[0][0]);
		EXPECT_EQ(path, sAlerts[0][1]);
		std::vector<std::string> names;
		for (const auto& entry : std::filesystem::directory_iterator(folder))
			names.push_back(entry.path().filename().string());
		EXPECT_EQ(std::vector<std::string>{c.name}, names);

		window->HandleMessage(QE_Message(MSG_SAVE_RENDER_FIRST + c.format));
		EXPECT_EQ(1u, sAlerts.size());
		QE_PixelBuffer back;
		EXPECT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &back, 0));
	}
	window->Destroy();
}

class RenderWindowFailures : public RenderWindow,
	public ::testing::WithParamInterface<OutputFailure> {};

// A picture of every format that cannot be saved is told in an alert that
// names the file and says the cause in the save alert's words.
TEST_P(RenderWindowFailures, SayTheCause)
{
	if (!fDisplay)
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc = Load();
	ASSERT_NE(nullptr, doc);
	RenderWnd* window = RenderedForSaving(doc.get(), NoteAlert);
	ASSERT_NE(nullptr, window);
	struct Format { int format; const char* extension; };
	for (const Format& f : {Format{gJpegFormat, "jpg"}, Format{gBmpFormat, "bmp"},
			Format{gTargaFormat, "tga"}, Format{gPngFormat, "png"}}) {
		SCOPED_TRACE(f.extension);
		FailingOutput out(GetParam(), fFolder + "/" + f.extension);
		std::string leaf = out.Stem() + "." + f.extension;
		if (!out.Prepare(leaf)) {
			window->Destroy();
			GTEST_SKIP() << "needs root, to give the link to user nobody";
		}
		sAlerts.clear();
		sSave.answer = out.Folder() + "/" + leaf;
		out.Arm();
		window->HandleMessage(QE_Message(MSG_SAVE_RENDER_FIRST + f.format));
		QE_FileReplacement::SetCreationHook(nullptr);
		ASSERT_EQ(1u, sAlerts.size());
		const std::vector<std::string> expected = {"The file could not be "
			+ std::string(GetParam().kind == OUTPUT_FULL_DISK ? "written:" : "created:"),
			out.Target(), GetParam().cause};
		EXPECT_EQ(expected, sAlerts[0]);
		EXPECT_TRUE(out.LeftAsItWas());
	}
	window->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Failures, RenderWindowFailures, ::testing::ValuesIn(OutputFailures()),
	[](const ::testing::TestParamInfo<OutputFailure>& info) { return info.param.name; });

// Copy To Clipboard puts the frame there as a PNG and a BMP file of the
// frame's own size and pixels.
TEST_F(RenderWindow, CopyToClipboardGivesTheFrameAtItsRealSize)
{
	if (!fDisplay)
		GTEST_SKIP() << "no offscreen video driver";
	HostSetClipboardPictureSink(KeepPicture);
	std::unique_ptr<VanuDoc> doc = Load();
	ASSERT_NE(nullptr, doc);
	doc->SetShape(101, 37);
	RenderWnd* window = new RenderWnd(doc.get(), true, fOwner);
	ASSERT_TRUE(RunModal(window));
	window->HandleMessage(QE_Message(MSG_COPY_RENDER));
	ASSERT_EQ(1u, sPng.size());
	const std::string& png = sPng[0];
	ASSERT_GT(png.size(), 24u);
	EXPECT_EQ(0, memcmp(png.data(), "\x89PNG", 4));
	EXPECT_EQ(101u, BigEndian32(png, 16));
	EXPECT_EQ(37u, BigEndian32(png, 20));
	std::string path = fFolder + "/clip.png";
	{
		FILE* file = fopen(path.c_str(), "wb");
		ASSERT_NE(nullptr, file);
		fwrite(png.data(), 1, png.size(), file);
		fclose(file);
	}
	QE_PixelBuffer pasted;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &pasted, 0));
	EXPECT_TRUE(SamePixels(window->Layer()->View()->Image(), pasted));
	const std::string& bmp = sBmp[0];
	ASSERT_GT(bmp.size(), 54u);
	EXPECT_EQ('B', bmp[0]);
	EXPECT_EQ('M', bmp[1]);
	EXPECT_EQ(bmp.size(), Little32(bmp, 2));
	EXPECT_EQ(101u, Little32(bmp, 14 + 4));
	EXPECT_EQ(37u, Little32(bmp, 14 + 8));
	EXPECT_EQ(54u + 101u * 4u * 37u, bmp.size());
	window->Destroy();
}

// The main window's Render command: the window runs modally over it, the
// main window is usable again once the frame is done, keeps the window in
// its list and forgets it when Escape closes it.
TEST_F(RenderWindow, MainWindowRendersAndForgetsTheWindow)
{
	if (!fDisplay)
		GTEST_SKIP() << "no offscreen video driver";
	InstallExportHost();
	VanuWnd* main = new VanuWnd(QE_String(fDocPath.c_str()));
	QE_Wnd::DeletionWatch mainWatch(main);
	main->Show();
	bool mainDisabled = false;
	ModalDriver driver(fOwner);
	driver.Start(std::vector<std::function<bool()>>{[&] {
		if (WindowIdByTitle("Render...") == 0)
			return false;
		mainDisabled = !HostWindowEnabled(main->Handle());
		return true;
	}});
	main->HandleMessage(QE_Message(MSG_RENDER));
	driver.Stop();
	EXPECT_FALSE(driver.Overran()) << "the render's modal loop did not end";
	ASSERT_FALSE(mainWatch.WindowDeleted());
	EXPECT_TRUE(mainDisabled);
	EXPECT_TRUE(HostWindowEnabled(main->Handle()));
	EXPECT_EQ(1, main->CountRenderWindows());
	Uint32 done = WindowIdByTitle("Render...done!");
	ASSERT_NE(0u, done);
	PushHostKey(done, SDLK_ESCAPE);
	DeliverPendingEvents();
	EXPECT_EQ(0, main->CountRenderWindows());
	EXPECT_EQ(0u, WindowIdByTitle("Render...done!"));
	main->Destroy();
	RemoveExportHost();
}

}	// namespace

}	// namespace renderwnd_test

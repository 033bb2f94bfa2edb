/*
 * Sends each printed text to the console window, to standard error or to a queue. PrintToConsole
 * chooses by run and thread; on the window thread PrintOnWindowThread opens the window when
 * needed, and Print cuts the text into lines for the line view. Texts from other threads wait in
 * sQueue until FlushConsoleQueue runs on the window thread. The window's constructor sets sConsole
 * and its destructor clears it; no lock guards that pointer, so its users belong on the window
 * thread.
 */
#include "scripting/luaconsole.h"

#include <cstdio>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "gui/qe_alert.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_screen.h"
#include "gui/widgets/qe_scrollbar.h"
#include "gui/widgets/qe_scrollview.h"
#include "platform/host_events.h"
#include "scripting/luahost.h"

static LuaConsole* sConsole = nullptr;	// not owned: the window deletes itself

namespace {
struct QueuedLine {
	std::string fText;
	rgb_color fColor;
};

std::mutex sQueueLock;			// guards sQueue
std::vector<QueuedLine> sQueue;	// lines printed off the window thread, oldest first
// These two are guarded by sQueueLock as well.
std::thread::id sWindowThread;
bool sWindowThreadKnown = false;
}	// namespace

void
NoteWindowThread()
{
	std::lock_guard<std::mutex> guard(sQueueLock);
	// A later call from another thread moves the console to that thread.
	sWindowThread = std::this_thread::get_id();
	sWindowThreadKnown = true;
}

bool
OnWindowThread()
{
	std::lock_guard<std::mutex> guard(sQueueLock);
	// Until a thread has been noted, every thread passes, so early texts are printed and not
	// queued.
	return !sWindowThreadKnown || sWindowThread == std::this_thread::get_id();
}

LuaConsole*
TheLuaConsole()
{
	return sConsole;
}

LuaConsoleView::LuaConsoleView()
	: QE_View(3)
{
}

LuaConsoleView::~LuaConsoleView()
{
	for (int i = 0; i < fLines.Count(); i++)
		delete static_cast<LuaConsoleLine*>(fLines.GetItem(i));
}

const LuaConsoleLine*
LuaConsoleView::LineAt(int index) const
{
	if (index < 0 || index >= fLines.Count())
		return nullptr;
	return static_cast<const LuaConsoleLine*>(fLines.GetItem(index));
}

void
LuaConsoleView::AddLine(const char* text, const rgb_color& color)
{
	// When there is no memory for the line object, the line is dropped.
	LuaConsoleLine* line = new (std::nothrow) LuaConsoleLine{QE_String(text), color};
	if (line == nullptr)
		return;
	fLines.Add(line);
	// The 129th line pushes out the one at index 0. The new line is at the end, so the pointer to
	// it stays valid for the measuring below.
	while (fLines.Count() > LUA_CONSOLE_MAX_LINES)
		delete static_cast<LuaConsoleLine*>(fLines.RemoveAt(0));

	int lineHeight = gRegularFont != nullptr ? gRegularFont->Height() : 0;
	int width = gRegularFont != nullptr ? gRegularFont->StringWidth(line->fText.CStr()) : 0;
	if (width < Size().x)
		width = Size().x;	// the widest line ever added: the view never narrows
	// Must match Draw, which puts line i at i * lineHeight: with a height of 14, ten lines make
	// the view 140 high.
	ResizeTo(width, lineHeight * fLines.Count());
}

void
LuaConsoleView::Draw()
{
	QE_Graphics* graphics = Graphics();
	if (graphics != nullptr) {
		graphics->ClearToColor(DialogBackground);
		graphics->SetFont(gRegularFont);
		int lineHeight = gRegularFont != nullptr ? gRegularFont->Height() : 0;
		for (int i = 0; i < fLines.Count(); i++) {
			const LuaConsoleLine* line = LineAt(i);
			graphics->SetRGBColor(line->fColor);
			graphics->MoveTo(0, i * lineHeight);
			graphics->DrawText(line->fText.CStr(), 1, 3);	// from the pen, pen at the top
		}
	}
	QE_View::Draw();
}

LuaConsoleLayer::LuaConsoleLayer()
	: QE_Layer(15)
{
}

void
LuaConsoleLayer::Draw()
{
	QE_Graphics* graphics = Graphics();
	if (graphics != nullptr)
		graphics->ClearToColor(DialogBackground);
	QE_Layer::Draw();
}

LuaConsole::LuaConsole()
	: QE_Wnd("Lua Console", QE_Rect(32, 32, 287, 159), true, WND_TOOL, ScriptWindow())
{
	// Set first, so that a line printed while the window is being set up finds this console and
	// opens no second one.
	sConsole = this;
	ResizeTo(400, 128);
	QE_Rect work = ScreenWorkArea();
	// The 128 is the height set above and the 32 a gap below it: with the work area ending at
	// 1040, the top is at 880.
	MoveTo(work.left + 3, work.bottom - 128 - 32);
	SetLocationKey("LuaConsole");
	SetShapeKey("LuaConsole");
	Show();
}

LuaConsole::~LuaConsole()
{
	// A console that the pointer no longer names must not clear it for another one.
	if (sConsole == this)
		sConsole = nullptr;
}

void
LuaConsole::CreateContents()
{
	QE_Rect client = Bounds();
	LuaConsoleLayer* layer = new LuaConsoleLayer();
	layer->ResizeTo(client.Width(), client.Height());
	fScrollView = new QE_ScrollView(client.Width(), client.Height(), 15);
	fScrollView->SetFramed(false);
	layer->AddView(fScrollView);
	fLineView = new LuaConsoleView();
	fScrollView->SetView(fLineView);
	AddLayer(layer);
}

void
LuaConsole::GetSizeLimits(QE_Point* minimum, QE_Point* maximum)
{
	// The base fills in both limits first; only the minimum is then replaced.
	QE_Wnd::GetSizeLimits(minimum, maximum);
	minimum->x = 128;
	minimum->y = 100;
}

void
LuaConsole::Print(const char* text, const rgb_color& color)
{
	// Both are null until CreateContents has run, and text printed before that is dropped.
	if (fLineView == nullptr || fScrollView == nullptr)
		return;
	// Every part that ends at a line feed is a line, an empty part an empty
	// line; the rest after the last line feed only when it is not empty.
	const char* start = text;
	// "a\n\nb" gives the lines "a", "" and "b"; "a\n" gives only "a".
	for (const char* c = text; *c != '\0'; c++) {
		if (*c != '\n')
			continue;
		// The part ends at a line feed, not at a NUL, so it is copied into a string that has one.
		fLineView->AddLine(std::string(start, c - start).c_str(), color);
		start = c + 1;
	}
	// The second test is for an empty text, which still prints one empty line.
	if (*start != '\0' || start == text)
		fLineView->AddLine(start, color);

	// The view has just grown, so the bars are updated before they are set. The large value stands
	// for the end of the text.
	fScrollView->UpdateScrollBars();
	fScrollView->VerticalScrollBar()->SetValue(1000000);
	fScrollView->Dispatch(MSG_VERTICAL_SCROLL);
	fScrollView->HorizontalScrollBar()->SetValue(0);
	fScrollView->Dispatch(MSG_HORIZONTAL_SCROLL);
}

static bool
HaveWindowSystem()
{
	return HostVideoStarted() || HostStartVideo();
}

static void
PrintOnWindowThread(const char* text, const rgb_color& color)
{
	if (!HaveWindowSystem()) {
		fprintf(stderr, "%s\n", text);
		return;
	}
	// The constructor stores the window in sConsole, so the result of new is not kept here.
	if (sConsole == nullptr)
		new LuaConsole();	// deletes itself with its system window
	if (sConsole != nullptr)
		sConsole->Print(text, color);
}

// An unattended run has nobody to read a console window: every text goes to
// standard error as it is printed, from whichever thread prints it, whole.
static void
PrintUnattended(const char* text)
{
	static std::mutex sErrorLock;
	std::lock_guard<std::mutex> guard(sErrorLock);
	fprintf(stderr, "%s\n", text);
	fflush(stderr);
}

void
PrintToConsole(const char* text, const rgb_color& color)
{
	if (text == nullptr)
		text = "";
	if (IsUnattended()) {
		// Off the window thread this call does nothing, and lines queued earlier then come out
		// after this text.
		FlushConsoleQueue();	// lines queued before the run became unattended
		PrintUnattended(text);
		return;
	}
	if (!OnWindowThread()) {
		std::lock_guard<std::mutex> guard(sQueueLock);
		// The queue holds its own copy of the text, as the caller's may be gone by the time it is
		// printed.
		sQueue.push_back(QueuedLine{text, color});
		return;
	}
	FlushConsoleQueue();	// keeps the order of the lines queued before
	PrintOnWindowThread(text, color);
}

void
FlushConsoleQueue()
{
	if (!OnWindowThread())
		return;
	std::vector<QueuedLine> lines;
	{
		std::lock_guard<std::mutex> guard(sQueueLock);
		// Taken out under the lock but printed without it: a print made while the window opens
		// would ask for the same lock, which a std::mutex does not grant twice to one thread.
		lines.swap(sQueue);
	}
	for (const QueuedLine& line : lines) {
		// Asked again for each line, as the run may have become unattended since the line was
		// queued.
		if (IsUnattended())
			PrintUnattended(line.fText.c_str());
		else
			PrintOnWindowThread(line.fText.c_str(), line.fColor);
	}
}

void
CloseScriptConsole()
{
	// sConsole is left to the window's destructor to clear.
	if (sConsole != nullptr)
		sConsole->Destroy();
}

void
RaiseScriptConsole()
{
	if (sConsole != nullptr)
		sConsole->Activate();
}

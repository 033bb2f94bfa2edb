// bench/playback_bench.cpp: playback of a 1920 x 1080 document of 1,000 or
// 100 shapes at 24 fps in a document view in an offscreen window, for 10 s
// of the real clock, with frame skipping off and on, with the Timeline window
// closed and shown (its current-frame marker then moves at every frame).
// Counters: frames shown per second against the document's rate, and the
// frames jumped over per second (only with skipping allowed; without it the
// animation falls behind and the sound slows instead).
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "app/vanu_docview.h"
#include "app/vanu_preferences.h"
#include "app/vanuapp.h"
#include "bench/bench_document.h"
#include "bench/bench_setup.h"
#include "core/qe_message.h"
#include "core/qe_stopwatch.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/vanudoc.h"
#include "panels/panelhost.h"
#include "panels/timelinewnd.h"
#include "platform/host_events.h"
#include "render/layerrenderer.h"

namespace {

constexpr float kSeconds = 10.0f;
constexpr float kRate = 24.0f;

// The main window's part: the frame change and Stop go back to the view.
class HostWindow : public QE_Wnd {
public:
	HostWindow()
		: QE_Wnd("playback bench", QE_Rect(0, 0, kBenchWidth - 1, kBenchHeight + 199), false,
			WND_APPLICATION, nullptr)
	{
	}
	void MessageReceived(const QE_Message& message) override
	{
		if (fDocView != nullptr && (message.fWhat == 1004 || message.fWhat == 1102))
			fDocView->HandleMessage(message);
	}
	VanuDocView* fDocView = nullptr;
};

// The main window's tool windows: only the Timeline, when the run shows it.
class TimelineOnly : public VanuToolWindows {
public:
	QE_Handler* ToolsWindow() override { return nullptr; }
	QE_Handler* TimelineWindow() override { return fTimeline; }
	QE_Handler* StyleWindow() override { return nullptr; }
	QE_Handler* ActionsWindow() override { return nullptr; }
	TimelineWnd* fTimeline = nullptr;
};

// Counts the ticks and the frames each jumps over.
class CountingDocView : public VanuDocView {
public:
	using VanuDocView::VanuDocView;
	void MessageReceived(const QE_Message& message) override
	{
		if (message.fWhat == 1106) {
			fTicks++;
			int before = Document()->CurFrame();
			int skipped = FramesToSkip();
			VanuDocView::MessageReceived(message);
			if (Document()->CurFrame() > before && ViewOptions().fAllowFrameSkipping)
				fSkipped += skipped;
			return;
		}
		VanuDocView::MessageReceived(message);
	}
	long fTicks = 0;
	long fSkipped = 0;
};

void
Playback(benchmark::State& state)
{
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	if (!HostStartVideo()) {
		state.SkipWithError("no offscreen video driver");
		return;
	}
	SetUpDocumentRendering();
	InstallLayerRenderer();
	CreateToolkitFonts();
	ResetColorScheme();
	ResetPreferences();
	InstallPanelHost();
	VanuApp app;
	VanuDoc doc;
	const int shapes = int(state.range(2));
	if (!ReadBenchDocument(doc, shapes)) {
		state.SkipWithError("the document did not read");
		return;
	}
	doc.SetFps(kRate);
	doc.SetStartFrame(1);
	doc.SetEndFrame(100000);	// no wrap during the run
	doc.SetCurrentLayer(doc.Layer(0));
	ViewOptions().fAllowFrameSkipping = state.range(0) != 0;

	HostWindow* window = new HostWindow();
	CountingDocView* view = new CountingDocView(window->Bounds());
	window->AddLayer(view);
	window->fDocView = view;
	view->SetDocument(&doc);
	TimelineOnly tools;
	if (state.range(1) != 0) {
		tools.fTimeline = new TimelineWnd(window, &doc);
		view->SetToolWindows(&tools);
	}
	doc.SetCurFrame(1);

	long shown = 0;
	long skipped = 0;
	float seconds = 0.0f;
	for (auto _ : state) {
		view->fTicks = 0;
		view->fSkipped = 0;
		view->HandleMessage(QE_Message(1103));
		QE_Stopwatch clock;
		clock.Start();
		while (clock.Seconds() < kSeconds) {
			host_event event;
			if (HostWaitEvent(&event) == HOST_EVENT_READY)
				DeliverWindowEvent(event);
		}
		seconds = clock.Seconds();
		view->HandleMessage(QE_Message(1102));
		shown = view->fTicks;	// each tick shows one frame
		skipped = view->fSkipped;
	}
	state.counters["doc_fps"] = kRate;
	state.counters["shown_fps"] = double(shown) / seconds;
	state.counters["skipped_per_s"] = double(skipped) / seconds;
	state.counters["frames_advanced_per_s"] = double(doc.CurFrame() - 1) / seconds;
	state.counters["skipping"] = double(state.range(0));
	state.counters["timeline"] = double(state.range(1));
	state.counters["shapes"] = double(shapes);
	view->SetToolWindows(nullptr);
	view->SetDocument(nullptr);
	if (tools.fTimeline != nullptr)
		tools.fTimeline->Destroy();
	window->Destroy();
	RemovePanelHost();
	DeleteToolkitFonts();
}

}	// namespace

// Arguments: frame skipping, Timeline shown, shape count.
BENCHMARK(Playback)
	->ArgsProduct({{0, 1}, {0, 1}, {100, 1000}})
	->Iterations(1)
	->Unit(benchmark::kSecond);

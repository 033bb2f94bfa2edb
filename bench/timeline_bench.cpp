// bench/timeline_bench.cpp: the timeline view at work. A full paint of 64
// keyed rows over 10,000 frames at 1,920 pixels wide and one pixel a frame;
// one step of the horizontal scroll bar; one playback tick on the fast path
// (only the strip between two frames is drawn); one step of a key drag on a
// vector layer of 5,000 points keyed at frames 10 and 20, which moves all
// 5,000 keys of the dragged frame.
#include <benchmark/benchmark.h>

#include "core/qe_message.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "gui/widgets/qe_scrollbar.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "panels/timelineview.h"

namespace {

const int kWidth = 1920;
const int kRowCount = 64;
const int kFrames = 10000;

// A layer of 64 number channels, every one keyed every 7 frames.
class WideLayer : public VanuLayer {
public:
	WideLayer()
	{
		static const int kKinds[] = {INTERP_LINEAR, INTERP_SMOOTH, INTERP_EASE, INTERP_STEP,
			INTERP_EASE_IN, INTERP_EASE_OUT};
		for (int r = 0; r < kRowCount; r++) {
			for (int f = 1 + r % 7; f < kFrames; f += 7) {
				fRows[r].SetValue(f, float(f % 13));
				fRows[r].SetKeyInterp(f, kKinds[(f / 7) % 6], 0.0f, 0.0f);
			}
		}
	}

	int CountChannels() override { return kRowCount; }
	void GetChannelInfo(int row, ChannelInfo& info) override
	{
		info.fID = TIMELINE_FIRST_CHANNEL + row;
		info.fName = "Row";
		info.fSubChannels = 1;
	}
	AnimChannel* Channel(int row, int, VanuDoc*) override
	{
		return row >= 0 && row < kRowCount ? &fRows[row] : nullptr;
	}

	AnimVal fRows[kRowCount];
};

class RootView : public QE_View {
public:
	RootView() : QE_View(FOLLOW_LEFT | FOLLOW_TOP) {}
};

// A timeline of the given height in a layer of its own, over the document.
struct Bench {
	Bench(VanuDoc& doc, int height) : fLayer(15)
	{
		CreateToolkitFonts();
		for (bool& shown : TimelineView::sChannelShown)
			shown = true;
		TimelineView::sChannelShownLoaded = true;
		fLayer.ResizeTo(kWidth, height);
		RootView* root = new RootView;
		root->ResizeTo(kWidth, height);
		fLayer.AddView(root);
		fView = new TimelineView(QE_Rect(0, 0, kWidth - 1, height - 1));
		root->AddChild(fView);
		fView->SetDocument(&doc);
	}

	~Bench() { DeleteToolkitFonts(); }

	QE_Layer fLayer;
	TimelineView* fView = nullptr;	// owned by the layer's root view
};

void
AddWideLayer(VanuDoc& doc)
{
	VanuLayer* layer = new WideLayer;
	doc.AddLayer(layer);
	doc.SetCurrentLayer(layer);
	doc.SetEndFrame(kFrames);
}

const int kWideHeight = (kRowCount + 6) * TIMELINE_ROW_HEIGHT;

void
TimelineFullPaint(benchmark::State& state)
{
	VanuDoc doc;
	AddWideLayer(doc);
	Bench bench(doc, kWideHeight);
	bench.fView->SetFrameWidth(1);
	for (auto _ : state)
		bench.fView->Draw();
	state.counters["frames"] = double(bench.fView->FrameCount());
	state.counters["rows"] = double(bench.fView->RowCount());
}

void
TimelineScrollStep(benchmark::State& state)
{
	VanuDoc doc;
	AddWideLayer(doc);
	Bench bench(doc, kWideHeight);
	bench.fView->SetFrameWidth(1);
	bench.fView->Draw();
	QE_ScrollBar* bar = bench.fView->HorizontalScrollBar();
	int value = 0;
	for (auto _ : state) {
		value = value < 5000 ? value + 1 : 0;
		bar->SetValue(value);
		bench.fView->MessageReceived(QE_Message(TIMELINE_HSCROLL));
	}
}

void
TimelinePlaybackTick(benchmark::State& state)
{
	VanuDoc doc;
	AddWideLayer(doc);
	Bench bench(doc, kWideHeight);
	bench.fView->SetFrameWidth(1);
	bench.fView->Draw();
	int frame = 1;
	for (auto _ : state) {
		if (frame >= 1500) {
			state.PauseTiming();
			frame = 1;
			bench.fView->SetFrame(frame, false);
			state.ResumeTiming();
		}
		bench.fView->SetFrame(++frame, true);
	}
}

void
TimelineKeyDragStep(benchmark::State& state)
{
	VanuDoc doc;
	MeshLayer* layer = static_cast<MeshLayer*>(VanuLayer::CreateLayer(LT_VECTOR));
	doc.AddLayer(layer);
	doc.SetCurrentLayer(layer);
	const int kPoints = 5000;
	for (int i = 0; i < kPoints / 2; i++) {	// each a curve of two points
		QE_Vector2 position(float(i % 100) * 0.01f, float(i / 100) * 0.01f);
		layer->Mesh().AddPoint(position, -1, 0);
	}
	for (int i = 0; i < kPoints; i++) {
		AnimVec2& motion = layer->Mesh().PointAt(i)->fAnimPos;
		motion.SetValue(10, QE_Vector2(float(i), 0.0f));
		motion.SetValue(20, QE_Vector2(float(i), 1.0f));
	}
	Bench bench(doc, 400);
	// Row 0 is the motion of every point; a press on its key at frame 10
	// starts the drag, and each move is one step of it.
	int y = bench.fView->NamesRect().top + 8;
	int width = bench.fView->FrameWidth();
	auto x = [&](int frame) { return TIMELINE_AREA_LEFT + (frame + 1) * width; };
	QE_Message message(0);
	bench.fLayer.MouseDown(x(10), y, 1, 0, message);
	bool there = false;
	for (auto _ : state) {
		there = !there;
		bench.fLayer.MouseMoved(x(there ? 11 : 10), y, 0, message);
	}
	bench.fLayer.MouseUp(x(10), y, 1, 0, message);
	state.counters["points"] = double(layer->Mesh().GetNumPoints());
}

}	// namespace

BENCHMARK(TimelineFullPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(TimelineScrollStep)->Unit(benchmark::kMillisecond);
BENCHMARK(TimelinePlaybackTick)->Unit(benchmark::kMillisecond);
BENCHMARK(TimelineKeyDragStep)->Unit(benchmark::kMillisecond);

// bench/doc_open_bench.cpp: opening a document in the editor, as far as its
// size matters: the document read from its text, its vector layer made
// current and the timeline's rows built for it (every channel of every point
// scanned for keys), for a layer of 1,000, 10,000 and 50,000 points, each
// point ending one of the layer's two-point curves. Then, on the timeline of
// the open document, selecting all keys of such a layer and the key commands
// that follow it: the interpolation the key menu ticks and Delete (which
// leaves the keys at frame 0). The counter "per_point" is the processor time
// per point; it should not grow with the count.
#include <memory>

#include <benchmark/benchmark.h>

#include "core/qe_memorystream.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "panels/timelineview.h"

namespace {

const int kWidth = 1280;
const int kHeight = 400;

class RootView : public QE_View {
public:
	RootView() : QE_View(FOLLOW_LEFT | FOLLOW_TOP) {}
};

// The text of a document with one vector layer of the given number of points.
bool
WriteDocument(int points, QE_MemoryStream& text)
{
	VanuDoc doc;
	MeshLayer* layer = static_cast<MeshLayer*>(VanuLayer::CreateLayer(LT_VECTOR));
	doc.AddLayer(layer);
	for (int i = 0; i < points / 2; i++) {
		QE_Vector2 position(float(i % 200) * 0.005f, float(i / 200) * 0.005f);
		layer->Mesh().AddPoint(position, -1, 0);
	}
	if (text.Open(0) != 0)
		return false;
	doc.Write(text, "bench");
	return layer->Mesh().GetNumPoints() == points;
}

void
DocumentOpen(benchmark::State& state)
{
	int points = int(state.range(0));
	QE_MemoryStream text;
	if (!WriteDocument(points, text)) {
		state.SkipWithError("the document was not made");
		return;
	}
	CreateToolkitFonts();
	QE_Layer layer(FOLLOW_LEFT | FOLLOW_TOP);
	layer.ResizeTo(kWidth, kHeight);
	RootView* root = new RootView;
	root->ResizeTo(kWidth, kHeight);
	layer.AddView(root);
	TimelineView* timeline = new TimelineView(QE_Rect(0, 0, kWidth - 1, kHeight - 1));
	root->AddChild(timeline);
	for (auto _ : state) {
		text.Rewind();
		std::unique_ptr<VanuDoc> doc(new VanuDoc(&text));
		if (doc->LoadFailed() || doc->CountLayers() != 1) {
			state.SkipWithError("the document did not read");
			break;
		}
		doc->SetCurrentLayer(doc->Layer(0));
		timeline->SetDocument(doc.get());
		timeline->SetDocument(nullptr);
	}
	state.counters["points"] = double(points);
	state.counters["per_point"] = benchmark::Counter(double(points),
		benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	DeleteToolkitFonts();
}

void
SelectAllKeys(benchmark::State& state)
{
	int points = int(state.range(0));
	QE_MemoryStream text;
	if (!WriteDocument(points, text)) {
		state.SkipWithError("the document was not made");
		return;
	}
	text.Rewind();
	std::unique_ptr<VanuDoc> doc(new VanuDoc(&text));
	if (doc->LoadFailed() || doc->CountLayers() != 1) {
		state.SkipWithError("the document did not read");
		return;
	}
	doc->SetCurrentLayer(doc->Layer(0));
	CreateToolkitFonts();
	{
		QE_Layer layer(FOLLOW_LEFT | FOLLOW_TOP);
		layer.ResizeTo(kWidth, kHeight);
		RootView* root = new RootView;
		root->ResizeTo(kWidth, kHeight);
		layer.AddView(root);
		TimelineView* timeline = new TimelineView(QE_Rect(0, 0, kWidth - 1, kHeight - 1));
		root->AddChild(timeline);
		timeline->SetDocument(doc.get());
		for (auto _ : state) {
			timeline->SelectAllKeys();
			benchmark::DoNotOptimize(timeline->SelectedKeysInterp());
			timeline->DeleteSelectedKeys();
		}
		timeline->SetDocument(nullptr);
	}
	state.counters["points"] = double(points);
	state.counters["per_point"] = benchmark::Counter(double(points),
		benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	DeleteToolkitFonts();
}

}	// namespace

BENCHMARK(DocumentOpen)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectAllKeys)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

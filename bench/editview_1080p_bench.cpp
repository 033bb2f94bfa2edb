// bench/editview_1080p_bench.cpp: one redraw of a 1920 x 1080 editing view
// (VanuView::DrawMe: the layer passes, the overlay, the frame) of the
// generated documents of bench/bench_document.h with N shapes, without onion
// skins and with four. The time per iteration is the time of one redraw; it
// should grow linearly with N, and each onion skin adds one outline pass.
#include <benchmark/benchmark.h>

#include "app/onionskins.h"
#include "app/vanu_view.h"
#include "bench/bench_document.h"
#include "bench/bench_setup.h"
#include "core/qe_blendtables.h"
#include "core/qe_imagecodec.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "render/documentseams.h"

namespace {

class RootView : public QE_View {
public:
	RootView() : QE_View(FOLLOW_LEFT | FOLLOW_TOP) {}
};

void
Setup()
{
	SetUpDocumentRendering();
}

void
EditViewRedraw(benchmark::State& state)
{
	Setup();
	VanuDoc doc;
	if (!ReadBenchDocument(doc, int(state.range(0)))) {
		state.SkipWithError("the document did not read");
		return;
	}
	doc.SetCurrentLayer(doc.Layer(0));
	OnionSkinSettings saved = OnionSkins();
	for (int i = 0; i < int(state.range(1)); i++)
		OnionSkins().fFrames[i] = 2 + i;	// frames other than the current one
	QE_Layer layer(FOLLOW_LEFT | FOLLOW_TOP);
	layer.ResizeTo(kBenchWidth, kBenchHeight);
	RootView* root = new RootView();
	root->ResizeTo(kBenchWidth, kBenchHeight);
	layer.AddView(root);
	VanuView* view = new VanuView(QE_Rect(0, 0, kBenchWidth - 1, kBenchHeight - 1), &doc,
		FOLLOW_LEFT | FOLLOW_TOP, false);
	root->AddChild(view);
	view->Draw();	// attaches the target and fits the frame
	for (auto _ : state)
		view->DrawMe();
	state.counters["shapes"] = double(state.range(0));
	state.counters["onion_skins"] = double(state.range(1));
	OnionSkins() = saved;
}

}	// namespace

BENCHMARK(EditViewRedraw)
	->ArgsProduct({{100, 1000, 10000}, {0, 4}})
	->Unit(benchmark::kMillisecond);

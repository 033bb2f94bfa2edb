// bench/bench_setup.h: what the document benchmarks do before their first
// run and report after it.
#pragma once

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "core/qe_blendtables.h"
#include "core/qe_imagecodec.h"
#include "render/documentseams.h"

// The blend tables, the image codecs and the document seams, once.
inline void
SetUpDocumentRendering()
{
	static bool done = false;
	if (done)
		return;
	done = true;
	BuildBlendTables();
	InitImageCodecs();
	InstallDocumentSeams();
}

// The process's peak resident memory so far, as the counter "peak_rss_mb".
inline void
ReportPeakMemory(benchmark::State& state)
{
	struct rusage usage;
	getrusage(RUSAGE_SELF, &usage);
	state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}

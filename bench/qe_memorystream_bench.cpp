// bench/qe_memorystream_bench.cpp: typed reads from a memory stream, the path
// every undo snapshot and layer copy is read back through.
#include <benchmark/benchmark.h>

#include "core/qe_memorystream.h"
#include "core/qe_vector2.h"

static void
ReadPointRecords(benchmark::State& state)
{
	QE_MemoryStream stream;
	stream.Open(0);
	for (int i = 0; i < 10000; i++) {
		stream.WriteString("\t\tpoint ");
		stream.WriteInt(i);
		stream.WriteSpace();
		stream.WriteVector2(QE_Vector2(i * 0.25f, -i * 1.5f));
		stream.WriteSpace();
		stream.WriteBool(i % 2 == 0);
		stream.WriteNewline();
	}
	for (auto _ : state) {
		stream.Rewind();
		int32_t index;
		QE_Vector2 v;
		bool flag;
		int64_t records = 0;
		while (stream.NextWord() != nullptr && stream.ReadInt(index) && stream.ReadVector2(v)
			&& stream.ReadBool(flag))
			records++;
		benchmark::DoNotOptimize(records);
	}
	state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(ReadPointRecords);

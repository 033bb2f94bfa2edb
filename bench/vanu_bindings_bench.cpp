// bench/vanu_bindings_bench.cpp: the cost of a channel binding. 1,000,000
// calls of fTranslation:GetValue(f) from Lua (each gives a new QE_Vector3
// that Lua's collector owns) against the same 1,000,000 calls in C++; prints
// the nanoseconds per call of each and their ratio, then runs both as
// benchmarks.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include <benchmark/benchmark.h>
#include <tolua++.h>

extern "C" {
#include <lua.h>
}

#include "core/qe_vector3.h"
#include "lib_vanu/vanulayer.h"
#include "scripting/bindings/vanu_module.h"
#include "scripting/luahost.h"

namespace {

constexpr int kCalls = 1000000;

// A layer whose translation is keyed at frames 0 and 48, so that every
// GetValue interpolates.
void
KeyLayer(VanuLayer& layer)
{
	layer.fTranslation.SetValue(0, QE_Vector3(0.0f, 0.0f, 0.0f));
	layer.fTranslation.SetValue(48, QE_Vector3(1.0f, 2.0f, 3.0f));
}

// The host with the modules, the layer as the global "layer" and the
// function Calls(n) making n calls of GetValue over frames 0 to 71.
class LuaCalls {
public:
	LuaCalls()
	{
		KeyLayer(fLayer);
		fHost.OpenToolkitModules();
		OpenVanuModule(fHost.State());
		tolua_pushusertype(fHost.State(), &fLayer, "VanuLayer");
		lua_setglobal(fHost.State(), "layer");
		fHost.RunString("function Calls(n) local t = layer.fTranslation local v"
			" for i = 1, n do v = t:GetValue(i % 72) end return v end", "bench");
	}

	// One call into the script as the program makes it, the collection of
	// the vectors made included.
	void Run(int calls)
	{
		fHost.BeginFunctionCall("Calls");
		fHost.PushNumber(calls);
		fHost.Call();
		fHost.CollectGarbage();
	}

private:
	VanuLayer fLayer;
	LuaHost fHost;
};

void
CppCalls(VanuLayer& layer, int calls)
{
	for (int i = 1; i <= calls; i++) {
		QE_Vector3 v = layer.fTranslation.GetValue(i % 72);
		benchmark::DoNotOptimize(v);
	}
}

// The fastest of five runs of the calls, in nanoseconds per call.
template <typename Calls>
double
BestNsPerCall(Calls calls)
{
	double best = 1e30;
	for (int run = 0; run < 5; run++) {
		auto start = std::chrono::steady_clock::now();
		calls(kCalls);
		std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
		best = std::min(best, elapsed.count() / kCalls);
	}
	return best;
}

void
LuaGetValue(benchmark::State& state)
{
	LuaCalls lua;
	for (auto _ : state)
		lua.Run(kCalls);
	state.counters["ns_per_call"] = benchmark::Counter(double(state.iterations()) * kCalls,
		benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(LuaGetValue)->Unit(benchmark::kMillisecond);

void
CppGetValue(benchmark::State& state)
{
	VanuLayer layer;
	KeyLayer(layer);
	for (auto _ : state)
		CppCalls(layer, kCalls);
	state.counters["ns_per_call"] = benchmark::Counter(double(state.iterations()) * kCalls,
		benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(CppGetValue)->Unit(benchmark::kMillisecond);

}	// namespace

int
main(int argc, char** argv)
{
	LuaCalls lua;
	VanuLayer layer;
	KeyLayer(layer);
	double fromLua = BestNsPerCall([&](int calls) { lua.Run(calls); });
	double fromCpp = BestNsPerCall([&](int calls) { CppCalls(layer, calls); });
	std::printf("%d calls of fTranslation:GetValue(f): Lua %.1f ns per call, C++ %.1f ns per call,"
		" ratio Lua/C++ %.1f\n", kCalls, fromLua, fromCpp, fromLua / fromCpp);
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}

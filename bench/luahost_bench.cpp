// bench/luahost_bench.cpp: the cost of calling into scripts: one protocol call
// as the program makes it (begin, two pushes, call, collect), and one addition
// of two QE.Vector2 handles from Lua (a new Lua-owned result and its collection).
#include <benchmark/benchmark.h>

extern "C" {
#include <lua.h>
}

#include "scripting/luahost.h"

namespace {

void
ProtocolCall(benchmark::State& state)
{
	LuaHost host;
	host.OpenToolkitModules();
	host.RunString("function Add(a, b) return a + b end", "bench");
	for (auto _ : state) {
		host.BeginFunctionCall("Add");
		host.PushNumber(1);
		host.PushNumber(2);
		host.Call();
		host.CollectGarbage();
	}
}
BENCHMARK(ProtocolCall);

void
Vector2Addition(benchmark::State& state)
{
	LuaHost host;
	host.OpenToolkitModules();
	host.RunString("a = QE.Vector2:new_local() a:Set(1, 2) b = QE.Vector2:new_local() b:Set(3, 4)"
		" function AddMany(n) local c for i = 1, n do c = a + b end return c end", "bench");
	const int kBatch = 1000;	// additions per protocol call, so the call's cost fades
	for (auto _ : state) {
		host.BeginFunctionCall("AddMany");
		host.PushNumber(kBatch);
		host.Call();
	}
	state.SetItemsProcessed(state.iterations() * kBatch);
	state.counters["ns_per_addition"] = benchmark::Counter(double(state.iterations()) * kBatch,
		benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Vector2Addition);

}	// namespace

// bench/mesh_bindings_bench.cpp: the cost of the mesh bindings from Lua.
// 10,000 calls of M_Mesh:AddPoint, each extending one open curve at its last
// point (every call ends with the mesh's orphan clean-up), then 10,000 reads of
// mesh:Point(i).fPos over those points; prints the nanoseconds per call of
// each, the best of five runs on a fresh mesh.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include <tolua++.h>

extern "C" {
#include <lua.h>
}

#include "lib_vanu/m_mesh.h"
#include "scripting/bindings/vanu_module.h"
#include "scripting/luahost.h"

namespace {

constexpr int kCalls = 10000;

const char kFunctions[] =
	"function AddPoints(n)"
	"  local v = QE.Vector2:new_local()"
	"  v:Set(0, 0) mesh:AddPoint(v, -1, 0)"
	"  for i = 1, n do v:Set(i / n, (i % 7) / 7) mesh:AddPoint(v, mesh:CountPoints() - 1, 0) end"
	" end "
	"function ReadPoints(n)"
	"  local count, x = mesh:CountPoints(), 0"
	"  for i = 1, n do x = x + mesh:Point(i % count).fPos.x end"
	"  return x"
	" end";

// Nanoseconds per call of one run of name(kCalls) on the mesh as it stands.
double
TimeCalls(LuaHost& host, const char* name)
{
	auto start = std::chrono::steady_clock::now();
	host.BeginFunctionCall(name);
	host.PushNumber(kCalls);
	host.Call();
	std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
	host.CollectGarbage();
	return elapsed.count() / kCalls;
}

}	// namespace

int
main()
{
	double add = 1e30;
	double read = 1e30;
	int points = 0;
	for (int run = 0; run < 5; run++) {
		M_Mesh mesh;
		LuaHost host;
		host.OpenToolkitModules();
		OpenVanuModule(host.State());
		tolua_pushusertype(host.State(), &mesh, "M_Mesh");
		lua_setglobal(host.State(), "mesh");
		host.RunString(kFunctions, "bench");
		add = std::min(add, TimeCalls(host, "AddPoints"));
		read = std::min(read, TimeCalls(host, "ReadPoints"));
		points = mesh.GetNumPoints();
	}
	std::printf("%d calls of M_Mesh:AddPoint from Lua (to a curve growing to %d points):"
		" %.1f ns per call\n", kCalls, points, add);
	std::printf("%d reads of mesh:Point(i).fPos from Lua: %.1f ns per read\n", kCalls, read);
	return 0;
}

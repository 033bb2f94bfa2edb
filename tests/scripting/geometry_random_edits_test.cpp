// tests/scripting/geometry_random_edits_test.cpp: a long seeded sequence of
// mesh and skeleton edits made through the script bindings, with the model's
// indices checked from C++ after every step: every curve, shape, group and
// membership index in range, and no bone link outside the list or in a cycle.
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <tolua++.h>

#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_pointgroup.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_skeleton.h"
#include "tests/scripting/lua_fixture.h"

namespace geometry_random_edits_test {

namespace {

// The fixture owns one mesh, one skeleton and one problem string, and hands them to Lua twice: as
// the script globals mesh and skel, and through these file-level pointers, because a function
// registered with Lua gets nothing but the lua_State. The script in kEdits picks an edit, makes it
// and calls check(), which runs MeshProblem and then SkeletonProblem on the same objects. A
// problem is stored in the string and makes the script raise an error, so the run stops at the
// step that caused it. The pointers must be set before the script starts, since LuaCheck
// dereferences them untested.
M_Mesh* sMesh = nullptr;
M_Skeleton* sSkeleton = nullptr;
std::string* sProblem = nullptr;

// The first inconsistency found, empty when there is none.
std::string
MeshProblem(const M_Mesh& mesh)
{
	// Curves and points record each other, so both directions are walked: this pass finds a curve
	// position its point does not know, the next a membership left behind by a curve that changed.
	std::ostringstream out;
	int points = mesh.GetNumPoints();
	int curves = mesh.GetNumCurves();
	for (int c = 0; c < curves; c++) {
		const M_Curve* curve = mesh.CurveAt(c);
		for (int i = 0; i < curve->GetNumPoints(); i++) {
			int id = curve->PointIDAt(i);
			if (id < 0 || id >= points) {
				out << "curve " << c << " position " << i << " holds point " << id;
				return out.str();
			}
			// Comes after the range test because PointAt(id) is dereferenced. If curve 2 holds
			// point 5 at position 0, point 5 must have a membership for exactly (2, 0).
			if (mesh.PointAt(id)->FindMembership(c, i) < 0) {
				out << "point " << id << " does not know it is at curve " << c << " position " << i;
				return out.str();
			}
		}
	}
	for (int p = 0; p < points; p++) {
		const M_Point* point = mesh.PointAt(p);
		for (int m = 0; m < point->GetNumCurves(); m++) {
			int c = point->CurveIDAt(m);
			int i = point->CurveIndexAt(m);
			// The order matters: c is proved in range before CurveAt(c) is used, and i before
			// PointIDAt(i).
			if (c < 0 || c >= curves || i < 0 || i >= mesh.CurveAt(c)->GetNumPoints()
					|| mesh.CurveAt(c)->PointIDAt(i) != p) {
				out << "point " << p << " membership " << m << " names curve " << c << " position " << i;
				return out.str();
			}
		}
	}
	for (int s = 0; s < mesh.GetNumShapes(); s++) {
		const M_Shape* shape = mesh.ShapeAt(s);
		for (int e = 0; e < shape->GetNumEdges(); e++) {
			// Starting from -1 makes an edge that GetEdge leaves unfilled fail the test below.
			int c = -1, seg = -1;
			shape->GetEdge(e, &c, &seg);
			// The bound is the curve's point count, whatever fClosed says: with 4 points, segments
			// 0 to 3 pass and 4 is reported.
			if (c < 0 || c >= curves || seg < 0 || seg >= mesh.CurveAt(c)->GetNumPoints()) {
				out << "shape " << s << " edge " << e << " is (" << c << ", " << seg << ")";
				return out.str();
			}
		}
	}
	for (int g = 0; g < mesh.GetNumGroups(); g++) {
		const M_PointGroup* group = mesh.GroupAt(g);
		for (int i = 0; i < group->GetNumPoints(); i++) {
			int id = group->PointIDAt(i);
			if (id < 0 || id >= points) {
				out << "group " << g << " holds point " << id;
				return out.str();
			}
		}
	}
	return std::string();
}

// Tests the four links of each bone for range, then follows fParent alone upwards; the control
// links get no cycle test.
std::string
SkeletonProblem(const M_Skeleton& skeleton)
{
	std::ostringstream out;
	int count = skeleton.GetNumBones();
	for (int b = 0; b < count; b++) {
		const M_Bone* bone = skeleton.GetBone(b);
		if (bone == nullptr) {
			out << "bone " << b << " is missing";
			return out.str();
		}
		for (int link : {bone->fParent, bone->fAngleControlParent, bone->fPosControlParent,
				bone->fScaleControlParent}) {
			// -1 passes as "no link"; a bone linked to itself is reported here, before the walk.
			if (link < -1 || link >= count || link == b) {
				out << "bone " << b << " links to " << link;
				return out.str();
			}
		}
		// Without a cycle, a bone among count bones has at most count - 1 ancestors, so taking
		// more than count steps proves one. With 3 bones and parents 0 to 1, 1 to 2, 2 to 1, the
		// walk from bone 0 visits 1, 2, 1, 2 and stops at step 4. The bone named is the first
		// whose chain runs into the cycle, not necessarily a part of it.
		int steps = 0;
		for (int up = bone->fParent; up >= 0; up = skeleton.GetBone(up)->fParent) {
			if (++steps > count) {
				out << "bone " << b << " lies on a parent cycle";
				return out.str();
			}
		}
	}
	return std::string();
}

// check(): true when the model is consistent; the first problem is kept.
int
LuaCheck(lua_State* state)
{
	std::string problem = MeshProblem(*sMesh);
	if (problem.empty())
		problem = SkeletonProblem(*sSkeleton);
	// The string outlives the call, so the test can print the detail that the script's own error
	// message lacks.
	if (!problem.empty() && sProblem->empty())
		*sProblem = problem;
	lua_pushboolean(state, problem.empty());
	return 1;
}

// add_shape(curveID): a shape of every segment of the curve, made in the
// model as the shape tools would.
int
LuaAddShape(lua_State* state)
{
	// The script passes 0 .. CountCurves(), so an ID one past the end does arrive; a null curve
	// then means no shape is added.
	M_Curve* curve = sMesh->CurveAt(int(lua_tonumber(state, 1)));
	if (curve == nullptr)
		return 0;
	auto shape = std::make_unique<M_Shape>(0);
	int curveID = sMesh->CurveID(curve);
	for (int s = 0; s < curve->GetNumSegments(); s++)
		shape->AddEdge(curveID, s);
	// release() gives the pointer up to the mesh, so it is not freed here.
	sMesh->AddShape(shape.release());
	return 0;
}

// The seed arrives as the chunk's argument. Its product with 16807 stays below 2^46, which a
// double holds exactly, so a seed replays the same edits. From seed 1 the first draw is 16807, and
// random(1000) gives 807. With 5 points, any() gives -1 .. 6, so bad indices are tried on purpose,
// and bone links are assigned such values too. Adding or reordering entries in edits changes what
// each seed plays. The limits of 60 points and 12 bones keep the model small, so random indices
// often hit.
const char kEdits[] = R"lua(
local seed = ...
local function random(n)	-- 0 .. n - 1, the minimal standard generator
	seed = (seed * 16807) % 2147483647
	return seed % n
end
local function vec2() local v = QE.Vector2:new_local() v:Set(random(1000) / 500 - 1, random(1000) / 500 - 1) return v end
local function any(count) return random(count + 3) - 1 end	-- -1 .. count + 1
local held = {}
local function hold(h) if h ~= nil then held[random(8) + 1] = h end end
local edits = {
	function() mesh:AddPoint(vec2(), -1, random(30)) end,
	function() mesh:AddPoint(vec2(), any(mesh:CountPoints()), random(30)) end,
	function() mesh:AddPoint(vec2(), any(mesh:CountCurves()), any(8), random(30)) end,
	function() mesh:AddLonePoint(vec2(), 0) end,
	function() mesh:AppendPoint(vec2(), random(30)) end,
	function() mesh:DeletePoint(any(mesh:CountPoints())) end,
	function() mesh:WeldPoints(any(mesh:CountPoints()), any(mesh:CountPoints()), random(30)) end,
	function() mesh:DeleteEdge(any(mesh:CountCurves()), any(8), random(30)) end,
	function() mesh:DeleteShape(any(mesh:CountShapes())) end,
	function() add_shape(random(mesh:CountCurves() + 1)) end,
	function() mesh:RaiseShape(any(mesh:CountShapes()), random(2) == 0) end,
	function() local c = mesh:Curve(any(mesh:CountCurves())) if c then c.fClosed = random(2) == 0 end end,
	function() local p = mesh:Point(any(mesh:CountPoints())) if p then p.fSelected = true end end,
	function() mesh:SelectNone() end,
	function() mesh:SelectConnected() end,
	function() mesh:AddGroup("g" .. random(4)) end,
	function() mesh:DeleteGroup("g" .. random(4)) end,
	function() mesh:SelectGroup("g" .. random(4)) end,
	function() hold(mesh:Point(any(mesh:CountPoints()))) end,
	function() hold(mesh:Curve(any(mesh:CountCurves()))) end,
	function() hold(mesh:Shape(any(mesh:CountShapes()))) end,
	function() local c = mesh:Curve(any(mesh:CountCurves()))
		if c then c:PointOnSegment(any(c:CountPoints()), 0.5) c:IsSegmentSelected(any(c:CountPoints())) end end,
	function() local s = mesh:Shape(any(mesh:CountShapes())) if s then s:GetEdge(any(s:CountEdges()), 0, 0) end end,
	function() hold(skel:AddBone(random(30))) end,
	function() skel:DeleteBone(any(skel:CountBones()), random(3)) end,
	function() local b = skel:Bone(any(skel:CountBones())) if b then b.fParent = any(skel:CountBones()) end end,
	function() local b = skel:Bone(any(skel:CountBones())) if b then b.fAngleControlParent = any(skel:CountBones()) end end,
	function() local b = skel:Bone(any(skel:CountBones())) if b then b.fPosControlParent = any(skel:CountBones()) end end,
	function() local b = skel:Bone(any(skel:CountBones())) if b then b.fScaleControlParent = any(skel:CountBones()) end end,
	function() skel:LockBone(any(skel:CountBones()), random(30)) end,
	function() skel:UnlockBone(any(skel:CountBones()), random(30)) end,
	function() skel:UpdateBoneMatrix(any(skel:CountBones())) end,
	function() skel:IKAngleSolver(any(skel:CountBones()), vec2(), 1) end,
	function() hold(skel:Bone(any(skel:CountBones()))) end,
	-- Held handles may be stale: a call either works or raises the invalid-self error.
	function()
		local h = held[random(8) + 1]
		if h == nil then return end
		local ok, message = pcall(function()
			local kind = tolua.type(h)
			if kind == "M_Point" then return h:CountCurves()
			elseif kind == "M_Curve" then return h:CountPoints()
			elseif kind == "M_Shape" then return h:CountEdges()
			else return h:Name() end
		end)
		if not ok and not string.find(message, "invalid 'self'", 1, true) then error(message) end
	end,
}
for step = 1, 4000 do
	local which = random(#edits) + 1
	edits[which]()
	if mesh:CountPoints() > 60 then mesh:Clear() end
	if skel:CountBones() > 12 then skel:DeleteBone(0) end
	if not check() then error("step " .. step .. " (edit " .. which .. ") left the model inconsistent") end
end
)lua";

// GoogleTest builds a new fixture for each seed, so no model state carries over from one run to
// the next.
class GeometryRandomEdits : public LuaFixture, public ::testing::WithParamInterface<int> {
protected:
	void SetUp() override
	{
		LuaFixture::SetUp();
		sMesh = &fMesh;
		sSkeleton = &fSkeleton;
		sProblem = &fProblem;
		lua_State* state = fHost->State();
		lua_register(state, "check", LuaCheck);
		lua_register(state, "add_shape", LuaAddShape);
		// Wraps the address of fMesh, not a copy, so the script edits the very object that check()
		// reads through sMesh.
		tolua_pushusertype(state, &fMesh, "M_Mesh");
		lua_setglobal(state, "mesh");
		tolua_pushusertype(state, &fSkeleton, "M_Skeleton");
		lua_setglobal(state, "skel");
	}

	void TearDown() override
	{
		LuaFixture::TearDown();	// the handles go before the objects
		// The members die with the fixture object, so the pointers must not outlast it.
		sMesh = nullptr;
		sSkeleton = nullptr;
		sProblem = nullptr;
	}

	M_Mesh fMesh;
	M_Skeleton fSkeleton;
	std::string fProblem;
};

TEST_P(GeometryRandomEdits, KeepEveryIndexInRange)
{
	lua_State* state = fHost->State();
	ASSERT_EQ(0, luaL_loadstring(state, kEdits));
	// Pushed after the chunk, because lua_pcall expects the function below its arguments.
	lua_pushnumber(state, GetParam());
	int status = lua_pcall(state, 1, 0, 0);
	// Lua can raise values that are not strings, so the type is tested before the text is read.
	std::string error = status != 0 && lua_isstring(state, -1) ? lua_tostring(state, -1) : "";
	EXPECT_EQ(0, status) << error;
	// Stays empty when the script failed for a reason other than a failed check(), which tells the
	// two kinds of failure apart.
	EXPECT_EQ("", fProblem);
}

// A seed must not be 0 or a multiple of 2147483647: the generator would then give 0 forever and
// repeat the first edit.
INSTANTIATE_TEST_SUITE_P(Seeds, GeometryRandomEdits, ::testing::Values(1, 4242, 987654));

}	// namespace

}  // namespace geometry_random_edits_test

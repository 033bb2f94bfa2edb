// tests/support/mixed_drawing.h: drawings for the tests of the edits that take
// many points at once against the same edits one at a time: a drawing of
// every kind of curve, shape and group the editor makes, small drawings made
// by seeded edits, and a text of everything such an edit touches.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_random.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_pointgroup.h"
#include "lib_vanu/m_shape.h"
#include "tests/support/mesh_text.h"

// Everything the deletion touches, membership and edge order included, with
// the channels the text of the mesh carries.
inline std::string
Dump(M_Mesh& mesh)
{
	std::ostringstream out;
	for (int p = 0; p < mesh.GetNumPoints(); p++) {
		const M_Point* point = mesh.PointAt(p);
		out << "p" << p << " " << point->fPos.x << "," << point->fPos.y << " sel "
			<< point->fSelected << " bone " << point->fParent << " w " << point->fWidth.value << " in";
		for (int m = 0; m < point->GetNumCurves(); m++)
			out << " " << point->CurveIDAt(m) << ":" << point->CurveIndexAt(m);
		out << "\n";
	}
	for (int c = 0; c < mesh.GetNumCurves(); c++) {
		const M_Curve* curve = mesh.CurveAt(c);
		out << "c" << c << (curve->fClosed ? " closed" : " open");
		for (int k = 0; k < curve->GetNumPoints(); k++) {
			out << " " << curve->PointIDAt(k) << (curve->IsSegmentOn(k) ? "" : "off") << "/"
				<< curve->GetCurvature(k, 0) << "/" << curve->GetCurvature(k, 3);
		}
		out << "\n";
	}
	for (int s = 0; s < mesh.GetNumShapes(); s++) {
		const M_Shape* shape = mesh.ShapeAt(s);
		out << "s" << s << " " << shape->fName.CStr() << " fill " << shape->fHasFill << " line "
			<< shape->fHasOutline << " edges";
		for (int e = 0; e < shape->GetNumEdges(); e++) {
			int c = -1;
			int segment = -1;
			shape->GetEdge(e, &c, &segment);
			out << " " << c << ":" << segment;
		}
		out << "\n";
	}
	for (int g = 0; g < mesh.GetNumGroups(); g++) {
		const M_PointGroup* group = mesh.GroupAt(g);
		out << "g" << g << " " << group->GroupName();
		for (int k = 0; k < group->GetNumPoints(); k++)
			out << " " << group->PointIDAt(k);
		out << "\n";
	}
	return out.str() + WrittenMesh(mesh);
}

// A drawing of every kind of curve the editor makes, in units of 25 points:
// a filled square, a filled triangle with an outline on one edge, an open
// curve of five with an outline on every edge and the last position's, an
// open two-point curve under an outline and a fill, a T of two open curves
// sharing a point under one fill, a closed two-point lens, and an open curve
// that comes back to its first point. Two groups to a unit; every third
// point bound to a bone; keys at later frames on some points and curves.
constexpr int kUnitPoints = 25;

inline std::string
MixedDrawingText(int points)
{
	std::vector<std::pair<float, float>> positions;
	std::vector<CurveText> curves;
	std::vector<ShapeText> shapes;
	std::vector<GroupText> groups;
	for (int u = 0; u < points / kUnitPoints; u++) {
		int b = u * kUnitPoints;
		int c = int(curves.size());
		for (int k = 0; k < kUnitPoints; k++)
			positions.push_back({float(u % 40) + 0.03f * float(k), float(u / 40) + 0.01f * float(k)});
		curves.push_back({{b, b + 1, b + 2, b + 3}, true});
		curves.push_back({{b + 4, b + 5, b + 6}, true});
		curves.push_back({{b + 7, b + 8, b + 9, b + 10, b + 11}});
		curves.push_back({{b + 12, b + 13}});
		curves.push_back({{b + 14, b + 15, b + 16, b + 17}});
		curves.push_back({{b + 15, b + 18, b + 19}});
		curves.push_back({{b + 20, b + 21}, true});
		curves.push_back({{b + 22, b + 23, b + 24, b + 22}});
		shapes.push_back({{{c, 0}, {c, 1}, {c, 2}, {c, 3}}});
		shapes.push_back({{{c + 1, 0}, {c + 1, 1}, {c + 1, 2}}});
		shapes.push_back({{{c + 1, 2}}, false, true});
		shapes.push_back({{{c + 2, 0}, {c + 2, 1}, {c + 2, 2}, {c + 2, 3}, {c + 2, 4}}, false, true});
		shapes.push_back({{{c + 3, 0}}, false, true});
		shapes.push_back({{{c + 3, 0}, {c + 3, 1}}});
		shapes.push_back({{{c + 4, 0}, {c + 4, 1}, {c + 4, 2}, {c + 5, 0}, {c + 5, 1}}});
		shapes.push_back({{{c + 6, 0}, {c + 6, 1}}, true, true});
		shapes.push_back({{{c + 7, 0}, {c + 7, 1}, {c + 7, 2}}});
		groups.push_back({"square" + std::to_string(u), {b, b + 1, b + 2, b + 3}});
		groups.push_back({"mix" + std::to_string(u), {b + 4, b + 9, b + 15, b + 22, b + 21}});
	}
	return MeshText(positions, curves, shapes, groups);
}

inline void
ReadMixedDrawing(M_Mesh& mesh, int points)
{
	ASSERT_TRUE(ReadMeshText(mesh, MixedDrawingText(points)));
	ASSERT_EQ(points, mesh.GetNumPoints());
	for (int p = 0; p < points; p++) {
		M_Point* point = mesh.PointAt(p);
		point->fSelected = false;
		if (p % 3 == 0)
			point->fParent = p % 4;
		if (p % 4 == 1) {
			point->SetPos(point->fPos + QE_Vector2(0.01f, 0.0f), 6);
			point->fWidth.SetValue(6, 0.02f);
		}
	}
	for (int c = 0; c < mesh.GetNumCurves(); c++) {
		M_Curve* curve = mesh.CurveAt(c);
		for (int k = (c + 1) % 3; k < curve->GetNumPoints(); k += 3)
			curve->SetCurvature(k, 0.1f * float(1 + k % 5), 3);
	}
	mesh.CurveAt(1)->SetSegmentOn(0, false);
}

// Small drawings built by seeded edits, with and without a trip through the
// mesh text (which leaves nothing for the cleanup and every reference sound,
// and brings a group that lists points more than once): edges named by hand,
// curves closed and opened, groups of the selection, welds that put a point
// twice on a curve, the cleanup switched off.
inline void
RandomEdit(M_Mesh& mesh)
{
	auto any = [](int count) { return count > 0 ? NextRandom() % count : 0; };
	auto position = [&]() {
		return QE_Vector2(float(any(200)) / 100.0f - 1.0f, float(any(200)) / 100.0f - 1.0f);
	};
	int points = mesh.GetNumPoints();
	int curves = mesh.GetNumCurves();
	switch (any(12)) {
		case 0: {
			QE_Vector2 pos = position();
			mesh.AddPoint(pos, -1, any(3) * 4);
			break;
		}
		case 1:
		case 2:
			if (points > 0) {
				QE_Vector2 pos = position();
				mesh.AddPoint(pos, any(points), any(3) * 4);
			}
			break;
		case 3:
			if (curves > 0) {
				M_Curve* curve = mesh.CurveAt(any(curves));
				if (curve->GetNumSegments() > 0)
					mesh.AddPoint(position(), mesh.CurveID(curve), any(curve->GetNumSegments()), 0);
			}
			break;
		case 4:
			mesh.AppendPoint(position(), any(2) * 5);
			break;
		case 5:
			if (points > 1)
				mesh.WeldPoints(any(points), any(points), 0);
			break;
		case 6:
			if (curves > 0) {
				int c = any(curves);
				if (mesh.CurveAt(c)->GetNumPoints() > 0)
					mesh.DeleteEdge(c, any(mesh.CurveAt(c)->GetNumPoints()), 0);
			}
			break;
		case 7:
			if (curves > 0) {
				M_Shape* shape = new M_Shape(0);
				shape->fHasFill = any(3) != 0;
				shape->fHasOutline = !shape->fHasFill || any(2) == 0;
				for (int e = 0, n = 1 + any(5); e < n; e++) {
					int c = any(curves);
					shape->AddEdge(c, any(mesh.CurveAt(c)->GetNumPoints() + 1));
				}
				mesh.AddShape(shape);
			}
			break;
		case 8:
			if (curves > 0)
				mesh.CurveAt(any(curves))->fClosed = any(2) == 0;
			break;
		case 9:
			for (int p = 0; p < points; p++)
				mesh.PointAt(p)->fSelected = any(3) == 0;
			mesh.AddGroup(("g" + std::to_string(any(4))).c_str());
			break;
		case 10:
			if (curves > 0) {
				M_Curve* curve = mesh.CurveAt(any(curves));
				curve->SetCurvature(any(curve->GetNumPoints()), float(any(10)) / 10.0f, any(3) * 3);
			}
			if (points > 0) {
				M_Point* point = mesh.PointAt(any(points));
				point->fParent = any(4) - 2;
				point->SetPos(position(), 1 + any(8));
			}
			break;
		default:
			mesh.fAutoCleanup = any(4) != 0;
			break;
	}
}

// The written mesh with one more group, which lists some of its points twice
// or more, as a file made elsewhere may.
inline std::string
WithRepeatingGroup(const std::string& text, int points)
{
	size_t at = text.find("\tgroups ");
	size_t end = text.find('\n', at);
	size_t close = text.rfind("]");
	if (points == 0 || at == std::string::npos || end == std::string::npos
			|| close == std::string::npos || close < end)
		return text;
	int groups = std::stoi(text.substr(at + 8, end - at - 8));
	int count = 2 + int(NextRandom() % 6);
	std::ostringstream group;
	group << "\t\t\"twice\" " << count << "\n\t\t\t";
	int last = int(NextRandom() % unsigned(points));
	for (int k = 0; k < count; k++) {
		if (NextRandom() % 2 == 0)
			last = int(NextRandom() % unsigned(points));	// else the last one again
		group << last << " ";
	}
	group << "\n";
	return text.substr(0, at) + "\tgroups " + std::to_string(groups + 1)
		+ text.substr(end, close - end) + group.str() + text.substr(close);
}

inline void
BuildRandomMesh(M_Mesh& mesh, uint32_t seed, bool throughText)
{
	SeedRandom(seed);
	for (int step = 0; step < 60; step++)
		RandomEdit(mesh);
	mesh.fAutoCleanup = NextRandom() % 3 != 0;
	if (throughText) {
		std::string text = WithRepeatingGroup(WrittenMesh(mesh), mesh.GetNumPoints());
		bool cleanup = mesh.fAutoCleanup;
		mesh.Empty();
		mesh.fAutoCleanup = true;
		ASSERT_TRUE(ReadMeshText(mesh, text));
		mesh.fAutoCleanup = cleanup;
	}
	for (int p = 0; p < mesh.GetNumPoints(); p++)
		mesh.PointAt(p)->fSelected = NextRandom() % 5 < 2;
}


// tests/support/mesh_text.h: mesh blocks written out by hand from a compact
// description (point positions, curves as lists of point ids, shapes as lists
// of edges), so that the geometry tests can build a mesh through its reader
// without going through the edits under test.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_memorystream.h"
#include "lib_vanu/m_mesh.h"
#include "tests/support/stream_helpers.h"

struct CurveText {
	std::vector<int> ids;
	bool closed = false;
	std::vector<float> curvature = {};	// empty: 0.3 at every position
};

struct ShapeText {
	std::vector<std::pair<int, int>> edges;	// (curve, segment)
	bool fill = true;
	bool outline = false;
};

struct GroupText {
	std::string name;
	std::vector<int> ids;
};

inline std::string
ChannelText(const std::string& value)
{
	return "[\nkeys 1\n0 1 0 0 " + value + "\n]\n";
}

inline std::string
StyleText()
{
	return "\"\"\nfalse\n" + ChannelText("1 1 1 1") + "false 0.004167\nfalse\n"
		+ ChannelText("0 0 0 1") + "\"\"\nfalse\n6.283185\n0.25\ntrue\n-1\n-1\n-1\n";
}

// Memberships are derived from the curves, in curve order.
inline std::string
MeshText(const std::vector<std::pair<float, float>>& points, const std::vector<CurveText>& curves,
	const std::vector<ShapeText>& shapes = {}, const std::vector<GroupText>& groups = {})
{
	std::vector<std::vector<std::pair<int, int>>> members(points.size());
	for (size_t c = 0; c < curves.size(); c++) {
		for (size_t k = 0; k < curves[c].ids.size(); k++)
			members[size_t(curves[c].ids[k])].push_back({int(c), int(k)});
	}
	std::ostringstream out;
	out << "[\npoints " << points.size() << "\n";
	for (size_t p = 0; p < points.size(); p++) {
		std::ostringstream pos;
		pos << points[p].first << " " << points[p].second;
		out << ChannelText(pos.str()) << ChannelText("-1") << "-2\nfalse\n"
			<< members[p].size() << "\n\t";
		for (auto& m : members[p])
			out << m.first << " " << m.second << " ";
		out << "\n";
	}
	out << "curves " << curves.size() << "\n";
	for (const CurveText& curve : curves) {
		out << curve.ids.size() << " " << (curve.closed ? "true" : "false") << "\n";
		for (size_t k = 0; k < curve.ids.size(); k++) {
			std::ostringstream value;
			value << (curve.curvature.empty() ? 0.3f : curve.curvature[k]);
			out << curve.ids[k] << " 1\n" << ChannelText(value.str());
		}
	}
	out << "shapes " << shapes.size() << "\n";
	for (const ShapeText& shape : shapes) {
		out << "\"\" false " << (shape.fill ? "true" : "false") << " "
			<< (shape.outline ? "true" : "false") << " true\n" << shape.edges.size() << "\n";
		for (auto& e : shape.edges)
			out << "\t" << e.first << " " << e.second << "\n";
		out << StyleText() << "\"\"\n\"\"\n\n";
	}
	out << "groups " << groups.size() << "\n";
	for (const GroupText& group : groups) {
		out << "\"" << group.name << "\" " << group.ids.size() << "\n\t";
		for (int id : group.ids)
			out << id << " ";
		out << "\n";
	}
	out << "]\n";
	return out.str();
}

// Reads the text as a current-version mesh block into mesh; false on failure.
inline bool
ReadMeshText(M_Mesh& mesh, const std::string& text, QE_String* error = nullptr)
{
	QE_MemoryStream stream;
	OpenMemoryOver(stream, text);
	stream.SetVersion(14);
	bool ok = mesh.Read(stream);
	if (error != nullptr)
		*error = stream.ErrorMessage();
	return ok;
}

// The block as the mesh writes it to memory.
inline std::string
WrittenMesh(M_Mesh& mesh)
{
	QE_MemoryStream stream;
	EXPECT_EQ(QE_OK, stream.Open(0));
	stream.SetVersion(14);
	mesh.Write(stream);
	stream.Rewind();
	return RestOf(stream);
}

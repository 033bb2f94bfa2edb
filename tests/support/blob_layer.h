// tests/support/blob_layer.h: a vector layer of many points, for the tests
// that count how often a walk over a layer's channels looks its points up:
// a walk that numbers sub-channels through the points grows with their square.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "lib_vanu/m_mesh.h"
#include "lib_vanu/meshlayer.h"
#include "tests/support/mesh_text.h"

// The two sizes the walks are compared at: ten times the points must cost
// each point no more lookups.
constexpr int kFewBlobPoints = 1000;
constexpr int kManyBlobPoints = 10000;
constexpr int kBlobCorners = 4;

// The text of a mesh of that many points (a multiple of four) in closed unit
// squares, a hundred to a row, with a filled shape each.
inline std::string
BlobMeshText(int points)
{
	std::vector<std::pair<float, float>> positions;
	std::vector<CurveText> curves;
	std::vector<ShapeText> shapes;
	for (int blob = 0; blob < points / kBlobCorners; blob++) {
		CurveText curve{{}, true};
		ShapeText shape;
		for (int k = 0; k < kBlobCorners; k++) {
			curve.ids.push_back(int(positions.size()));
			positions.push_back({float(blob % 100) + float(k % 2), float(blob / 100) + float(k / 2)});
			shape.edges.push_back({blob, k});
		}
		curves.push_back(curve);
		shapes.push_back(shape);
	}
	return MeshText(positions, curves, shapes);
}

// A vector layer of such blobs, every point selected, so that the rows of the
// selected points and their curvature are as long as the rows of all points.
inline std::unique_ptr<MeshLayer>
NewBlobLayer(int points)
{
	std::unique_ptr<MeshLayer> layer(new MeshLayer);
	EXPECT_TRUE(ReadMeshText(layer->fMesh, BlobMeshText(points)));
	EXPECT_EQ(points, layer->fMesh.GetNumPoints());
	layer->fMesh.SelectAll();
	return layer;
}

// How many times the walk looked a point of the layer up, per point.
template <class Walk>
double
LookupsPerPoint(MeshLayer& layer, Walk walk)
{
	uint64_t before = layer.fMesh.CountPointLookups();
	walk();
	return double(layer.fMesh.CountPointLookups() - before) / layer.fMesh.GetNumPoints();
}

// The walk's lookups per point on a layer of few points and on one of many,
// each made by makeAndWalk (points), which answers LookupsPerPoint's figure.
template <class MakeAndWalk>
void
ExpectLinearInThePoints(const char* what, MakeAndWalk makeAndWalk)
{
	double few = makeAndWalk(kFewBlobPoints);
	double many = makeAndWalk(kManyBlobPoints);
	EXPECT_GT(few, 0.0) << what << " looks no point up: it does not walk them";
	// Slack for the fixed part of a walk; a walk that grows with the square
	// of the points costs each point ten times as many lookups here.
	EXPECT_LE(many, few * 1.25 + 1.0) << what << ": " << few << " lookups per point at "
		<< kFewBlobPoints << " points, " << many << " at " << kManyBlobPoints;
}

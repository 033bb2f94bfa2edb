// tests/support/mesh_lookups.h: the points, curves and shapes a step looks up
// in a mesh, per point of the drawing, for the tests that hold a step to
// lookups growing with the points only.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "lib_vanu/m_mesh.h"

struct MeshLookups {
	double points;
	double curves;
	double shapes;
};

// Counts the mesh's lookups from its construction on.
class MeshLookupCount {
public:
	explicit MeshLookupCount(const M_Mesh& mesh)
		: fMesh(mesh), fPoints(mesh.CountPointLookups()), fCurves(mesh.CountCurveLookups()),
		fShapes(mesh.CountShapeLookups())
	{
	}

	// The lookups since, per point of a drawing of that many.
	MeshLookups PerPoint(int points) const
	{
		return {double(fMesh.CountPointLookups() - fPoints) / points,
			double(fMesh.CountCurveLookups() - fCurves) / points,
			double(fMesh.CountShapeLookups() - fShapes) / points};
	}

private:
	const M_Mesh& fMesh;
	uint64_t fPoints;
	uint64_t fCurves;
	uint64_t fShapes;
};

// Ten times the points may cost each point no more lookups of any kind than
// a quarter more, and one for what a step looks up once.
inline void
ExpectLookupsLinear(const std::string& what, const MeshLookups& few, int fewPoints,
	const MeshLookups& many, int manyPoints)
{
	const struct {
		const char* kind;
		double few;
		double many;
	} kinds[] = {{"points", few.points, many.points}, {"curves", few.curves, many.curves},
		{"shapes", few.shapes, many.shapes}};
	for (const auto& kind : kinds) {
		EXPECT_LE(kind.many, kind.few * 1.25 + 1.0) << what << ": " << kind.kind << " looked up "
			"per point, " << kind.few << " at " << fewPoints << " points, " << kind.many << " at "
			<< manyPoints;
	}
}

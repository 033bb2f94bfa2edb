// legacy/legacymesh.h: LegacyMesh, the drawing of an old vector layer: points,
// curves through them, shapes bounded by curve segments and named point
// groups, which refer to each other by index. Read from "cMesh" blocks and
// written as the current mesh record, each shape with its own style.
#pragma once

#include <memory>
#include <vector>

#include "core/qe_string.h"
#include "legacy/legacyanimchannel.h"
#include "legacy/legacyshapeeffect.h"

class QE_Stream;

struct LegacyMembership {
	int32_t curve;
	int32_t position;		// of the point within that curve
};

struct LegacyPoint {
	LegacyAnimVec2 position;
	float width = 0.0f;
	int32_t parentBone = -1;
	bool selected = false;
	std::vector<LegacyMembership> memberships;
};

struct LegacyCurve {
	bool closed = false;
	std::vector<int32_t> points;
	std::vector<std::unique_ptr<LegacyAnimVal>> curvatures;	// one per point, owned
};

struct LegacyEdge {
	int32_t curve;
	int32_t segment;
};

struct LegacyShape {
	QE_String name;
	bool selected = false;
	bool hasFill = false;
	LegacyAnimColor fillColor;
	float lineWidth = 0.0f;
	LegacyAnimColor lineColor;
	std::unique_ptr<LegacyShapeEffect> effects[3];	// owned; empty slots null
	std::vector<LegacyEdge> edges;
};

struct LegacyPointGroup {
	QE_String name;
	std::vector<int32_t> points;
};

class LegacyMesh {
public:
	LegacyMesh();
	~LegacyMesh();

	// One "cMesh" ... "end_cMesh" block, from its first word, appended to what
	// the mesh holds; the mesh is then cleaned of dangling elements.
	bool Read(QE_Stream& stream);
	// The current mesh record; cleans the mesh first.
	void Write(QE_Stream& stream, bool withSelection);
	void Clear();
	// The last key of every position, curvature, shape colour and effect.
	int Duration() const;
	// Removes points on no curve, curves of fewer than 2 points with their
	// shapes, shapes without enough edges and groups naming no or missing
	// points, renumbering every reference, until nothing more goes.
	void RemoveOrphans();

	int CountPoints() const { return int(fPoints.size()); }
	int CountCurves() const { return int(fCurves.size()); }
	int CountShapes() const { return int(fShapes.size()); }
	int CountGroups() const { return int(fGroups.size()); }

private:
	bool ReadPoints(QE_Stream& stream, bool withSelection, int curveOffset);
	bool ReadCurves(QE_Stream& stream, int pointOffset);
	bool ReadShapes(QE_Stream& stream, bool withSelection, int curveOffset);
	bool ReadGroups(QE_Stream& stream, int pointOffset);
	void DropDanglingReferences();
	void DropInvalidEdges();
	bool RemoveOrphanPoint();
	bool RemoveShortCurve();
	bool RemoveBareShape();
	bool RemoveBadGroup();
	void WritePoints(QE_Stream& stream, bool withSelection);
	void WriteCurves(QE_Stream& stream);
	void WriteShapes(QE_Stream& stream, bool withSelection);
	void WriteGroups(QE_Stream& stream);

	bool fAutoCleanup = true;
	std::vector<std::unique_ptr<LegacyPoint>> fPoints;		// owned
	std::vector<std::unique_ptr<LegacyCurve>> fCurves;		// owned
	std::vector<std::unique_ptr<LegacyShape>> fShapes;		// owned
	std::vector<std::unique_ptr<LegacyPointGroup>> fGroups;	// owned
};

// lib_vanu/m_shape.h: M_Shape, a filled and/or outlined region of a mesh given
// as a list of edges (a segment of a mesh curve each), with its own style and
// optional links by name to document styles for the fill and the outline.
#pragma once

#include <cstdint>

#include "core/qe_string.h"
#include "core/qe_vector2.h"
#include "lib_vanu/m_style.h"

class M_Mesh;
class QE_Stream;

class M_Shape {
public:
	explicit M_Shape(int frame);	// own style at the frame, none of its values defined
	~M_Shape();
	M_Shape(const M_Shape&) = delete;
	M_Shape& operator=(const M_Shape&) = delete;

	int GetNumEdges() const { return fEdgeCount; }
	int EdgeCapacity() const { return fEdgeCapacity; }
	void GetEdge(int i, int* curveID, int* segmentID) const;
	void AddEdge(int curveID, int segmentID);
	void DeleteEdge(int i);
	void SetEdge(int i, int curveID, int segmentID);	// i in 0..count-1
	void RemoveEdgesFrom(int count);	// keeps the first count edges
	void GrowEdges(int n);
	void ReplaceEdge(int oldCurve, int oldSegment, int newCurve, int newSegment);
	bool HasEdge(int curveID, int segmentID) const;
	bool UsesCurve(int curveID) const;
	// Edge fix-ups, called before a point goes into or leaves position pos.
	void PointInserted(int curveID, int pos);
	void PointDeleted(int curveID, int pos);
	void ValidateEdges();	// drops edges on curves or segments that do not exist
	// After curve curveID is deleted: edges on later curves move down one id.
	void CurveDeleted(int curveID);
	void SetWhen(int frame);
	void GetBounds(QE_Vector2* min, QE_Vector2* max) const;
	void CopyStyleProperties(M_Shape* other);
	void RemoveStyles();

	bool Read(QE_Stream& stream, int curveOffset);
	void Write(QE_Stream& stream);

	bool fSelected = false;
	QE_String fName;
	bool fHasFill = true;
	bool fHasOutline = false;
	bool fFillAllowed = true;	// the edges close a region
	M_Style fMyStyle;
	QE_String fFillStyleName;
	M_Style* fFillStyle = nullptr;	// a document style; not owned
	QE_String fLineStyleName;
	M_Style* fLineStyle = nullptr;	// a document style; not owned
	M_Mesh* fMesh = nullptr;		// owner; not owned

private:
	friend class M_Mesh;	// makes a read drawing's shapes in a pool of its own

	bool SetEdgeCapacity(int capacity);

	struct Edge {
		int32_t fCurve;		// the curve's index in the mesh
		int32_t fSegment;	// the segment of that curve
	};

	int32_t fEdgeCount = 0;
	int32_t fEdgeCapacity = 0;
	Edge* fEdges = nullptr;	// owned, fEdgeCapacity entries
	bool fInMeshPool = false;	// a slot of its mesh's shape pool, not of the heap
};

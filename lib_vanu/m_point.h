// lib_vanu/m_point.h: M_Point, one point of a vector mesh: its animated
// position and line width, its bone binding, and the curves it belongs to,
// kept as (curve index, position in that curve) pairs rather than pointers.
#pragma once

#include <cstdint>

#include "core/qe_vector2.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/animvec2.h"

class M_Curve;
class M_Mesh;
class QE_Stream;

class M_Point {
public:
	explicit M_Point(int frame);	// position (0, 0) and width -1 keyed at the frame
	~M_Point();
	M_Point(const M_Point&) = delete;
	M_Point& operator=(const M_Point&) = delete;

	int GetNumCurves() const { return fCurveCount; }
	// i wraps into 0..count-1; writes the point's position in that curve.
	M_Curve* GetCurve(int i, int* index) const;
	void SetPos(const QE_Vector2& pos, int frame);
	void SetCurvature(float value, int frame);	// in every curve the point is on
	bool IsEndpoint() const;
	void GetEndpointEdge(int* curveID, int* segmentID) const;

	void AddCurve(M_Curve* curve, int index);	// the curve must belong to fMesh
	void DeleteCurve(int i);
	void GrowCurves(int n);

	// The raw memberships, for the mesh's index bookkeeping; i in 0..count-1.
	int CurveIDAt(int i) const { return fMemberships[i].fCurveID; }
	int CurveIndexAt(int i) const { return fMemberships[i].fIndex; }
	void SetMembership(int i, int curveID, int index);
	bool AddMembership(int curveID, int index);	// false when out of memory
	int FindMembership(int curveID, int index) const;	// -1 when absent

	bool Read(QE_Stream& stream, int curveOffset);
	void Write(QE_Stream& stream);

	bool fSelected = false;
	bool fPrevSelected = false;
	bool fDangling = false;
	QE_Vector2 fPos;			// fAnimPos at its current frame
	AnimVal fWidth;				// document units; negative: the style's width applies
	float fTempWidth = 0.0f;
	int32_t fParent = -2;		// bone index, -1 unbound, -2 bound to the whole skeleton
	AnimVec2 fAnimPos;
	QE_Vector2 fTempPos;
	M_Mesh* fMesh = nullptr;	// owner; not owned

private:
	struct Membership {
		int32_t fCurveID = -1;	// the curve's index in the mesh
		int32_t fIndex = -1;	// the point's position in that curve
	};

	bool ResizeCurves(int count);	// to exactly count memberships, the first ones kept

	int32_t fCurveCount = 0;
	// Most points lie on one curve, so one membership is kept in the point
	// itself; more take an owned block of exactly fCurveCount.
	Membership* fMemberships = &fInlineMembership;
	Membership fInlineMembership;
};

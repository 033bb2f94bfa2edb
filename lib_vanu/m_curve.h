// lib_vanu/m_curve.h: M_Curve, an ordered list of mesh points joined by cubic
// Bezier segments whose handles follow from the neighbouring points and an
// animated curvature at each position. The curve stores mesh point indices.
#pragma once

#include <cstdint>

#include "core/qe_vector2.h"

class AnimVal;
class M_Mesh;
class M_Point;
class QE_BlockPool;
class QE_Stream;

constexpr float SMOOTH = 0.3f;		// curvature of every new position
constexpr float PEAKED = 0.001f;	// a corner

class M_Curve {
public:
	M_Curve();	// open, empty, 16 slots
	// The same, its curvature channels made in the pool (not owned), which
	// must outlive the curve: a mesh lends its own to its curves.
	explicit M_Curve(QE_BlockPool* channels);
	~M_Curve();	// deletes every slot's channel
	M_Curve(const M_Curve&) = delete;
	M_Curve& operator=(const M_Curve&) = delete;

	int GetNumPoints() const { return fCount; }
	int GetNumSegments() const { return fClosed ? fCount : (fCount > 0 ? fCount - 1 : 0); }
	int Capacity() const { return fCapacity; }
	M_Point* GetPoint(int i) const;	// i wraps into 0..count-1
	bool IsPointOnSegment(int pointID, int seg) const;
	bool IsSegmentSelected(int seg) const;
	bool IsSegmentDangling(int seg) const;
	bool IsSegmentOn(int seg) const;
	void SetSegmentOn(int seg, bool on);
	float GetCurvature(int i, int frame) const;
	void SetCurvature(int i, float value, int frame);
	AnimVal* GetCurvatureChannel(int i) const;	// still owned here; null out of range
	// The segment's four Bezier control points at the channels' current frame.
	void GetControlPoints(int seg, QE_Vector2* p0, QE_Vector2* p1, QE_Vector2* p2,
		QE_Vector2* p3) const;
	QE_Vector2 PointOnSegment(int seg, float t) const;
	void GetSegmentWidths(int seg, float* w0, float* w1) const;

	int AddPoint(M_Point* point, int pos, int frame);	// returns the new count
	int DeletePoint(int pos);	// returns the new count; memberships are the mesh's job
	// Deletes every position whose flag is set (one flag for each position)
	// as DeletePoint would one after another; returns the new count.
	int DeletePositions(const uint8_t* doomed);
	// Keeps count positions, new position j being old position order[j]
	// with its point, segment flag and curvature channel; the others go.
	void KeepPositions(const int32_t* order, int count);
	// Appends a position as splitting a curve copies one into the new curve:
	// its curvature keyed at the frame alone. False when out of memory.
	bool AppendCopy(int pointID, bool segmentOn, float curvature, int frame);
	void Grow(int n);

	// The mesh index at a position (i in 0..count-1) and its rewrite.
	int PointIDAt(int i) const { return fSlots[i].fPointID; }
	void SetPointIDAt(int i, int pointID) { fSlots[i].fPointID = pointID; }
	// Inserts a point known by its mesh index; false for a bad index or position.
	bool InsertPoint(int pointID, int pos, int frame);
	// Turns the positions so that position start comes first.
	void Rotate(int start);

	bool Read(QE_Stream& stream, int pointOffset);
	void Write(QE_Stream& stream);

	bool fClosed = false;
	M_Mesh* fMesh = nullptr;	// owner; not owned

private:
	bool ReplaceSlots(int capacity);	// new empty slots, old channels deleted
	AnimVal* SpareChannel();			// slot fCount's channel, made if needed; null when full
	void ParkChannels(AnimVal* const* channels, int count);	// in the slots from fCount on
	void DeleteChannel(AnimVal* channel);
	QE_Vector2 PosAt(int i) const;		// fPos of the point at position i, wrapped

	struct Slot {
		// Owned. Every used slot has a channel; a spare slot has none until
		// it is first used, or the one parked there.
		AnimVal* fCurvature = nullptr;
		int32_t fPointID = -1;		// mesh point index
		uint8_t fSegmentOn = 1;		// spare slots hold 1
	};

	// Slot fCount, a spare channel ready for a new position at the frame;
	// null when it cannot be had.
	Slot* NewSlot(int frame);

	QE_BlockPool* fChannels = nullptr;	// where the curvature channels live; not owned;
										// null: the heap
	int32_t fCount = 0;
	int32_t fCapacity = 0;
	Slot* fSlots = nullptr;	// owned, fCapacity slots
};

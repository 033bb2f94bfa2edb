// lib_vanu/m_pointgroup.h: M_PointGroup, a named list of mesh point indices
// that the tools select as a whole.
#pragma once

#include <cstdint>

#include "core/qe_string.h"

class M_Mesh;
class M_Point;
class QE_Stream;

class M_PointGroup {
public:
	M_PointGroup() = default;
	~M_PointGroup();
	M_PointGroup(const M_PointGroup&) = delete;
	M_PointGroup& operator=(const M_PointGroup&) = delete;

	const char* GroupName() const { return fName.CStr(); }
	void SetName(const char* name);	// double quotes are left out
	int GetNumPoints() const { return fCount; }
	M_Point* GetPoint(int i) const;
	int PointIDAt(int i) const { return fPoints[i]; }	// i in 0..count-1
	bool Contains(int pointID) const;
	void AddPoint(int pointID);
	// After point pointID is deleted: its first occurrence goes, later ids move down.
	void PointDeleted(int pointID);
	// After many points are deleted at once: newIDs holds each old id's new
	// id, -1 for a deleted point, whose ids go.
	void Renumber(const int32_t* newIDs);
	// Keeps only the ids in first..last; returns how many were dropped.
	int KeepIDsIn(int first, int last);

	// A point the record lists more than once is kept at its first place only.
	bool Read(QE_Stream& stream, int pointOffset);
	void Write(QE_Stream& stream);

	M_Mesh* fMesh = nullptr;	// owner; not owned

private:
	bool Resize(int count);

	QE_String fName;			// never holds a double quote
	int32_t fCount = 0;
	int32_t* fPoints = nullptr;	// owned, fCount entries
};

// core/qe_bbox.h: QE_BBox, a 3-D bounding box grown point by point. The empty
// box holds the sentinels +1e6 and -1e6, so points are expected within +-1e6.
#pragma once

#include <algorithm>

#include "core/qe_vector2.h"
#include "core/qe_vector3.h"

class QE_BBox {
public:
	void MakeEmpty()
	{
		fMin.Set(1e6f, 1e6f, 1e6f);
		fMax.Set(-1e6f, -1e6f, -1e6f);
		fEmpty = true;
	}

	bool IsEmpty() const { return fEmpty; }

	void Include(const QE_Vector3& p)
	{
		fMin.Set(std::min(fMin.x, p.x), std::min(fMin.y, p.y), std::min(fMin.z, p.z));
		fMax.Set(std::max(fMax.x, p.x), std::max(fMax.y, p.y), std::max(fMax.z, p.z));
		fEmpty = false;
	}

	// x and y only: a box of 2-D points keeps its z sentinels.
	void Include(const QE_Vector2& p)
	{
		fMin.x = std::min(fMin.x, p.x);
		fMin.y = std::min(fMin.y, p.y);
		fMax.x = std::max(fMax.x, p.x);
		fMax.y = std::max(fMax.y, p.y);
		fEmpty = false;
	}

	QE_Vector3 fMin{1e6f, 1e6f, 1e6f};
	QE_Vector3 fMax{-1e6f, -1e6f, -1e6f};
	bool fEmpty = true;
};

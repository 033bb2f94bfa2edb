// tests/core/qe_bbox_test.cpp
#include "core/qe_bbox.h"

#include <gtest/gtest.h>

namespace qe_bbox_test {

static void
ExpectVector(float x, float y, float z, const QE_Vector3& v)
{
	EXPECT_FLOAT_EQ(x, v.x);
	EXPECT_FLOAT_EQ(y, v.y);
	EXPECT_FLOAT_EQ(z, v.z);
}

TEST(QE_BBox, StartsEmptyWithSentinels)
{
	QE_BBox box;
	EXPECT_TRUE(box.IsEmpty());
	// The minimum starts above the maximum, so the first point included replaces both.
	ExpectVector(1e6f, 1e6f, 1e6f, box.fMin);
	ExpectVector(-1e6f, -1e6f, -1e6f, box.fMax);
}

TEST(QE_BBox, IncludeGrowsPerComponent)
{
	QE_BBox box;
	box.Include(QE_Vector3(1, 2, 3));
	EXPECT_FALSE(box.IsEmpty());
	ExpectVector(1, 2, 3, box.fMin);
	ExpectVector(1, 2, 3, box.fMax);
	// Only x and z lower the minimum, and only y raises the maximum.
	box.Include(QE_Vector3(-1, 5, 0));
	ExpectVector(-1, 2, 0, box.fMin);
	ExpectVector(1, 5, 3, box.fMax);

	box.MakeEmpty();
	EXPECT_TRUE(box.IsEmpty());
	ExpectVector(1e6f, 1e6f, 1e6f, box.fMin);
	ExpectVector(-1e6f, -1e6f, -1e6f, box.fMax);
}

TEST(QE_BBox, IncludeOf2DPointsLeavesZAlone)
{
	QE_BBox box;
	box.Include(QE_Vector2(4, -2));
	box.Include(QE_Vector2(-3, 7));
	EXPECT_FALSE(box.IsEmpty());
	// The box no longer counts as empty although z still holds its starting values, so emptiness
	// must not be judged by z.
	ExpectVector(-3, -2, 1e6f, box.fMin);
	ExpectVector(4, 7, -1e6f, box.fMax);

	box.Include(QE_Vector3(0, 0, 5));
	ExpectVector(-3, -2, 5, box.fMin);
	ExpectVector(4, 7, 5, box.fMax);
	// A 2D point leaves a z range that is already set unchanged.
	box.Include(QE_Vector2(10, 10));
	ExpectVector(-3, -2, 5, box.fMin);
	ExpectVector(10, 10, 5, box.fMax);
}

}  // namespace qe_bbox_test

// tests/core/qe_colorvector_test.cpp
#include "core/qe_colorvector.h"

#include <gtest/gtest.h>

namespace qe_colorvector_test {

// The tolerance is absolute, 1e-6 per channel, far below the 1/255 step between two byte values.
static void
ExpectNear(float r, float g, float b, float a, const QE_ColorVector& c)
{
	EXPECT_NEAR(r, c.r, 1e-6f);
	EXPECT_NEAR(g, c.g, 1e-6f);
	EXPECT_NEAR(b, c.b, 1e-6f);
	EXPECT_NEAR(a, c.a, 1e-6f);
}

static QE_ColorVector
Color(float r, float g, float b, float a)
{
	QE_ColorVector c;
	c.Set(r, g, b, a);
	return c;
}

TEST(QE_ColorVector, ConstructionAndSet)
{
	ExpectNear(1, 1, 1, 1, QE_ColorVector());
	ExpectNear(1, 0, 0.50196081f, 1, QE_ColorVector(MakeColor(255, 0, 128, 255)));
	// 1 / 255, compared exactly and not within the tolerance.
	EXPECT_EQ(0.003921569f, QE_ColorVector(MakeColor(1, 1, 1, 1)).r);

	QE_ColorVector c = Color(0.1f, 0.2f, 0.3f, 0.4f);
	ExpectNear(0.1f, 0.2f, 0.3f, 0.4f, c);
	// Three floats also set the alpha, to 1; the 0.4 from before does not survive.
	c.Set(0.5f, 0.6f, 0.7f);
	ExpectNear(0.5f, 0.6f, 0.7f, 1, c);
	c.Set(MakeColor(0, 255, 0, 0));
	ExpectNear(0, 1, 0, 0, c);
	c.Set(Color(0.9f, 0.8f, 0.7f, 0.6f));
	ExpectNear(0.9f, 0.8f, 0.7f, 0.6f, c);
}

// Out-of-range channels are clamped, not wrapped, and 0.5 * 255 = 127.5 rounds up to 128, the 0x80
// at the blue end of 0xFFFF0080.
TEST(QE_ColorVector, ToBytesRoundsAndClamps)
{
	rgb_color c = Color(1.2f, -0.1f, 0.5f, 1).AsColorStruct();
	EXPECT_EQ(255, c.r);
	EXPECT_EQ(0, c.g);
	EXPECT_EQ(128, c.b);
	EXPECT_EQ(255, c.a);
	EXPECT_EQ(0xFFFF0080u, Color(1.2f, -0.1f, 0.5f, 1).AsARGB());
	EXPECT_EQ(0x80010203u, QE_ColorVector(MakeColor(1, 2, 3, 128)).AsARGB());
}

// Truncating on the way back could lose one step wherever value / 255 is stored slightly low, so
// all 256 values are tried.
TEST(QE_ColorVector, EveryByteSurvivesTheRoundTrip)
{
	for (int value = 0; value < 256; value++) {
		QE_ColorVector c(MakeColor(value, 255 - value, value, value));
		rgb_color back = c.AsColorStruct();
		EXPECT_EQ(value, back.r);
		EXPECT_EQ(255 - value, back.g);
		EXPECT_EQ(value, back.a);
	}
}

TEST(QE_ColorVector, OperatorsKeepTheLeftAlpha)
{
	QE_ColorVector left = Color(0.2f, 0.4f, 0.6f, 0.5f);
	QE_ColorVector right = Color(0.1f, 0.1f, 0.1f, 1);
	ExpectNear(0.3f, 0.5f, 0.7f, 0.5f, left + right);
	ExpectNear(0.1f, 0.3f, 0.5f, 0.5f, left - right);
	ExpectNear(0.02f, 0.04f, 0.06f, 0.5f, left * right);
	ExpectNear(0.4f, 0.8f, 1.2f, 0.5f, left * 2);
	ExpectNear(0.1f, 0.2f, 0.3f, 0.5f, left / 2);
	// Swapping the operands changes the alpha to 1, so + is not commutative for the whole vector.
	ExpectNear(0.3f, 0.5f, 0.7f, 1, right + left);
}

// The steps build on one object: red goes 0.2, 0.3, 0.6, 0.3, and the last line shows that c
// itself was changed.
TEST(QE_ColorVector, CompoundOperatorsReturnTheResult)
{
	QE_ColorVector c = Color(0.2f, 0.4f, 0.6f, 0.5f);
	ExpectNear(0.3f, 0.5f, 0.7f, 0.5f, c += Color(0.1f, 0.1f, 0.1f, 1));
	ExpectNear(0.6f, 1.0f, 1.4f, 0.5f, c *= 2);
	ExpectNear(0.3f, 0.5f, 0.7f, 0.5f, c /= 2);
	ExpectNear(0.3f, 0.5f, 0.7f, 0.5f, c);
}

TEST(QE_ColorVector, InvertNormalizeAndMagnitude)
{
	QE_ColorVector c = Color(0.2f, 0.4f, 0.6f, 0.5f);
	c.Invert();
	ExpectNear(0.8f, 0.6f, 0.4f, 0.5f, c);

	// Normalize clamps each channel to 0..1, alpha included; it does not scale the vector to
	// length 1.
	c = Color(1.5f, -0.5f, 0.5f, 2);
	c.Normalize();
	ExpectNear(1, 0, 0.5f, 1, c);

	c = Color(0.3f, 0.4f, 0, 9);	// the alpha takes no part
	EXPECT_FLOAT_EQ(0.5f, c.Mag());
	EXPECT_FLOAT_EQ(0.25f, c.SquaredMag());
}

TEST(QE_ColorVector, Predicates)
{
	// The limits are strict and about 1e-6 wide: 0.0000009 counts as 0 and 0.000001 does not.
	// Black ignores the alpha, as the last row shows.
	struct { QE_ColorVector c; bool black, white, opaque, transparent; } cases[] = {
		{Color(1, 1, 0.9999995f, 1), false, true, true, false},
		{Color(1, 1, 0.999999f, 0.999999f), false, false, false, false},
		{Color(0, 0, 0.000001f, 0.000001f), false, false, false, false},
		{Color(0, 0, 0.0000009f, 0), true, false, false, true},
		{Color(0, 0, 0, 0.5f), true, false, false, false},
	};
	for (const auto& k : cases) {
		EXPECT_EQ(k.black, k.c.IsBlack());
		EXPECT_EQ(k.white, k.c.IsWhite());
		EXPECT_EQ(k.opaque, k.c.IsOpaque());
		EXPECT_EQ(k.transparent, k.c.IsTransparent());
	}
}

}  // namespace qe_colorvector_test

#include "gui/widgets/qe_angledial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/qe_font.h"
#include "gui/qe_keys.h"
#include "tests/gui/widgets/widget_fixture.h"
#include "tests/support/hang_guard.h"

namespace qe_angledial_test {

namespace {

const int kMessage = 55;
const float kPi = 3.14159265f;
const float kTolerance = 1e-5f;
const uint32_t kOutline = 0xFF1A3566u;		// WidgetOutline
const uint32_t kShadow = 0xFFB5C9EDu;		// WidgetShadow

float
Degrees(float radians)
{
	return radians * 180.0f / kPi;
}

float
Radians(float degrees)
{
	return degrees * kPi / 180.0f;
}

class AngleDial : public WidgetFixture {
protected:
	// An odd side puts the centre on a pixel: a 31 x 31 dial at (20, 20)
	// has its centre at (35, 35) of the layer.
	QE_AngleDial* AddDial(bool ticks = true)
	{
		QE_AngleDial* dial = Add(new QE_AngleDial(ticks, kMessage, FOLLOW_LEFT | FOLLOW_TOP),
			20, 20);
		dial->ResizeTo(31, 31);
		fLayer.Draw();
		return dial;
	}

	void PressWith(int x, int y, int modifiers)
	{
		fRoot->RouteMouseDown(x, y, 1, modifiers, fEvent);
	}

	void ReleaseWith(int x, int y, int modifiers)
	{
		fRoot->RouteMouseUp(x, y, 1, modifiers, fEvent);
	}
};

TEST_F(AngleDial, IsThirtyEleventhsOfTheAscentSquareAndStartsAtZero)
{
	ASSERT_EQ(11, gRegularFont->Ascent());
	EXPECT_EQ(30, AngleDialSize());
	QE_AngleDial dial(true, kMessage, 0);
	EXPECT_EQ(30, dial.Size().x);
	EXPECT_EQ(30, dial.Size().y);
	EXPECT_EQ(0.0f, dial.Angle());
	EXPECT_TRUE(dial.IsBuffered());
}

// --- wrapping ---

struct WrapCase {
	float radians;
	float expected;
};

class AngleWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(AngleWrap, BringsAnyAngleIntoOneTurn)
{
	const WrapCase& c = GetParam();
	float wrapped = WrapAngle(c.radians);
	EXPECT_NEAR(c.expected, wrapped, 1e-4f);
	EXPECT_GE(wrapped, 0.0f);
	EXPECT_LT(wrapped, 6.2831855f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleWrap, ::testing::Values(
	WrapCase{0.0f, 0.0f},
	WrapCase{1.0f, 1.0f},
	WrapCase{-kPi / 2.0f, 3.0f * kPi / 2.0f},
	WrapCase{6.2831855f, 0.0f},				// a full turn is no turn
	WrapCase{-6.2831855f, 0.0f},
	WrapCase{7.0f, 7.0f - 6.2831855f},
	WrapCase{-1e-9f, 0.0f},					// so close below 0 that 2 pi - x is 2 pi
	WrapCase{20.0f * 6.2831855f + 1.0f, 1.0f},
	WrapCase{std::numeric_limits<float>::infinity(), 0.0f},
	WrapCase{-std::numeric_limits<float>::infinity(), 0.0f},
	WrapCase{std::numeric_limits<float>::quiet_NaN(), 0.0f}));

// A huge angle has no fractional turn left in float, so taking whole turns
// off it never ends; it must still come back with some angle in range.
TEST(AngleWrapHuge, ComesBackInRange)
{
	HangGuard guard("wrapping a huge angle");
	for (float huge : {1e30f, -1e30f, 3.4e38f}) {
		float wrapped = WrapAngle(huge);
		EXPECT_GE(wrapped, 0.0f) << huge;
		EXPECT_LT(wrapped, 6.2831855f) << huge;
	}
}

TEST_F(AngleDial, SetAngleWrapsRedrawsAndSendsNothing)
{
	QE_AngleDial* dial = AddDial();
	dial->SetAngle(-kPi / 2.0f);
	EXPECT_NEAR(3.0f * kPi / 2.0f, dial->Angle(), kTolerance);
	EXPECT_NEAR(3.0f * kPi / 2.0f, dial->StoredAngle(), kTolerance);
	// The needle now points down: from (35, 35) to (35, 35 + 11).
	EXPECT_EQ(kOutline, Pixel(35, 43));
	EXPECT_TRUE(fRoot->fReceived.empty());
}

// --- pointer ---

struct PointerCase {
	int x;			// layer coordinates; the dial's centre is (35, 35)
	int y;
	int modifiers;
	float stored;	// degrees as tracked, -180..180
	float read;		// degrees through Angle
};

class AngleDialPointer : public AngleDial, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(AngleDialPointer, PressPointsTheNeedleAtThePointer)
{
	const PointerCase& c = GetParam();
	QE_AngleDial* dial = AddDial();
	PressWith(c.x, c.y, c.modifiers);
	EXPECT_NEAR(c.stored, Degrees(dial->StoredAngle()), 1e-3f);
	EXPECT_NEAR(c.read, Degrees(dial->Angle()), 1e-3f);
	EXPECT_EQ(std::vector<int>{kMessage}, fRoot->fReceived);
}

// atan2(1, 2) is 26.565 degrees, atan2(1, 1.5) 33.690, atan2(1, 3) 18.435.
INSTANTIATE_TEST_SUITE_P(Cases, AngleDialPointer, ::testing::Values(
	PointerCase{45, 35, 0, 0.0f, 0.0f},				// right of the centre
	PointerCase{35, 25, 0, 90.0f, 90.0f},			// above
	PointerCase{25, 35, 0, 180.0f, 180.0f},			// left
	PointerCase{35, 45, 0, -90.0f, 270.0f},			// below: stored unwrapped
	PointerCase{45, 30, 0, 26.565051f, 26.565051f},
	PointerCase{41, 31, MOD_SHIFT, 45.0f, 45.0f},	// 33.7 degrees snaps up
	PointerCase{47, 31, MOD_SHIFT, 0.0f, 0.0f},		// 18.4 snaps down
	PointerCase{41, 39, MOD_SHIFT, -45.0f, 315.0f},	// -33.7: halves away from zero
	PointerCase{41, 31, MOD_CTRL, 33.690067f, 33.690067f}));	// Ctrl does not snap

TEST_F(AngleDial, ClickDispatchesOnPressAndReleaseAndDragsInBetween)
{
	QE_AngleDial* dial = AddDial();
	Move(45, 35);	// no button held: nothing happens
	EXPECT_TRUE(fRoot->fReceived.empty());
	Press(45, 35);
	Move(35, 25);
	EXPECT_NEAR(90.0f, Degrees(dial->Angle()), 1e-3f);
	Release(25, 35);
	EXPECT_NEAR(180.0f, Degrees(dial->Angle()), 1e-3f);
	EXPECT_EQ((std::vector<int>{kMessage, kMessage, kMessage}), fRoot->fReceived);
}

TEST_F(AngleDial, ShiftAtTheReleaseSnapsToo)
{
	QE_AngleDial* dial = AddDial();
	PressWith(41, 31, 0);
	ReleaseWith(41, 31, MOD_SHIFT);
	EXPECT_NEAR(45.0f, Degrees(dial->Angle()), 1e-3f);
}

// A dial that is not square tracks around the centre of its largest square
// at the top-left.
TEST_F(AngleDial, WideDialTracksAroundItsLeftSquare)
{
	QE_AngleDial* dial = AddDial();
	dial->ResizeTo(61, 31);
	PressWith(35, 25, 0);	// straight above (35, 35)
	EXPECT_NEAR(90.0f, Degrees(dial->Angle()), 1e-3f);
}

// --- wheel ---

struct WheelCase {
	float startDegrees;
	float notches;
	int modifiers;
	float expectedDegrees;
};

class AngleDialWheel : public AngleDial, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(AngleDialWheel, StepsAndWraps)
{
	const WheelCase& c = GetParam();
	QE_AngleDial* dial = AddDial();
	dial->SetAngle(Radians(c.startDegrees));
	fRoot->RouteMouseWheel(c.notches, 35, 35, c.modifiers, fEvent);
	EXPECT_NEAR(c.expectedDegrees, Degrees(dial->Angle()), 1e-3f);
	EXPECT_NEAR(c.expectedDegrees, Degrees(dial->StoredAngle()), 1e-3f);
	EXPECT_EQ(std::vector<int>{kMessage}, fRoot->fReceived);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleDialWheel, ::testing::Values(
	WheelCase{0.0f, 5.0f, 0, 25.0f},
	WheelCase{0.0f, -1.0f, 0, 355.0f},					// wrapped
	WheelCase{0.0f, 1.0f, MOD_SHIFT, 5.0f},				// Shift alone is the plain step
	WheelCase{0.0f, 2.0f, MOD_CTRL, 5.0f},				// 2.5 a notch
	WheelCase{0.0f, 3.0f, MOD_CTRL | MOD_SHIFT, 30.0f},	// 10 a notch
	WheelCase{350.0f, 4.0f, 0, 10.0f}));					// past a full turn

// --- disabled ---

TEST_F(AngleDial, DisabledDialIgnoresPointerAndWheel)
{
	QE_AngleDial* dial = AddDial();
	dial->SetAngle(1.0f);
	dial->Enable(false);
	Press(35, 25);
	Move(25, 35);
	Release(25, 35);
	fRoot->RouteMouseWheel(3.0f, 35, 35, 0, fEvent);
	EXPECT_FLOAT_EQ(1.0f, dial->Angle());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

// Enabled, the needle, the ring and the cross are in the outline colour;
// disabled, the needle is in the shadow colour and the ring and the dark
// cross are gone. The dial is 31 square: the cross lies on row and column
// 14 (layer 34) with its shadow on 15 (layer 35); the disc is inset by 3.
TEST_F(AngleDial, DisabledDialDrawsWithoutOutlines)
{
	QE_AngleDial* dial = AddDial();
	dial->SetAngle(Radians(90.0f));	// the needle runs up from the centre
	EXPECT_EQ(kOutline, Pixel(35, 29));	// needle
	EXPECT_EQ(kOutline, Pixel(21, 34));	// cross, left of the disc
	EXPECT_EQ(kShadow, Pixel(21, 35));	// its shadow
	int ringRed = Red(47, 35);	// the smoothed ring's right edge
	dial->Enable(false);
	EXPECT_EQ(kShadow, Pixel(35, 29));
	EXPECT_NE(kOutline, Pixel(21, 34));
	EXPECT_EQ(kShadow, Pixel(21, 35));
	EXPECT_GT(Red(47, 35), ringRed + 40);	// only the light rim is left
}

TEST_F(AngleDial, WithoutTicksThereIsNoCross)
{
	AddDial(false);
	EXPECT_NE(kOutline, Pixel(21, 34));
	EXPECT_NE(kShadow, Pixel(21, 35));
}

}	// namespace

}  // namespace qe_angledial_test

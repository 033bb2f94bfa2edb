/*
 * Checks the path from a tablet's axes to a pen pressure between 0 and 1. One table feeds raw
 * readings with their ranges to the scaling function, and another feeds lists of axes to the
 * search that picks the pressure axis. Both are pure calls on values made here, so no device is
 * needed. The last test starts the video driver and expects opening a tablet to fail.
 */
#include "platform/host_tablet.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host_events.h"

namespace host_tablet_test {

namespace {

struct PressureCase {
	double value;
	double min;
	double max;
	float pressure;
};

class PressureFromValuator : public ::testing::TestWithParam<PressureCase> {};

TEST_P(PressureFromValuator, MapsTheRangeOntoZeroToOne)
{
	const PressureCase& c = GetParam();
	EXPECT_FLOAT_EQ(c.pressure, HostPressureFromValuator(c.value, c.min, c.max));
}

// The offset counts: 300 in 100 to 500 gives (300 - 100) / (500 - 100) = 0.5. Equal bounds would
// divide by zero, and NaN compares false with everything, so a plain clamp could let it through.
INSTANTIATE_TEST_SUITE_P(Ranges, PressureFromValuator, ::testing::Values(
	PressureCase{0.0, 0.0, 1023.0, 0.0f},
	PressureCase{1023.0, 0.0, 1023.0, 1.0f},
	PressureCase{512.0, 0.0, 1024.0, 0.5f},
	PressureCase{2047.0, 0.0, 2047.0, 1.0f},
	PressureCase{16383.0, 0.0, 65535.0, 0.24998856f},	// libinput's range
	PressureCase{300.0, 100.0, 500.0, 0.5f},			// not starting at 0
	PressureCase{-1.0, 0.0, 2.0, 0.0f},				// below the range: clamped
	PressureCase{4096.0, 0.0, 2047.0, 1.0f},		// above it
	PressureCase{5.0, 7.0, 7.0, 0.0f},				// an empty range
	PressureCase{5.0, 10.0, 0.0, 0.0f},				// a reversed one
	PressureCase{std::nan(""), 0.0, 1.0, 0.0f}));

struct DeviceCase {
	const char* name;
	std::vector<host_valuator> valuators;
	// A position in valuators, not the axis's own number: the pen listing pressure first has
	// number 2 there but expects 0.
	int pressureIndex;	// -1: no pen
};

class FindPressureValuator : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(FindPressureValuator, OnlyAnAbsoluteDeviceWithPressureIsAPen)
{
	// With no axes, data() may be null, and the count of 0 goes with it.
	const DeviceCase& c = GetParam();
	EXPECT_EQ(c.pressureIndex, HostFindPressureValuator(c.valuators.data(),
		int(c.valuators.size()))) << c.name;
}

host_valuator
Axis(const char* label, int number, double max, bool absolute)
{
	host_valuator axis;
	axis.label = label;
	axis.number = number;
	axis.max = max;
	axis.absolute = absolute;
	return axis;
}

// Pressure alone is not enough: the touchpad's is absolute, but its X and Y are relative.
INSTANTIATE_TEST_SUITE_P(Devices, FindPressureValuator, ::testing::Values(
	DeviceCase{"pen", {Axis("Abs X", 0, 44704, true), Axis("Abs Y", 1, 27940, true),
		Axis("Abs Pressure", 2, 8191, true), Axis("Abs Tilt X", 3, 63, true)}, 2},
	DeviceCase{"pen listing pressure first", {Axis("Abs Pressure", 2, 2047, true),
		Axis("Abs X", 0, 20000, true)}, 0},
	DeviceCase{"mouse", {Axis("Rel X", 0, -1, false), Axis("Rel Y", 1, -1, false),
		Axis("Rel Vert Wheel", 2, -1, false)}, -1},
	DeviceCase{"touchpad with pressure", {Axis("Rel X", 0, -1, false),
		Axis("Rel Y", 1, -1, false), Axis("Abs Pressure", 2, 255, true)}, -1},
	DeviceCase{"touch screen", {Axis("Abs MT Position X", 0, 4095, true),
		Axis("Abs MT Position Y", 1, 4095, true)}, -1},
	DeviceCase{"pressure without range", {Axis("Abs X", 0, 100, true),
		Axis("Abs Pressure", 2, 0, true)}, -1},
	DeviceCase{"unlabelled axes", {Axis(nullptr, 0, 100, true), Axis(nullptr, 1, 100, true)},
		-1},
	DeviceCase{"no axes", {}, -1}));

// Without the X11 driver (the tests run on the offscreen one) there is no
// tablet, and the pressure stays 0.
TEST(HostTablet, OtherVideoDriversHaveNoTablet)
{
	ASSERT_TRUE(HostStartVideo());
	EXPECT_FALSE(HostOpenTablet());
	EXPECT_FALSE(HostTabletOpen());
	EXPECT_EQ(0.0f, HostPenPressure());
	// Stopping after a failed open must leave the tablet closed.
	HostStopEvents();
	EXPECT_FALSE(HostTabletOpen());
}

}	// namespace

}  // namespace host_tablet_test

// platform/host_tablet.h: pen pressure from a graphics tablet. SDL reports no
// pressure, so on an X server the pressure axis of a pen device is read
// through XInput2, on a display connection of its own; under any other video
// driver, or without a pen, there is no tablet and the pressure is 0.
#pragma once

// One axis of an input device as the X server describes it.
struct host_valuator {
	const char* label = nullptr;	// "Abs X", "Abs Pressure", ...; may be null
	int number = 0;					// the axis number in the device's events
	double min = 0.0;				// the device's range
	double max = 0.0;
	bool absolute = false;			// reports positions, not motion
};

// A pen: its first axis (x) absolute and an axis labelled "Abs Pressure" over
// a range that is not empty. Answers the index in valuators of that axis, or
// -1 for any other device (mice and touchpads move relatively).
int HostFindPressureValuator(const host_valuator* valuators, int count);

// A pressure reading as 0 to 1 over the axis's range, clamped; 0 for an
// empty or reversed range and for a value that is not a number.
float HostPressureFromValuator(double value, double min, double max);

// Looks for a pen once, after the video system started; answers whether one
// was found, and then listens to it until HostCloseTablet. False under a
// video driver other than X11, without an X server or XInput2.
bool HostOpenTablet();
bool HostTabletOpen();
// The pressure of the last pen reading taken from the X server, 0 to 1. It
// drops to 0 when another pointing device moves the pointer, and stays 0
// without a tablet.
float HostPenPressure();
// Closes the connection; the next HostOpenTablet looks again.
void HostCloseTablet();

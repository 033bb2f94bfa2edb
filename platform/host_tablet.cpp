/*
 * Reads pen pressure from raw XInput2 events on a private X connection. HostOpenTablet searches
 * the devices for a pen and stores its id, pressure axis and range in file statics.
 * HostPenPressure then drains the queued events, scales the pen's readings with that range and
 * returns the latest. The statics have no lock, so the calls that open, read and close are
 * confined to the window thread.
 */
#include "platform/host_tablet.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/host_events.h"
#include "platform/host_sdl.h"
#include "platform/host_threadcheck.h"
#include "platform/host_xlib.h"

// The label the X input drivers give a pen's pressure axis.
static const char* const kPressureLabel = "Abs Pressure";

static bool sTried = false;			// HostOpenTablet looked since the last close
static Display* sDisplay = nullptr;	// owned; only while a pen was found
static int sInputOpcode = 0;		// XInput's major opcode on sDisplay
static int sPenDevice = -1;
static int sPressureNumber = -1;	// the pen's pressure axis
static double sPressureMin = 0.0;
static double sPressureMax = 0.0;
static float sPressure = 0.0f;

int
HostFindPressureValuator(const host_valuator* valuators, int count)
{
	if (valuators == nullptr || count <= 0)
		return -1;
	bool absoluteX = false;
	int pressure = -1;
	for (int i = 0; i < count; i++) {
		const host_valuator& axis = valuators[i];
		if (axis.number == 0)
			absoluteX = axis.absolute;
		if (pressure < 0 && axis.label != nullptr && strcmp(axis.label, kPressureLabel) == 0
				&& axis.max > axis.min)
			pressure = i;
	}
	// Axis 0 may come after the pressure axis in the array, so the answer waits for the whole
	// loop.
	return absoluteX ? pressure : -1;
}

float
HostPressureFromValuator(double value, double min, double max)
{
	// Written as a negation so that a NaN bound is rejected too; max <= min would let it through.
	if (!(max > min) || std::isnan(value))
		return 0.0f;
	// Over a range of 0 to 2048, a value of 512 gives 0.25 and one of 3000 is clamped to 1.
	double fraction = (value - min) / (max - min);
	if (fraction < 0.0)
		return 0.0f;
	if (fraction > 1.0)
		return 1.0f;
	return float(fraction);
}

// The valuators of one device, with labels copied out of the server's atoms.
static int
PressureAxisOf(Display* display, const XIDeviceInfo& device, host_valuator* pressure)
{
	std::vector<host_valuator> axes;
	// Xlib allocates these names and the axes only borrow them, so they are freed after the search
	// has compared the labels.
	std::vector<char*> names;
	for (int i = 0; i < device.num_classes; i++) {
		if (device.classes[i]->type != XIValuatorClass)
			continue;
		const XIValuatorClassInfo* info =
			reinterpret_cast<const XIValuatorClassInfo*>(device.classes[i]);
		host_valuator axis;
		char* name = info->label != None ? Xlib().XGetAtomName(display, info->label) : nullptr;
		names.push_back(name);
		axis.label = name;
		axis.number = info->number;
		axis.min = info->min;
		axis.max = info->max;
		axis.absolute = info->mode == XIModeAbsolute;
		axes.push_back(axis);
	}
	int found = HostFindPressureValuator(axes.data(), int(axes.size()));
	if (found >= 0) {
		*pressure = axes[size_t(found)];
		pressure->label = nullptr;	// the name goes below
	}
	for (char* name : names) {
		if (name != nullptr)
			Xlib().XFree(name);
	}
	return found;
}

// The first pen among the server's slave pointers; false when there is none.
static bool
FindPen(Display* display)
{
	int count = 0;
	XIDeviceInfo* devices = XInput().XIQueryDevice(display, XIAllDevices, &count);
	if (devices == nullptr)
		return false;
	bool found = false;
	for (int i = 0; i < count && !found; i++) {
		const XIDeviceInfo& device = devices[i];
		// A floating slave is attached to no master pointer, but it is still a device that can be
		// a pen.
		if (device.use != XISlavePointer && device.use != XIFloatingSlave)
			continue;
		host_valuator pressure;
		if (PressureAxisOf(display, device, &pressure) < 0)
			continue;
		sPenDevice = device.deviceid;
		sPressureNumber = pressure.number;
		sPressureMin = pressure.min;
		sPressureMax = pressure.max;
		found = true;
	}
	XInput().XIFreeDeviceInfo(devices);
	return found;
}

// Raw events reach the root window whatever window has the pointer, and do
// not take the core events that SDL reads on its own connection.
static bool
ListenToDevices(Display* display)
{
	unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
	XISetMask(bits, XI_RawMotion);
	XISetMask(bits, XI_RawButtonPress);
	XIEventMask mask;
	mask.deviceid = XIAllDevices;
	mask.mask_len = sizeof(bits);
	mask.mask = bits;
	if (XInput().XISelectEvents(display, DefaultRootWindow(display), &mask, 1) != Success)
		return false;
	// Selecting only queues the request in Xlib's buffer; the flush sends it now instead of at the
	// first XPending.
	Xlib().XFlush(display);
	return true;
}

static Display*
OpenPenDisplay()
{
	const char* driver = Sdl().SDL_GetCurrentVideoDriver();
	if (driver == nullptr || strcmp(driver, "x11") != 0 || !HostXInputReady())
		return nullptr;
	Display* display = Xlib().XOpenDisplay(nullptr);
	if (display == nullptr)
		return nullptr;
	int event = 0;
	int error = 0;
	int major = 2;
	int minor = 0;
	// The chain stops at the first failure: the extension and its version are confirmed before
	// devices are queried, and events are selected only once a pen is known.
	if (!Xlib().XQueryExtension(display, "XInputExtension", &sInputOpcode, &event, &error)
			|| XInput().XIQueryVersion(display, &major, &minor) != Success || major < 2
			|| !FindPen(display) || !ListenToDevices(display)) {
		Xlib().XCloseDisplay(display);
		return nullptr;
	}
	return display;
}

bool
HostOpenTablet()
{
	HOST_WINDOW_THREAD_ONLY("HostOpenTablet");
	if (sTried)
		return sDisplay != nullptr;
	// Returning before sTried is set keeps a call made too early from using up the one search.
	if (!HostVideoStarted())
		return false;
	sTried = true;
	sPressure = 0.0f;
	sDisplay = OpenPenDisplay();
	// FindPen may already have stored an id when selecting the events failed.
	if (sDisplay == nullptr)
		sPenDevice = -1;
	return sDisplay != nullptr;
}

bool
HostTabletOpen()
{
	HOST_WINDOW_THREAD_ONLY("HostTabletOpen");
	return sDisplay != nullptr;
}

// The pressure axis's value in a raw event, when the event carries it: the
// values hold only the axes whose bits are set, in axis order.
static bool
RawPressure(const XIRawEvent& raw, double* value)
{
	// With bits 0, 1 and 3 set and pressure on axis 3, the two earlier set bits bring index to 2,
	// so the value is raw_values[2], not raw_values[3].
	int index = 0;
	int last = raw.valuators.mask_len * 8;
	for (int axis = 0; axis < last && axis <= sPressureNumber; axis++) {
		if (!XIMaskIsSet(raw.valuators.mask, axis))
			continue;
		if (axis == sPressureNumber) {
			*value = raw.raw_values[index];
			return true;
		}
		index++;
	}
	return false;
}

static void
TakeRawEvent(const XIRawEvent& raw)
{
	// Another device's motion clears the pressure, while its button press leaves it as it was.
	if (raw.sourceid != sPenDevice) {
		if (raw.evtype == XI_RawMotion)
			sPressure = 0.0f;
		return;
	}
	double value = 0.0;
	// An event without the pressure bit keeps the last reading.
	if (RawPressure(raw, &value))
		sPressure = HostPressureFromValuator(value, sPressureMin, sPressureMax);
}

float
HostPenPressure()
{
	HOST_WINDOW_THREAD_ONLY("HostPenPressure");
	if (sDisplay == nullptr)
		return 0.0f;
	// XNextEvent blocks on an empty queue, so XPending is asked before each one.
	while (Xlib().XPending(sDisplay) > 0) {
		XEvent event;
		Xlib().XNextEvent(sDisplay, &event);
		XGenericEventCookie* cookie = &event.xcookie;
		// Other extensions can send GenericEvent too, hence the opcode check. Data fetched by
		// XGetEventData must be released with XFreeEventData, whatever the event type.
		if (cookie->type != GenericEvent || cookie->extension != sInputOpcode
				|| !Xlib().XGetEventData(sDisplay, cookie))
			continue;
		if (cookie->evtype == XI_RawMotion || cookie->evtype == XI_RawButtonPress)
			TakeRawEvent(*static_cast<const XIRawEvent*>(cookie->data));
		Xlib().XFreeEventData(sDisplay, cookie);
	}
	return sPressure;
}

void
HostCloseTablet()
{
	HOST_WINDOW_THREAD_ONLY("HostCloseTablet");
	if (sDisplay != nullptr)
		Xlib().XCloseDisplay(sDisplay);
	sDisplay = nullptr;
	sTried = false;
	sPenDevice = -1;
	sPressureNumber = -1;
	sPressure = 0.0f;
}

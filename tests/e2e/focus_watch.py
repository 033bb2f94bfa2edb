"""Which window has the keyboard, as the X server tells it on a connection of the test's own:
the focus now, and the focus changes and unmappings (a window minimised, say) of the windows
watched since the record began. A window manager moves the keyboard to a clicked window on its
own time, after the click's events are sent, and the program may answer as quickly, so a test
that clicks and then types waits on these instead of on the clock, and no change is missed for
being over before the test looked."""

import ctypes

import vanu_e2e as e2e

STRUCTURE_NOTIFY_MASK = 1 << 17
FOCUS_CHANGE_MASK = 1 << 21
FOCUS_IN = 9
FOCUS_OUT = 10
UNMAP_NOTIFY = 18
# Details that tell of the pointer's window, not of a change of the focus itself.
POINTER_DETAILS = (5, 6, 7)     # NotifyPointer, NotifyPointerRoot, NotifyDetailNone


class _FocusEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("mode", ctypes.c_int),
                ("detail", ctypes.c_int)]


class _UnmapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("from_configure", ctypes.c_int)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("focus", _FocusEvent), ("unmap", _UnmapEvent),
                ("pad", ctypes.c_long * 24)]


class FocusWatch:
    def __init__(self):
        self.x11 = e2e._libx11()
        self.x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x11.XPending.argtypes = [ctypes.c_void_p]
        self.x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
        self.x11.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong),
                                            ctypes.POINTER(ctypes.c_int)]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise e2e.Failure("cannot open the X display to watch the focus")
        self.changes = []   # (window id, "in", "out" or "unmap"), oldest first

    def watch(self, *windows):
        """Notes the changes of these windows (e2e.Window) from now on."""
        for window in windows:
            self.x11.XSelectInput(self.display, int(window.id),
                                  FOCUS_CHANGE_MASK | STRUCTURE_NOTIFY_MASK)
        self.x11.XSync(self.display, 0)

    def _read(self):
        self.x11.XSync(self.display, 0)
        event = _Event()
        while self.x11.XPending(self.display) > 0:
            self.x11.XNextEvent(self.display, ctypes.byref(event))
            if event.type in (FOCUS_IN, FOCUS_OUT) and event.focus.detail not in POINTER_DETAILS:
                kind = "in" if event.type == FOCUS_IN else "out"
                self.changes.append((event.focus.window, kind))
            elif event.type == UNMAP_NOTIFY:
                self.changes.append((event.unmap.window, "unmap"))

    def focused(self):
        """The id of the window that has the keyboard now."""
        window = ctypes.c_ulong()
        revert = ctypes.c_int()
        self.x11.XGetInputFocus(self.display, ctypes.byref(window), ctypes.byref(revert))
        return window.value

    def forget(self):
        """Starts the record of changes afresh."""
        self._read()
        self.changes = []

    def took_and_lost(self, window):
        """Whether the window gained the keyboard and lost it again since the record began."""
        self._read()
        wid = int(window.id)
        kinds = [kind for changed, kind in self.changes if changed == wid]
        return "in" in kinds and "out" in kinds[kinds.index("in"):]

    def went_away(self, window):
        """Whether the window was unmapped since the record began."""
        self._read()
        return (int(window.id), "unmap") in self.changes

    def has(self, window):
        return self.focused() == int(window.id)

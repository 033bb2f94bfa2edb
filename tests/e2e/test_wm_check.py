"""When the window system counts a window manager as running, on a display where none runs and
the test writes the root window's _NET_SUPPORTING_WM_CHECK itself, as a manager leaves it: no
property, the root naming a window that is gone (a manager that ended), a live window that
carries no property, a live window naming another one, and a live window naming itself, the
one case of a manager; then the property taken away again, which the program sees at once."""

import ctypes

import vanu_e2e as e2e

XA_WINDOW = 33
PROP_MODE_REPLACE = 0


class Display:
    """The test's own connection, on which it makes the windows and writes the properties."""

    def __init__(self):
        x11 = e2e._libx11()
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XCreateSimpleWindow.restype = ctypes.c_ulong
        x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                            ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
        x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                        ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                        ctypes.c_void_p, ctypes.c_int]
        x11.XDeleteProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
        self.x11 = x11
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            raise e2e.Failure("cannot open the X display")
        self.root = x11.XDefaultRootWindow(self.display)
        self.check = x11.XInternAtom(self.display, b"_NET_SUPPORTING_WM_CHECK", 0)

    def new_window(self):
        return self.x11.XCreateSimpleWindow(self.display, self.root, 0, 0, 1, 1, 0, 0, 0)

    def gone_window(self):
        window = self.new_window()
        self.x11.XDestroyWindow(self.display, window)
        return window

    def name(self, on, named):
        """on's property names the window named; None takes it away."""
        if named is None:
            self.x11.XDeleteProperty(self.display, on, self.check)
        else:
            value = ctypes.c_long(named)
            self.x11.XChangeProperty(self.display, on, self.check, XA_WINDOW, 32,
                                     PROP_MODE_REPLACE, ctypes.byref(value), 1)
        self.x11.XSync(self.display, 0)


def main(t):
    x = Display()
    app = t.start([t.program], stdin=True)
    t.expect_line(app, r"^ready$")
    live = x.new_window()
    other = x.new_window()
    rows = [
        ("no property on the root", lambda: x.name(x.root, None), "without"),
        ("the root naming a window that is gone", lambda: x.name(x.root, x.gone_window()),
         "without"),
        ("the root naming a live window without the property",
         lambda: x.name(x.root, live), "without"),
        ("the root naming a live window that names another",
         lambda: (x.name(live, other), x.name(x.root, live)), "without"),
        ("the root naming a live window that names itself",
         lambda: (x.name(live, live), x.name(x.root, live)), "with"),
        ("the root's property taken away again", lambda: x.name(x.root, None), "without"),
    ]
    wrong = []
    for what, arrange, expected in rows:
        arrange()
        t.send(app, "check")
        answer = t.expect_line(app, r"^(with|without) manager$").split()[0]
        if answer != expected:
            wrong.append("%s: %s manager, not %s" % (what, answer, expected))
    if wrong:
        raise e2e.Failure("; ".join(wrong))
    app.process.stdin.close()
    t.expect_exit(app)


e2e.run(main)

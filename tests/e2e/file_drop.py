"""Files dropped onto a window as a file manager drops them: an XDND source of our own on the
test's X server offers the files as text/uri-list (their paths in UTF-8, percent-encoded) and
hands them over when the window asks. The pointer should already be over the window."""

import ctypes
import ctypes.util
import select
import time
import urllib.parse

import vanu_e2e as e2e

_CLIENT_MESSAGE = 33
_SELECTION_REQUEST = 30
_SELECTION_NOTIFY = 31
_PROP_MODE_REPLACE = 0
_XDND_VERSION = 5


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _SelectionRequest(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("owner", ctypes.c_ulong),
                ("requestor", ctypes.c_ulong), ("selection", ctypes.c_ulong),
                ("target", ctypes.c_ulong), ("property", ctypes.c_ulong),
                ("time", ctypes.c_ulong)]


class _Selection(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", ctypes.c_ulong),
                ("selection", ctypes.c_ulong), ("target", ctypes.c_ulong),
                ("property", ctypes.c_ulong), ("time", ctypes.c_ulong)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("message", _ClientMessage),
                ("request", _SelectionRequest), ("selection", _Selection),
                ("pad", ctypes.c_long * 24)]


def _x11():
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 \
        + [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                       ctypes.c_ulong]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_Event)]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                    ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_char_p,
                                    ctypes.c_int]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x11


def uri_list(paths):
    return b"".join(b"file://" + urllib.parse.quote(p.encode("utf-8")).encode("ascii") + b"\r\n"
                    for p in paths)


class _Source:
    def __init__(self):
        self.x11 = _x11()
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise e2e.Failure("cannot open the X display to drop files")
        root = self.x11.XDefaultRootWindow(self.display)
        self.window = self.x11.XCreateSimpleWindow(self.display, root, 0, 0, 1, 1, 0, 0, 0)
        self.atom = {name: self.x11.XInternAtom(self.display, name.encode(), 0) for name in (
            "XdndAware", "XdndEnter", "XdndPosition", "XdndStatus", "XdndDrop", "XdndFinished",
            "XdndSelection", "XdndActionCopy", "text/uri-list")}

    def close(self):
        self.x11.XDestroyWindow(self.display, self.window)
        self.x11.XCloseDisplay(self.display)

    def send(self, target, kind, *data):
        event = _Event()
        event.message.type = _CLIENT_MESSAGE
        event.message.window = target
        event.message.message_type = self.atom[kind]
        event.message.format = 32
        for i, value in enumerate(data):
            event.message.data[i] = value
        self.x11.XSendEvent(self.display, target, 0, 0, ctypes.byref(event))
        self.x11.XFlush(self.display)

    def next_event(self, deadline):
        while not self.x11.XPending(self.display):
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.x11.XConnectionNumber(self.display)], [], [], min(left, 0.1))
        event = _Event()
        self.x11.XNextEvent(self.display, ctypes.byref(event))
        return event

    def answer(self, request, data):
        r = request.request
        notify = _Event()
        notify.selection.type = _SELECTION_NOTIFY
        notify.selection.requestor = r.requestor
        notify.selection.selection = r.selection
        notify.selection.target = r.target
        notify.selection.time = r.time
        notify.selection.property = 0
        if r.target == self.atom["text/uri-list"]:
            self.x11.XChangeProperty(self.display, r.requestor, r.property, r.target, 8,
                                     _PROP_MODE_REPLACE, data, len(data))
            notify.selection.property = r.property
        self.x11.XSendEvent(self.display, r.requestor, 0, 0, ctypes.byref(notify))
        self.x11.XFlush(self.display)


def drop(t, win, x, y, paths):
    """Drops the files at (x, y) of the window, as one drag from a file manager."""
    t.move(win, x, y)
    sx, sy = win.to_screen(x, y)
    source = _Source()
    try:
        target = int(win.id)
        data = uri_list(paths)
        source.x11.XSetSelectionOwner(source.display, source.atom["XdndSelection"],
                                      source.window, 0)
        source.send(target, "XdndEnter", source.window, _XDND_VERSION << 24,
                    source.atom["text/uri-list"], 0, 0)
        source.send(target, "XdndPosition", source.window, 0, sx << 16 | sy, 0,
                    source.atom["XdndActionCopy"])
        deadline = time.monotonic() + e2e.WINDOW_SECONDS
        dropped = False
        while True:
            event = source.next_event(deadline)
            if event is None:
                raise e2e.Failure("the window did not take the dropped files %s" % paths)
            if event.type == _CLIENT_MESSAGE:
                kind = event.message.message_type
                if kind == source.atom["XdndStatus"] and not dropped:
                    if not event.message.data[1] & 1:
                        raise e2e.Failure("the window refuses the drop of %s" % paths)
                    source.send(target, "XdndDrop", source.window, 0, 0)
                    dropped = True
                elif kind == source.atom["XdndFinished"]:
                    return
            elif event.type == _SELECTION_REQUEST:
                source.answer(event, data)
    finally:
        source.close()

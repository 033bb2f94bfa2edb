"""Under a window manager (openbox in the test's own X server) the first click into a window of
the program that is not the active one acts at once, in each kind of window: a click on a tool
of the inactive Tools window chooses it (the status bar of the main window shows the tool's
help), a click on the Timeline's ruler sets the frame (the status bar's frame changes), and a
click on File in the inactive main window opens the menu, so that the next click on Save As...
opens the file dialog."""

import ctypes
import ctypes.util
import os
import shutil
import subprocess
import time

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "e2e_scripts", "square.vanu")
SELECT_POINTS_TOOL = (40, 26)       # in the Tools window, the second tool of the first row
RULER_FRAME_24 = (227, 28)          # in the Timeline window
FILE_MENU = (22, 8)                 # in the main window
SAVE_AS_ITEM = (50, 101)
HELP_TEXT = (4, 0, 600, 18)         # the status bar's left part, under the view's bottom bar
FRAME_TEXT = (780, 0, 126, 18)      # its right part


class RootPlaces:
    """Where windows really are on the screen. Under a window manager that frames its windows
    xdotool's geometry counts the frame's offset twice; the X server's translation does not."""

    def __init__(self):
        self.x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XTranslateCoordinates.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong)]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise e2e.Failure("cannot open the X display")
        self.root = self.x11.XDefaultRootWindow(self.display)

    def origin(self, win):
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x11.XTranslateCoordinates(self.display, int(win.id), self.root, 0, 0,
                                       ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value

    def close(self):
        self.x11.XCloseDisplay(self.display)


def start_openbox(t):
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    deadline = time.monotonic() + e2e.WINDOW_SECONDS
    while t.run_tool(["xdotool", "get_num_desktops"], check=False).returncode != 0:
        if time.monotonic() > deadline or manager.poll() is not None:
            manager.kill()
            raise e2e.Failure("openbox did not start")
        time.sleep(e2e.POLL_SECONDS)
    return manager


def activate(t, win):
    t.xdotool("windowactivate", "--sync", win.id)
    deadline = time.monotonic() + e2e.STEP_SECONDS
    while t.xdotool("getactivewindow", check=False).strip() != win.id:
        if time.monotonic() > deadline:
            raise e2e.Failure("the window manager did not activate %s" % win.name)
        time.sleep(e2e.POLL_SECONDS)


def click_at(t, places, win, x, y):
    left, top = places.origin(win)
    t.xdotool("mousemove", "--sync", left + x, top + y)
    t.xdotool("click", 1)


def status_part(t, places, main, part, name):
    """A screenshot of a part of the main window's status bar (the bar's last 18 rows)."""
    left, top = places.origin(main)
    _, _, width, height = main.geometry()
    path = os.path.join(t.out, name + ".png")
    x, _, w, h = part
    t.run_tool(["import", "-window", "root", "-crop",
                "%dx%d+%d+%d" % (w, h, left + x, top + height - h), "+repage", path])
    return path


def wait_status_change(t, places, main, part, before, what):
    deadline = time.monotonic() + e2e.STEP_SECONDS
    while True:
        after = status_part(t, places, main, part, "after")
        if e2e.differing_pixels(t, before, after, "10%", None) > 0:
            return
        if time.monotonic() > deadline:
            raise e2e.Failure("the first click into the inactive %s did nothing" % what)
        time.sleep(e2e.POLL_SECONDS * 2)


def main(t):
    document = os.path.join(t.out, "square.vanu")
    shutil.copy(DOCUMENT, document)
    manager = start_openbox(t)
    places = RootPlaces()
    try:
        t.start([t.program, document])
        main_window = t.wait_window("square.vanu - Vanu")
        tools = t.wait_window("Tools")
        timeline = t.wait_window("Timeline")
        t.settle(main_window)

        # The Tools window while the main window is active.
        activate(t, main_window)
        before = status_part(t, places, main_window, HELP_TEXT, "help-before")
        click_at(t, places, tools, *SELECT_POINTS_TOOL)
        wait_status_change(t, places, main_window, HELP_TEXT, before, "Tools window")

        # The Timeline while the Tools window is active.
        activate(t, tools)
        before = status_part(t, places, main_window, FRAME_TEXT, "frame-before")
        click_at(t, places, timeline, *RULER_FRAME_24)
        wait_status_change(t, places, main_window, FRAME_TEXT, before, "Timeline window")

        # The main window while the Timeline is active: the menu opens at the first click.
        activate(t, timeline)
        click_at(t, places, main_window, *FILE_MENU)
        t.settle(main_window)
        click_at(t, places, main_window, *SAVE_AS_ITEM)
        t.wait_window("Save As")
    finally:
        places.close()
        manager.kill()
        manager.wait(timeout=e2e.STEP_SECONDS)


e2e.run(main)

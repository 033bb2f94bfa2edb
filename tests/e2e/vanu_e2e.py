"""End-to-end tests on a real X server.

A test script runs under its own X server (started by ctest through `xvfb-run -a`), starts a
program built in the tree with the SDL x11 video driver, drives it with xdotool as a user would,
and compares screenshots with golden pictures:

    import vanu_e2e as e2e

    def main(t):
        app = t.start([t.program, "scene"])
        win = t.wait_window("Window Title")
        t.click(win, 20, 10)
        t.expect_line(app, r"^menu 1234$")
        t.compare(win, "menus_open")

    e2e.run(main)

Every wait waits for a condition (a window, a line, a file, a picture) and has a time limit, and
the whole test has a watchdog, so a stuck window fails the test instead of hanging. The limits
are hang guards, generous enough for a machine busy with other work; VANU_TEST_TIME_FACTOR
multiplies them all (2 doubles them). A test stopped by a limit names the step that was waiting
and what for. VANU_WRITE_GOLDENS=1 writes the golden pictures instead of comparing.
"""

import argparse
import ctypes
import ctypes.util
import os
import shutil
import queue
import re
import signal
import subprocess
import sys
import threading
import time
import traceback

def _time_factor():
    try:
        factor = float(os.environ.get("VANU_TEST_TIME_FACTOR", "1"))
    except ValueError:
        return 1.0
    return factor if factor > 0 else 1.0


TIME_FACTOR = _time_factor()
STEP_SECONDS = 60 * TIME_FACTOR      # any single xdotool / ImageMagick call
WINDOW_SECONDS = 90 * TIME_FACTOR    # a window appearing or going
LINE_SECONDS = 60 * TIME_FACTOR      # a line of the program's output, a file being written
TEST_SECONDS = 1200 * TIME_FACTOR    # the whole test
SETTLE_SECONDS = 120 * TIME_FACTOR   # the picture coming to rest, or to the golden one
POLL_SECONDS = 0.05
SETTLE_HISTORY = 3                   # earlier screenshots a new one may repeat to be at rest
# Longer than any double-click interval of the toolkit: a click after this pause is a first click.
DOUBLE_CLICK_SECONDS = 0.7


class Failure(Exception):
    pass


class Window:
    """A top-level X window found by its name; positions are relative to its top-left."""

    def __init__(self, session, wid, name):
        self.session = session
        self.id = wid
        self.name = name

    def geometry(self):
        """The client area on the screen: xwininfo's absolute corner, which stays right under a
        window manager that frames the window (xdotool's counts the frame twice there)."""
        out = self.session.run_tool(["xwininfo", "-id", str(self.id)]).stdout
        values = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", out,
                                 re.M))
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def to_screen(self, x, y):
        left, top, _, _ = self.geometry()
        return left + x, top + y


class App:
    """A started program: its process and the lines it printed so far."""

    def __init__(self, args, env, stdin=False):
        self.args = args
        self.process = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        stdin=subprocess.PIPE if stdin else subprocess.DEVNULL,
                                        env=env, text=True, bufsize=1, start_new_session=True)
        self.lines = []
        self.unread = queue.Queue()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            line = line.rstrip("\n")
            self.lines.append(line)
            self.unread.put(line)
        self.unread.put(None)

    def kill(self):
        if self.process.poll() is None:
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.process.wait(timeout=STEP_SECONDS)


class Session:
    def __init__(self, program, golden, out, name):
        self.program = program
        self.golden = golden
        self.out = out
        self.name = name
        self.apps = []
        self.window_manager = None  # the App of the window manager started, if any
        self.waiting = "the test to start"  # what the test waits for now, for the watchdog
        self.context = self.waiting
        os.makedirs(out, exist_ok=True)

    def step(self, what):
        """Names what the test waits for from now on; a test stopped by its watchdog says it."""
        self.context = self.waiting = what

    # Running commands --------------------------------------------------------------------

    def run_tool(self, args, timeout=STEP_SECONDS, check=True):
        command = " ".join(map(str, args))
        self.waiting = "%s (running %s)" % (self.context, command)
        try:
            done = subprocess.run(args, capture_output=True, text=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("timed out after %g s while waiting for %s" % (timeout, self.waiting))
        self.waiting = self.context
        if check and done.returncode != 0:
            raise Failure("%s failed (%d): %s" % (" ".join(map(str, args)), done.returncode,
                                                 done.stderr.strip()))
        return done

    def xdotool(self, *args, check=True):
        return self.run_tool(["xdotool"] + [str(a) for a in args], check=check).stdout

    # Programs and windows ----------------------------------------------------------------

    def start(self, args, env=None, stdin=False):
        """stdin=True gives the program a pipe for send() instead of an empty input."""
        full = dict(os.environ)
        full["SDL_VIDEODRIVER"] = "x11"
        full.setdefault("SDL_AUDIODRIVER", "dummy")
        if env:
            full.update(env)
        app = App([str(a) for a in args], full, stdin)
        self.apps.append(app)
        return app

    def start_window_manager(self, program="openbox", timeout=WINDOW_SECONDS):
        """Starts a window manager (Debian's openbox by default) on the test's own X server and
        waits until it has taken the screen; windows opened afterwards are managed by it."""
        manager = self.start([program, "--sm-disable"])
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            out = self.run_tool(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
            if "window id" in out.stdout:
                return manager
            if manager.process.poll() is not None:
                raise Failure("%s exited with %d:\n%s" % (program, manager.process.returncode,
                                                          "\n".join(manager.lines)))
            time.sleep(POLL_SECONDS * 2)
        raise Failure("%s did not take the screen within %g s" % (program, timeout))

    def start_asked_window_manager(self):
        """Starts the window manager that VANU_E2E_WINDOW_MANAGER names (the tests' _openbox
        variants set it), once; answers whether one runs. run() calls it before the test's
        main, so that no _openbox variant runs without its window manager."""
        program = os.environ.get("VANU_E2E_WINDOW_MANAGER")
        if program and self.window_manager is None:
            self.window_manager = self.start_window_manager(program)
        return bool(program)

    def stop_window_manager(self):
        """Ends the window manager that the harness started as its user ends it (SIGTERM to the
        process started) and waits until it has exited; what it leaves on the display stays."""
        manager = self.window_manager
        if manager is None:
            raise Failure("no window manager was started to stop")
        self.step("the window manager to exit")
        manager.process.terminate()
        try:
            manager.process.wait(timeout=STEP_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the window manager still runs %g s after SIGTERM" % STEP_SECONDS)
        self.apps.remove(manager)
        self.window_manager = None

    def wait_window(self, name, timeout=WINDOW_SECONDS, replacing=None):
        """The visible window whose name is exactly the one given; with replacing, one other
        than that window, for a window the program builds anew while the old one may still
        show."""
        pattern = "^" + re.escape(name) + "$"
        deadline = time.monotonic() + timeout
        self.step("window \"%s\" to appear%s" % (name, " anew" if replacing else ""))
        while time.monotonic() < deadline:
            out = self.xdotool("search", "--onlyvisible", "--name", pattern, check=False)
            ids = [wid for wid in out.split() if replacing is None or wid != replacing.id]
            if ids:
                return Window(self, ids[-1], name)
            for app in self.apps:
                if app.process.poll() is not None:
                    raise Failure("%s exited with %d before window \"%s\" appeared:\n%s" % (
                        app.args[0], app.process.returncode, name, "\n".join(app.lines)))
            time.sleep(POLL_SECONDS * 2)
        raise Failure("no window \"%s\" within %g s" % (name, timeout))

    def wait_window_gone(self, name, timeout=WINDOW_SECONDS):
        pattern = "^" + re.escape(name) + "$"
        deadline = time.monotonic() + timeout
        self.step("window \"%s\" to go" % name)
        while time.monotonic() < deadline:
            if not self.xdotool("search", "--onlyvisible", "--name", pattern, check=False).split():
                return
            time.sleep(POLL_SECONDS * 2)
        raise Failure("window \"%s\" still open after %g s" % (name, timeout))

    # The mouse and the keyboard ------------------------------------------------------------

    def pointer(self):
        """Where the pointer is, in screen coordinates."""
        out = self.xdotool("getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"])

    def move(self, win, x, y):
        sx, sy = win.to_screen(x, y)
        # --sync waits for the pointer to move, which it never does when it is there already.
        if self.pointer() == (sx, sy):
            return
        self.xdotool("mousemove", "--sync", sx, sy)

    def press(self, win, x, y, button=1):
        self.move(win, x, y)
        self.xdotool("mousedown", button)

    def release(self, win, x, y, button=1):
        self.move(win, x, y)
        self.xdotool("mouseup", button)

    def click(self, win, x, y, button=1):
        self.move(win, x, y)
        self.xdotool("click", button)

    def drag(self, win, x0, y0, x1, y1, steps=8, button=1):
        self.press(win, x0, y0, button)
        for i in range(1, steps + 1):
            self.move(win, x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps)
            time.sleep(POLL_SECONDS / 2)
        self.xdotool("mouseup", button)

    def scroll(self, win, x, y, notches):
        """Positive notches scroll up (wheel button 4), negative ones down (button 5)."""
        self.move(win, x, y)
        button = 4 if notches > 0 else 5
        for _ in range(abs(notches)):
            self.xdotool("click", button)

    def focus(self, win):
        self.xdotool("windowfocus", "--sync", win.id, check=False)

    def close_box(self, win):
        """What the window manager sends when the user clicks the close box: the
        WM_DELETE_WINDOW request of the ICCCM (the test server runs no window manager)."""
        send_delete_window(int(win.id))

    def key(self, win, *keys):
        """Keys in xdotool's names, e.g. "ctrl+z", "Return", "Escape"."""
        self.focus(win)
        self.xdotool("key", "--delay", 30, *keys)

    def type(self, win, text):
        _the_keyboard().map_characters(text)
        self.focus(win)
        self.xdotool("type", "--delay", 30, text)

    def key_here(self, *keys):
        """Keys as a person presses them: to whichever window has the keyboard now, which the
        test does not move first (key() and type() do)."""
        self.xdotool("key", "--delay", 30, *keys)

    def type_here(self, text):
        """Text typed to whichever window has the keyboard now; see key_here()."""
        _the_keyboard().map_characters(text)
        self.xdotool("type", "--delay", 30, text)

    def key_repeat(self, on):
        """The X server's key repeat, off from the start of every test."""
        _the_keyboard().repeat(on)

    # The program's output ------------------------------------------------------------------

    def expect_line(self, app, pattern, timeout=LINE_SECONDS):
        """Waits for the next line matching pattern; lines before it are passed over."""
        regex = re.compile(pattern)
        self.step("a line matching %r from %s" % (pattern, app.args[0]))
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                break
            try:
                line = app.unread.get(timeout=left)
            except queue.Empty:
                break
            if line is None:
                app.unread.put(None)
                raise Failure("%s exited (%s) without printing a line matching %r; it printed:\n%s"
                              % (app.args[0], app.process.poll(), pattern, "\n".join(app.lines)))
            if regex.search(line):
                return line
        raise Failure("no line matching %r within %g s; the program printed:\n%s"
                      % (pattern, timeout, "\n".join(app.lines)))

    def send(self, app, line):
        """One line to the standard input of a program started with stdin=True."""
        if app.process.stdin is None:
            raise Failure("%s was started without a pipe for its input" % app.args[0])
        try:
            app.process.stdin.write(line + "\n")
            app.process.stdin.flush()
        except BrokenPipeError:
            raise Failure("%s no longer reads its input; it printed:\n%s"
                          % (app.args[0], "\n".join(app.lines)))

    def expect_exit(self, app, code=0, timeout=LINE_SECONDS):
        self.step("%s to exit" % app.args[0])
        try:
            app.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("%s still running after %g s" % (app.args[0], timeout))
        if app.process.returncode != code:
            raise Failure("%s exited with %d, not %d; it printed:\n%s" % (
                app.args[0], app.process.returncode, code, "\n".join(app.lines)))
        # Ended as expected: waiting for windows no longer watches it.
        self.apps.remove(app)

    def close(self, app):
        app.kill()

    # Documents -------------------------------------------------------------------------

    def vanudoc(self, *args):
        """What the document tool built beside the program prints for the arguments."""
        program = os.environ.get("VANUDOC") or os.path.join(
            os.path.dirname(self.program), "..", "tools", "vanudoc")
        done = self.run_tool([program] + [str(a) for a in args], check=False)
        if done.returncode != 0:
            raise Failure("vanudoc %s failed (%d): %s"
                          % (" ".join(map(str, args)), done.returncode, done.stderr.strip()))
        return done.stdout

    def save(self, win, path):
        """Ctrl+S in the window, then the document as vanudoc reads it once it is written."""
        before = file_state(path)
        self.key(win, "ctrl+s")
        self.wait_replaced(path, before)
        return self.vanudoc("cat", path)

    def fresh_folder(self, name):
        """An empty folder of that name in the test's output folder, made anew each run."""
        folder = os.path.join(self.out, name)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        return folder

    # Conditions ------------------------------------------------------------------------

    def wait_for(self, condition, what, timeout=LINE_SECONDS):
        """Polls condition() until it is true; fails naming what was waited for."""
        self.step(what)
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                raise Failure("no %s within %g s" % (what, timeout))
            time.sleep(POLL_SECONDS)

    def wait_replaced(self, path, before, timeout=LINE_SECONDS):
        """Waits until the file at path is not the one that file_state() described as before
        (None: no file then). The program writes documents beside their name and renames
        them into place, so a file that has changed is complete."""
        self.wait_for(lambda: file_state(path) not in (None, before), "%s to be written" % path,
                      timeout)

    def pause_past_double_click(self):
        """The next click starts afresh instead of completing a double click: the toolkit
        measures that interval on its own clock, so only time passing ends it."""
        time.sleep(DOUBLE_CLICK_SECONDS)

    # Screenshots ---------------------------------------------------------------------------

    def screenshot(self, win, path, crop=None):
        """What the user sees of the window (popups above it included), from the root window.
        crop is (x, y, width, height) relative to the window's top-left."""
        left, top, width, height = win.geometry()
        if crop is not None:
            left, top, width, height = left + crop[0], top + crop[1], crop[2], crop[3]
        self.run_tool(["import", "-window", "root", "-crop",
                       "%dx%d+%d+%d" % (width, height, left, top), "+repage", path])

    def settle(self, win, crop=None, timeout=SETTLE_SECONDS):
        """Waits until the picture is at rest: a screenshot equal to the one before it, or to
        one of the two before that (a text field's caret that blinks while the program is at
        rest shows two pictures in turn, and on a busy machine screenshots come too slowly
        to catch either twice in a row). Answers the path of the last screenshot."""
        self.step("the picture of \"%s\" to come to rest" % win.name)
        paths = [os.path.join(self.out, ".settle-%d.png" % i) for i in range(SETTLE_HISTORY + 1)]
        deadline = time.monotonic() + timeout
        taken = []
        while True:
            path = next(p for p in paths if p not in taken)
            self.screenshot(win, path, crop)
            if any(differing_pixels(self, earlier, path, "0%", None) == 0
                   for earlier in reversed(taken)):
                return path
            # A busy machine may take longer than the limit for one screenshot: the picture
            # has not been seen moving until a second one differs from the first.
            if taken and time.monotonic() > deadline:
                raise Failure("the picture of \"%s\" did not come to rest within %g s; the "
                              "last screenshot is %s" % (win.name, timeout, path))
            taken = (taken + [path])[-SETTLE_HISTORY:]
            time.sleep(POLL_SECONDS * 3)

    def compare(self, win, name, tolerance=0.002, fuzz="10%", crop=None, timeout=SETTLE_SECONDS):
        """Compares a screenshot with golden/NAME.png: fails when more than tolerance (a
        fraction of the pixels) differ by more than fuzz. A busy program may still be on its
        way to the picture, so a settled screenshot that differs is taken again until it
        matches or the time is up. On failure the screenshot and the difference image are
        written to the output folder."""
        actual = os.path.join(self.out, name + ".png")
        golden = os.path.join(self.golden, name + ".png")
        if os.environ.get("VANU_WRITE_GOLDENS") == "1":
            os.replace(self.settle(win, crop), actual)
            os.makedirs(self.golden, exist_ok=True)
            self.run_tool(["convert", actual, "-strip", golden])
            print("wrote golden", golden)
            return
        if not os.path.exists(golden):
            raise Failure("no golden picture %s (run with VANU_WRITE_GOLDENS=1)" % golden)
        diff = os.path.join(self.out, name + "-diff.png")
        size_g = image_size(self, golden)
        deadline = time.monotonic() + timeout
        while True:
            os.replace(self.settle(win, crop, timeout), actual)
            self.step("the picture of \"%s\" to match %s" % (win.name, golden))
            size_a = image_size(self, actual)
            problem = None
            if size_a != size_g:
                problem = "%s is %dx%d, the golden %dx%d; the screenshot is %s" % (
                    name, size_a[0], size_a[1], size_g[0], size_g[1], actual)
            else:
                count = differing_pixels(self, golden, actual, fuzz, diff)
                allowed = tolerance * size_a[0] * size_a[1]
                if count > allowed:
                    problem = "%s: %d pixels differ by more than %s (allowed %d); see %s and %s" % (
                        name, count, fuzz, allowed, actual, diff)
            if problem is None:
                break
            if time.monotonic() > deadline:
                raise Failure(problem)
            time.sleep(POLL_SECONDS * 4)
        os.remove(actual)
        if os.path.exists(diff):
            os.remove(diff)


def file_state(path):
    """What tells one file at path from another written there later; None when there is none."""
    try:
        status = os.stat(path)
    except FileNotFoundError:
        return None
    return (status.st_ino, status.st_mtime_ns, status.st_size)


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("message", _ClientMessage), ("pad", ctypes.c_long * 24)]


def _libx11():
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XAutoRepeatOff.argtypes = [ctypes.c_void_p]
    x11.XAutoRepeatOn.argtypes = [ctypes.c_void_p]
    x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(ctypes.c_int)]
    x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                        ctypes.POINTER(ctypes.c_int)]
    x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    return x11


class _Keyboard:
    """The test's own connection to its X server, held for the whole test (an X server that
    loses its last client resets its keyboard), for what xdotool cannot make reliable on a
    busy machine:
    - the server's key repeat is off: a key held down only because the machine was slow to
      send its release would otherwise repeat;
    - every character typed has a key of its own in the keyboard map for good: xdotool lends
      a spare key to a character the map lacks and takes it back at once, and a program that
      reads the map after that sees a key that types nothing."""

    def __init__(self):
        self.x11 = _libx11()
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise Failure("cannot open the X display")
        self.repeat(False)

    def repeat(self, on):
        (self.x11.XAutoRepeatOn if on else self.x11.XAutoRepeatOff)(self.display)
        self.x11.XSync(self.display, 0)

    def _mapping(self):
        low, high, per = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        self.x11.XDisplayKeycodes(self.display, ctypes.byref(low), ctypes.byref(high))
        count = high.value - low.value + 1
        symbols = self.x11.XGetKeyboardMapping(self.display, low.value, count, ctypes.byref(per))
        keys = [[symbols[i * per.value + j] for j in range(per.value)] for i in range(count)]
        self.x11.XFree(symbols)
        return low.value, per.value, keys

    def map_characters(self, text):
        low, per, keys = self._mapping()
        present = {symbol for key in keys for symbol in key}
        spare = [low + i for i, key in enumerate(keys) if not any(key)]
        for character in dict.fromkeys(text):
            code = ord(character)
            # Latin-1 characters are their own keysyms; the rest of Unicode is offset.
            symbol = code if 0x20 <= code <= 0xff else 0x01000000 | code
            if symbol in present or code < 0x20:
                continue
            if not spare:
                raise Failure("no spare key left in the keyboard map for %r" % character)
            symbols = (ctypes.c_ulong * per)(*([symbol] * per))
            self.x11.XChangeKeyboardMapping(self.display, spare.pop(0), per, symbols, 1)
            present.add(symbol)
        self.x11.XSync(self.display, 0)


_keyboard = None


def _the_keyboard():
    global _keyboard
    if _keyboard is None:
        _keyboard = _Keyboard()
    return _keyboard


def send_delete_window(window):
    x11 = _libx11()
    display = x11.XOpenDisplay(None)
    if not display:
        raise Failure("cannot open the X display to send WM_DELETE_WINDOW")
    event = _Event()
    event.message.type = 33     # ClientMessage
    event.message.window = window
    event.message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.message.format = 32
    event.message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.message.data[1] = 0   # CurrentTime
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def image_size(session, path):
    out = session.run_tool(["identify", "-format", "%w %h", path]).stdout.split()
    return int(out[0]), int(out[1])


def differing_pixels(session, a, b, fuzz, diff):
    """compare -metric AE: the number of pixels that differ by more than fuzz."""
    done = session.run_tool(["compare", "-metric", "AE", "-fuzz", fuzz, a, b,
                             diff if diff else "null:"], check=False)
    if done.returncode not in (0, 1):
        raise Failure("compare failed: " + done.stderr.strip())
    text = done.stderr.strip().split()[0]
    return int(float(text))


_session = None
_limit = TEST_SECONDS


def _watchdog(signum, frame):
    waiting = _session.waiting if _session is not None else "the test to start"
    raise Failure("the test took longer than %d s; it was waiting for %s" % (_limit, waiting))


def run(main, timeout=TEST_SECONDS):
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--golden", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        print("no DISPLAY: run under xvfb-run", file=sys.stderr)
        sys.exit(2)
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    global _session, _limit
    _limit = int(timeout)
    session = Session(os.path.abspath(args.program), args.golden, args.out, name)
    _session = session
    _the_keyboard()
    signal.signal(signal.SIGALRM, _watchdog)
    signal.alarm(_limit)
    status = 0
    try:
        session.start_asked_window_manager()
        main(session)
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        status = 1
    except Exception:
        traceback.print_exc()
        status = 1
    finally:
        signal.alarm(0)
        for app in session.apps:
            app.kill()
    sys.exit(status)

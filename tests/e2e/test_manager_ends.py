"""The keyboard after the window manager ends, as a user meets it who ends openbox while the
editor runs: on a copy of ball_path.vanu opened under openbox, openbox is ended and leaves its
_NET_SUPPORTING_WM_CHECK on the root window, naming its check window that is gone. A click on
the main window's status bar gives the main window the keyboard, and Right typed to whatever
has it steps to frame 1; a click into the Timeline's frame field gives the field the keyboard,
and Ctrl+A, "5" and Return go to frame 5, as the status bar shows. Then the same in a second
editor started on the display that openbox left so."""

import os
import re
import shutil

import vanu_e2e as e2e
from focus_watch import FocusWatch

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                       "ball_path.vanu")
TIME_FIELD = (100, 10)      # inside the Timeline's frame field


def stale_check_window(t):
    """The window the root's _NET_SUPPORTING_WM_CHECK names, which must be gone."""
    out = t.run_tool(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False).stdout
    match = re.search(r"window id # (0x[0-9a-f]+)", out)
    if match is None:
        raise e2e.Failure("openbox took its _NET_SUPPORTING_WM_CHECK away: " + out.strip())
    if t.run_tool(["xwininfo", "-id", match.group(1)], check=False).returncode == 0:
        raise e2e.Failure("the check window %s outlived openbox" % match.group(1))


def click_for_keyboard(t, watch, win, x, y):
    """A click on the window, then a wait until the window has the keyboard."""
    t.click(win, x, y)
    t.wait_for(lambda: watch.has(win), "\"%s\" to have the keyboard after a click in it"
               % win.name)


def editor_windows(t):
    """The main window and the Timeline of the editor started, once they are up."""
    win = t.wait_window("ball_path.vanu - Vanu")
    timeline = t.wait_window("Timeline")
    t.wait_window("Tools")
    t.settle(win)
    return win, timeline


def keys_work(t, app, win, timeline):
    """Right steps a frame, and a frame typed into the field is gone to; then the editor
    quits."""
    watch = FocusWatch()
    _, _, width, height = win.geometry()
    status = (width - 100, height - 16, 96, 14)
    click_for_keyboard(t, watch, win, 40, height - 8)
    t.key_here("Right")
    t.move(win, width // 2, height // 4)
    t.compare(win, "manager_ended_right", crop=status)
    click_for_keyboard(t, watch, timeline, *TIME_FIELD)
    t.key_here("ctrl+a")
    t.type_here("5")
    t.key_here("Return")
    t.move(win, width // 2, height // 4)
    t.compare(win, "frame_field_typed_5", crop=status)
    t.key(win, "ctrl+q")
    t.expect_exit(app)


def main(t):
    if t.window_manager is None:
        raise e2e.Failure("the journey starts under a window manager")
    document = os.path.join(t.out, "ball_path.vanu")
    shutil.copy(EXAMPLE, document)
    app = t.start([t.program, document])
    win, timeline = editor_windows(t)
    t.stop_window_manager()
    stale_check_window(t)
    keys_work(t, app, win, timeline)
    app = t.start([t.program, document])
    keys_work(t, app, *editor_windows(t))


e2e.run(main)

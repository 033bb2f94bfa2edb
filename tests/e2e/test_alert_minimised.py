"""An alert minimised under openbox comes back, as a new user meets it: File > Export Animation
to SWF with no movie player on PATH ends with the alert that the player could not be opened,
over the export's done window. Its minimise box (xdotool's minimise, which openbox answers as
it answers the box) takes it and the done window away, while the main window stays on screen
and takes no input. The alert comes back when openbox gives a window of the program the
keyboard, or else at the click on the main window that follows: then it has the keyboard,
Return typed to whatever has the keyboard answers it, and Escape typed the same way closes the
done window. Twice in one session."""

import os
import shutil

import vanu_e2e as e2e
from export_steps import SWF_ITEM, start_export
from focus_watch import FocusWatch
from window_frames import TOOL_WINDOWS, uncovered_point

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
DONE = "square.vanu - done"
APP_NAME = "Vanu"           # the alert's title


def main(t):
    work = t.fresh_folder("work")
    doc = os.path.join(work, "square.vanu")
    shutil.copy(DOCUMENT, doc)
    no_opener = os.path.join(work, "bin")
    os.makedirs(no_opener)
    app = t.start([t.program, doc], env={"PATH": no_opener})
    win = t.wait_window("square.vanu - Vanu")
    t.wait_window("Tools")
    t.settle(win)
    watch = FocusWatch()

    for run in range(2):
        start_export(t, win, os.path.join(work, "movie%d.swf" % run), SWF_ITEM, run == 0)
        done = t.wait_window(DONE)
        alert = t.wait_window(APP_NAME)
        t.settle(alert)
        # The icon and the first line; the path below them names the test's folder.
        t.compare(alert, "export_player_missing", crop=(0, 0, 360, 24))
        watch.watch(alert)
        watch.forget()
        t.xdotool("windowminimize", alert.id)
        t.wait_for(lambda: watch.went_away(alert), "the alert to be minimised")

        t.click(win, *uncovered_point(t, win, TOOL_WINDOWS + [DONE]))
        alert = t.wait_window(APP_NAME)
        t.wait_for(lambda: watch.has(alert),
                   "the alert to have the keyboard after a click on the main window")
        t.key_here("Return")
        t.wait_window_gone(APP_NAME)
        t.wait_for(lambda: watch.has(done), "the done window to have the keyboard after the alert")
        t.key_here("Escape")
        t.wait_window_gone(DONE)
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

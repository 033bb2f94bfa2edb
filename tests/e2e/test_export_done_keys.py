"""The window of a finished export gives the keyboard back, as a new user meets it: File >
Export Animation, PNG, OK and a typed path; once the window says it is done it has a Close
button, and Return typed to whatever has the keyboard closes it; then F5 typed the same way
reaches the main window, whose preview movie starts the player. The second export is closed by
Escape, and F5 works again. With VANU_E2E_WINDOW_MANAGER=openbox the same runs under
openbox."""

import os
import shutil

import vanu_e2e as e2e
from export_steps import PNG_ITEM, start_export
from standin_opener import StandinOpener

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
DONE = "square.vanu - done"
PREVIEW = ".vanu_preview.mov"


def export_png(t, win, path, first):
    start_export(t, win, path, PNG_ITEM, first)
    done = t.wait_window(DONE)
    t.settle(done)
    return done


def main(t):
    work = os.path.join(t.out, "work")
    shutil.rmtree(work, ignore_errors=True)
    temp = os.path.join(work, "temp")
    os.makedirs(temp)
    doc = os.path.join(work, "square.vanu")
    shutil.copy(DOCUMENT, doc)
    opener = StandinOpener(work)
    app = t.start([t.program, doc], env={"TEMP": temp, "PATH": opener.folder})
    win = t.wait_window("square.vanu - Vanu")
    t.wait_window("Tools")
    t.settle(win)
    movie = os.path.join(temp, PREVIEW)

    for run, key in enumerate(["Return", "Escape"]):
        done = export_png(t, win, os.path.join(work, "f%d.png" % run), run == 0)
        if run == 0:
            t.compare(done, "export_done_close", crop=(0, 0, 420, 60))
        t.key_here(key)
        t.wait_window_gone(DONE)
        t.key_here("F5")
        t.wait_for(lambda: opener.opened().count(movie) == run + 1,
                   "F5 after %s to start the player with the preview" % key)
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

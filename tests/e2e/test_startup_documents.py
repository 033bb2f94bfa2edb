"""Documents named on the command line as a new user names them: a file that is not there gives
the alert "Could not open file." (looking like its committed picture), and once it is answered
the program goes on with a new "Untitled" document; a document whose path is longer than 259
characters opens like any other. Each twice, the second time with a path relative to the
working folder."""

import os
import shutil

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
LONG_PATH = 300     # characters, beyond the 259 that a start-up path once had


def start_missing(t, path):
    app = t.start([t.program, path])
    alert = t.wait_window("Vanu")
    t.compare(alert, "startup_missing_alert")
    t.key(alert, "Return")
    t.wait_window_gone("Vanu")
    win = t.wait_window("Untitled.vanu - Vanu")
    t.settle(win)
    t.key(win, "ctrl+q")
    t.expect_exit(app)


def start_long(t, path):
    app = t.start([t.program, path])
    win = t.wait_window("deep.vanu - Vanu")
    t.settle(win)
    t.key(win, "ctrl+q")
    t.expect_exit(app)


def main(t):
    work = t.fresh_folder("work")
    os.chdir(work)

    deep = work
    while len(deep) < LONG_PATH:
        deep = os.path.join(deep, "a folder with a long name")
    os.makedirs(deep)
    shutil.copy(DOCUMENT, os.path.join(deep, "deep.vanu"))
    relative = os.path.relpath(os.path.join(deep, "deep.vanu"), work)

    for label, missing, long_path in (("absolute", os.path.join(work, "gone.vanu"),
                                       os.path.join(deep, "deep.vanu")),
                                      ("relative", "gone.vanu", relative)):
        t.step("a missing document named by its %s path" % label)
        start_missing(t, missing)
        t.step("a document of a %d-character path named by its %s path"
               % (len(os.path.join(deep, "deep.vanu")), label))
        start_long(t, long_path)


e2e.run(main)

"""The program as a user starts it: without a document it shows a new one in the window
"Untitled.vanu - Vanu"; with a document's path it shows that document under its name, looking
like the committed picture; a right-button drag in the editing view pans the document and a
wheel notch zooms it, each looking like its committed picture; the window's close box ends
the program."""

import os

import vanu_e2e as e2e

EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")


def close_and_expect_exit(t, app, win):
    t.close_box(win)
    t.expect_exit(app, 0)
    t.wait_window_gone(win.name)


def main(t):
    app = t.start([t.program])
    win = t.wait_window("Untitled.vanu - Vanu")
    close_and_expect_exit(t, app, win)

    app = t.start([t.program, os.path.join(EXAMPLES, "ball_path.vanu")])
    win = t.wait_window("ball_path.vanu - Vanu")
    t.move(win, 2, 2)
    t.compare(win, "mainwnd_ball_path", tolerance=0.002, fuzz="10%")

    # The editing view fills the middle of the window, between the bars.
    _, _, width, height = win.geometry()
    cx, cy = width // 2, height // 2
    t.drag(win, cx, cy, cx + 80, cy + 40, button=3)
    t.move(win, 2, 2)
    t.settle(win)
    t.compare(win, "mainwnd_pan", tolerance=0.002, fuzz="10%")
    t.scroll(win, cx, cy, 1)
    t.move(win, 2, 2)
    t.settle(win)
    t.compare(win, "mainwnd_zoom", tolerance=0.002, fuzz="10%")
    close_and_expect_exit(t, app, win)


e2e.run(main)

"""The program as a user starts it: without a document it shows a new one in the window
"Untitled.vanu - Vanu"; with a document's path it shows that document under its name, looking
like the committed picture; the window's close box ends the program."""

import os

import vanu_e2e as e2e

EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")


def close_and_expect_exit(t, app, win):
    t.close_box(win)
    t.expect_exit(app, 0, timeout=10)
    t.wait_window_gone(win.name)


def main(t):
    app = t.start([t.program])
    win = t.wait_window("Untitled.vanu - Vanu")
    close_and_expect_exit(t, app, win)

    app = t.start([t.program, os.path.join(EXAMPLES, "ball_path.vanu")])
    win = t.wait_window("ball_path.vanu - Vanu")
    t.move(win, 2, 2)
    t.compare(win, "mainwnd_ball_path", tolerance=0.002, fuzz="10%")
    close_and_expect_exit(t, app, win)


e2e.run(main)

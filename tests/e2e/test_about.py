"""The About box on a real display: the picture with its rows and the empty strip at open, the
credits moved up after ticks, and closing by a key, by a click inside and by a key again on the
boxes that run on their own timer."""

import vanu_e2e as e2e

# Everything but the bottom row, whose build date changes with every build.
ABOVE_DATE = (0, 0, 400, 200)


def main(t):
    app = t.start([t.program], stdin=True)
    t.expect_line(app, r"^lines 49$")
    t.expect_line(app, r"^ready$")
    win = t.wait_window("Vanu")
    t.settle(win)
    t.compare(win, "about_open", crop=ABOVE_DATE)
    t.send(app, "tick 60")
    t.expect_line(app, r"^scroll 60$")
    t.settle(win)
    t.compare(win, "about_ticks", crop=ABOVE_DATE)
    t.key(win, "x")
    t.expect_line(app, r"^about 1$")

    # Each box is a window of its own; the closed one may still show for a moment.
    win = t.wait_window("Vanu", replacing=win)
    t.click(win, 200, 40)
    t.expect_line(app, r"^about 2$")

    win = t.wait_window("Vanu", replacing=win)
    t.key(win, "Escape")
    t.expect_line(app, r"^about 3$")
    t.expect_exit(app, 0)


e2e.run(main)

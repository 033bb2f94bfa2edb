"""A timeline view over a fixture layer with keys of every kind, cycle and action spans,
hidden frames, playback markers and onionskin frames; a key dragged two frames to the right
lands there in the document's channel."""

import vanu_e2e as e2e


def main(t):
    app = t.start([t.program])
    _, x, y = t.expect_line(app, r"^key \d+ \d+$").split()
    x, y = int(x), int(y)
    t.expect_line(app, r"^ready$")
    win = t.wait_window("Timeline")
    t.settle(win)
    t.compare(win, "timeline_fixture")

    # Eight pixels a frame: sixteen to the right is two frames later.
    t.drag(win, x, y, x + 16, y)
    t.expect_line(app, r"^keys 0 3 12 17 24 31 38 45$")
    t.settle(win)
    t.compare(win, "timeline_dragged")

    t.key(win, "q")
    t.expect_line(app, r"^quit$")
    t.expect_exit(app, 0)


e2e.run(main)

"""The document view of examples/ball_path.vanu in a real window: clicking the cells of the
layout grid shows one, two and four editing views; a right-button drag pans the view under it;
a drag in the gap between the views moves the divider. Each state is compared with its committed
picture of the whole window."""

import os

import vanu_e2e as e2e

DOCUMENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                        "ball_path.vanu")
CELL = 17              # the layout grid's cells: single, side by side, over-under, four-way
TOLERANCE = 0.002      # of the window's pixels, each allowed to differ by 10 %


def numbers(line):
    return [int(v) for v in line.split()[1:]]


def views(t, app):
    values = numbers(t.expect_line(app, r"^views( -?\d+){4,16}$"))
    return [tuple(values[i:i + 4]) for i in range(0, len(values), 4)]


def main(t):
    app = t.start([t.program, DOCUMENT])
    grid = numbers(t.expect_line(app, r"^grid "))
    left, top, right, bottom = numbers(t.expect_line(app, r"^area "))
    t.expect_line(app, r"^ready$")
    win = t.wait_window("E2E Doc View")
    width = right - left + 1
    rest = (2, 2)      # on the menu bar, away from every tooltip and view

    def choose(layout):
        t.click(win, grid[0] + (layout - 1) * CELL + CELL // 2, grid[1] + grid[3] // 2)
        t.expect_line(app, r"^layout %d$" % layout)
        t.move(win, *rest)

    t.move(win, *rest)
    t.compare(win, "docview_one", tolerance=TOLERANCE)

    choose(2)
    t.compare(win, "docview_two", tolerance=TOLERANCE)

    choose(4)
    t.compare(win, "docview_four", tolerance=TOLERANCE)

    # The top-left view, 40 pixels right and 20 down with the right button.
    mx = left + width // 2 - 2          # the last column of the left views
    my = top + (bottom - top + 1) // 2 - 2
    cx, cy = (left + mx) // 2, (top + my) // 2
    t.drag(win, cx, cy, cx + 40, cy + 20, button=3)
    pan = t.expect_line(app, r"^pan ")
    px, py, zoom = (float(v) for v in pan.split()[1:])
    assert px > 0 and py < 0 and zoom > 0, pan
    t.move(win, *rest)
    t.compare(win, "docview_four_pan", tolerance=TOLERANCE)

    # The vertical divider from the middle of its gap 120 pixels to the left.
    t.drag(win, mx + 3, cy, mx + 3 - 120, cy)
    frames = views(t, app)
    assert len(frames) == 4, frames
    assert frames[0][2] == mx - 120 and frames[1][0] == mx + 6 - 120, (frames, mx)
    assert frames[2][2] == mx - 120 and frames[3][0] == mx + 6 - 120, (frames, mx)
    t.move(win, *rest)
    t.compare(win, "docview_divider", tolerance=TOLERANCE)
    t.close(app)


e2e.run(main)

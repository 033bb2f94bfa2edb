"""The tab view, radio buttons, tool grid and progress bar in a real window: tabs, a radio
button and tool-grid cells clicked with the mouse, each change reported by the program, and
how the tab view looks on two of its pages. Xvfb has no pen, so no tablet is found and every
press carries pressure 0."""

import re

import vanu_e2e as e2e

PRESS = r"^press \d+ \d+ pressure 0\.000$"


def read_layout(t, app):
    frame = [int(v) for v in t.expect_line(app, r"^tabview ").split()[1:]]
    tabs = []
    for i in range(3):
        line = t.expect_line(app, r"^tab %d at " % i)
        tabs.append(tuple(int(v) for v in line.split()[3:]))
    page = tuple(int(v) for v in t.expect_line(app, r"^page ").split()[1:])
    return frame, tabs, page


def click(t, app, win, x, y):
    t.click(win, x, y)
    t.expect_line(app, PRESS)


def main(t):
    app = t.start([t.program])
    frame, tabs, page = read_layout(t, app)
    t.expect_line(app, r"^tablet 0$")
    t.expect_line(app, r"^ready$")
    win = t.wait_window("E2E Widgets")
    crop = tuple(frame)

    # The second of three radio buttons: checked, the first unchecked.
    radio = lambda i: (page[0] + 10 + 6, page[1] + 10 + 26 * i + 9)
    click(t, app, win, *radio(1))
    t.expect_line(app, r"^radio 102 values 010$")
    click(t, app, win, *radio(2))
    t.expect_line(app, r"^radio 103 values 001$")
    click(t, app, win, *radio(1))
    t.expect_line(app, r"^radio 102 values 010$")

    # The Tools page: the Brush radio cell and the Snap toggle.
    click(t, app, win, *tabs[1])
    t.expect_line(app, r"^tab 1$")
    cell = lambda i: (page[0] + 10 + 32 * i + 16, page[1] + 36 + 16)
    click(t, app, win, *cell(2))
    t.expect_line(app, r"^tool 203 checked 1$")
    click(t, app, win, *cell(3))
    t.expect_line(app, r"^tool 204 checked 1$")
    click(t, app, win, *cell(0))
    t.expect_line(app, r"^tool 201 checked 0$")
    t.move(win, 2, 2)    # the pointer off the grid, so no tooltip shows in the picture
    t.compare(win, "widgets_tools", tolerance=0.002, fuzz="10%", crop=crop)

    # The Render page, then back: the Shape page kept its state.
    click(t, app, win, *tabs[2])
    t.expect_line(app, r"^tab 2$")
    click(t, app, win, *tabs[0])
    t.expect_line(app, r"^tab 0$")
    t.compare(win, "widgets_shape", tolerance=0.002, fuzz="10%", crop=crop)
    t.close(app)


e2e.run(main)

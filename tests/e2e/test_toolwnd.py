"""The Tools window of the fixture tool list (tests/data/toolwnd): two groups under their
captions, the first radio tool picked when the window opens, a press on a cell passing that
tool's message to the owner, a button tool leaving the checked cell, and a tool whose
IsEnabled turns false drawn disabled and taking no press."""

import os
import shutil

import vanu_e2e as e2e

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "toolwnd")
SELECT, TRANSLATE, RESET, PAN, ZOOM = 3500, 3501, 3502, 3503, 3504


def next_message(t, app):
    return int(t.expect_line(app, r"^message \d+$").split()[1])


def expect_message(t, app, message):
    got = next_message(t, app)
    if got != message:
        raise e2e.Failure("the owner received %d, not %d" % (got, message))


def main(t):
    # A placement saved by an earlier run would move the window.
    config = os.environ["XDG_CONFIG_HOME"]
    for entry in os.listdir(config):
        shutil.rmtree(os.path.join(config, entry), ignore_errors=True)
    app = t.start([t.program, FIXTURE])
    t.expect_line(app, r"^tools 5$")
    cells = {}
    for _ in range(5):
        _, message, x, y = t.expect_line(app, r"^cell ").split()
        cells[int(message)] = (int(x), int(y))
    # No cell is checked yet, so the first enabled radio tool becomes current.
    expect_message(t, app, SELECT)
    t.expect_line(app, r"^ready$")
    win = t.wait_window("Tools")
    owner = t.wait_window("E2E Tools Owner")
    t.settle(win)
    t.compare(win, "toolwnd_open")

    t.click(win, *cells[ZOOM])
    expect_message(t, app, ZOOM)
    t.click(win, *cells[RESET])
    expect_message(t, app, RESET)

    t.key(owner, "d")
    t.expect_line(app, r"^updated$")
    t.move(owner, 20, 20)    # the pointer off the palette: no hover picture, no tooltip
    t.settle(win)
    t.compare(win, "toolwnd_zoom_translate_disabled")

    # The disabled cell takes no press: the next message is Pan's.
    t.click(win, *cells[TRANSLATE])
    t.click(win, *cells[PAN])
    expect_message(t, app, PAN)

    t.key(owner, "q")
    t.expect_line(app, r"^quit$")
    t.expect_exit(app, 0)


e2e.run(main)

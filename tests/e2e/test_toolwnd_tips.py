"""The tips of the Tools window, which is 102 pixels wide: a tool's tip wider than the window
shows whole on one line beside the pointer (neither cut at the window's edge nor split in
two), the first time and the second, and each cell shows its own."""

import os
import shutil

import vanu_e2e as e2e

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "toolwnd")
SELECT, TRANSLATE = 3500, 3501
TIP_BELOW = 20      # a tip starts at the pointer's x, this far below it
TIP_HEIGHT = 19
# Each tip's golden is the tip alone, its frame included: all of it shows.
TIPS = {TRANSLATE: ("toolwnd_tip_translate", 126), SELECT: ("toolwnd_tip_select", 109)}


TIP_SECONDS = 3     # a tip shows this long; a busy machine may take longer to settle it
TRIES = 5


def compare_tip(t, win, cells, tool):
    """Rests on the cell and compares its tip, resting afresh (off the cells and back) when
    the tip went before its picture settled."""
    x, y = cells[tool]
    name, width = TIPS[tool]
    for attempt in range(TRIES):
        t.move(win, 2, 2)
        t.move(win, x, y)
        try:
            t.compare(win, name, crop=(x, y + TIP_BELOW, width, TIP_HEIGHT),
                      timeout=TIP_SECONDS)
            return
        except e2e.Failure:
            if attempt == TRIES - 1:
                raise


def main(t):
    config = os.environ["XDG_CONFIG_HOME"]
    for entry in os.listdir(config):
        shutil.rmtree(os.path.join(config, entry), ignore_errors=True)
    app = t.start([t.program, FIXTURE])
    t.expect_line(app, r"^tools 5$")
    cells = {}
    for _ in range(5):
        _, message, x, y = t.expect_line(app, r"^cell ").split()
        cells[int(message)] = (int(x), int(y))
    t.expect_line(app, r"^ready$")
    win = t.wait_window("Tools")
    owner = t.wait_window("E2E Tools Owner")
    t.settle(win)

    width = win.geometry()[2]
    for tool in TIPS:
        x = cells[tool][0]
        if x + TIPS[tool][1] <= width:
            raise e2e.Failure("the tip of %d would fit the window: nothing to show" % tool)
    for _ in range(2):
        compare_tip(t, win, cells, TRANSLATE)
        compare_tip(t, win, cells, SELECT)

    t.move(owner, 20, 20)
    t.key(owner, "q")
    t.expect_line(app, r"^quit$")
    t.expect_exit(app, 0)


e2e.run(main)

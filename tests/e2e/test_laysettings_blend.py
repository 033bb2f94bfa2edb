"""The Layer Settings dialog's blending popup as a new user meets it: its menu of ten modes does
not fit below the button and is moved up over it, so an item comes to lie under the pointer.
One plain click on the button opens the menu and chooses nothing; the menu stays open until
Escape closes it, the second time as well as the first, and Return then stores the layer with
its blending mode as it was (Normal)."""

import os
import shutil

import vanu_e2e as e2e


def main(t):
    app = t.start([t.program, "blend"])
    button = tuple(int(v) for v in t.expect_line(app, r"^popup blend ").split()[2:])
    t.expect_line(app, r"^open$")
    win = t.wait_window("Layer Settings")
    t.move(win, *button)
    closed = os.path.join(t.out, "closed.png")
    shutil.copy(t.settle(win), closed)
    for time in range(2):
        t.pause_past_double_click()
        t.click(win, *button)
        left, top, right, bottom = (int(v) for v in
                                    t.expect_line(app, r"^shown Blending ").split()[2:])
        if not (left <= button[0] <= right and top <= button[1] <= bottom):
            raise e2e.Failure("the menu at %s does not cover its button at %s: nothing here "
                              "shows the click that lands on an item" % ((left, top, right,
                                                                         bottom), button))
        opened = t.settle(win)
        if e2e.differing_pixels(t, closed, opened, "10%", None) == 0:
            raise e2e.Failure("the blending menu is not shown after the click")
        if app.lines.count("gone Blending") != time:
            raise e2e.Failure("one plain click on the blending button closed its menu: %s"
                              % app.lines)
        t.key(win, "Escape")
        t.expect_line(app, r"^gone Blending$")
        t.wait_for(lambda: e2e.differing_pixels(t, closed, t.settle(win), "10%", None) == 0,
                   "the dialog to look as before the menu opened (click %d)" % (time + 1))
    t.key(win, "Return")
    t.expect_line(app, r"^closed OK$")
    t.expect_line(app, r"^blend 0$")
    t.expect_exit(app, 0)


e2e.run(main)

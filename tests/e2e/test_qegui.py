"""A scripted dialog as a menu script opens it: a popup menu, a text field, a check box and
a colour swatch with OK and Cancel; how it looks; typing, clicks and a menu choice; Return
closes it and the script's OnOK sees what was typed and chosen."""

import os
import re

import vanu_e2e as e2e

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data",
                       "e2e_qegui_scripts")
ROW = 15    # the menu's line height
STEP = 2    # Interpolation: Linear, Smooth, Step


def places(t, app, names):
    found = {}
    for _ in names:
        line = t.expect_line(app, r"^place \w+ -?\d+ -?\d+$")
        _, name, x, y = line.split()
        found[name] = (int(x), int(y))
    missing = [n for n in names if n not in found]
    if missing:
        raise e2e.Failure("no place for %s" % missing)
    return found


def main(t):
    app = t.start([t.program, os.path.normpath(SCRIPTS)])
    t.expect_line(app, r"^ready 1$")
    driver = t.wait_window("E2E QEGUI Driver")
    t.key(driver, "r")
    at = places(t, app, ["kind", "name", "loop", "colour"])
    dialog = t.wait_window("Scripted Dialog")
    t.settle(dialog)
    t.compare(dialog, "qegui_dialog")

    t.click(dialog, *at["name"])
    t.type(dialog, "Orbit 2")
    t.click(dialog, *at["loop"])
    t.expect_line(app, r"^message -9002$")
    kind_x, kind_y = at["kind"]
    t.click(dialog, kind_x, kind_y)
    t.settle(dialog)
    # The menu opens under the button; its first item starts 2 pixels down.
    button_bottom = kind_y + 10
    t.click(dialog, kind_x, button_bottom + 2 + STEP * ROW + ROW // 2)
    t.expect_line(app, r"^message -9013$")

    t.key(dialog, "Return")
    t.expect_line(app, r"^message -1006$")
    t.expect_line(app, r"^ok name=Orbit 2 loop=true kind=Step colour=240,128,32$")
    t.expect_line(app, r"^result -1006$")
    t.wait_window_gone("Scripted Dialog")
    t.expect_line(app, r"^ran$")
    t.key(driver, "q")
    t.expect_line(app, r"^quit$")
    t.expect_exit(app, 0)


e2e.run(main)

"""Tooltips and the New Layer menu of the Layers window, and the Actions window as it first
opens. The Actions window at its default width shows "--- Mainline ---" whole, in bold with
the mark of the played row. Resting on the New Layer button shows its tip; moving on to the
Layer Settings button shows that button's own tip, and resting on a layer row shows none (a
button that the pointer has left keeps no tip for where the pointer went). A press on the
New Layer button, once its tip shows and again while it is still waiting, opens the menu with
no tip over it; Escape closes the menu, each time."""

import os
import shutil

import vanu_e2e as e2e

NEW_LAYER, SETTINGS = 5001, 5004
MENU_ITEMS = 8
# The part of the Layers window that its New Layer menu and the buttons' tips cover.
TOP_PART = (0, 0, 220, 200)


def numbers(line, skip):
    return [int(v) for v in line.split()[skip:]]


def rest(t, app, win, x, y, tip, golden=None):
    """Moves the pointer to (x, y) of the window and waits until it has rested there long
    enough for a tip to come; fails unless the tip then visible is the one given (None for
    no tip). A golden of the tip is compared while the tip shows, within its three seconds."""
    t.move(win, x, y)
    if golden is not None:
        t.compare(win, golden, crop=TOP_PART)
    line = t.expect_line(app, r"^rested %d %d " % (x, y))
    shown = line.split(" ", 3)[3]
    if shown != (tip or "none"):
        raise e2e.Failure("resting at (%d, %d) shows the tip %r, not %r" % (x, y, shown, tip))


def open_menu(t, app, win, x, y):
    t.click(win, x, y)
    for _ in range(MENU_ITEMS):
        t.expect_line(app, r"^menu \d+ ")


def main(t):
    config = os.environ["XDG_CONFIG_HOME"]
    for entry in os.listdir(config):
        shutil.rmtree(os.path.join(config, entry), ignore_errors=True)
    path = os.path.join(os.environ["TMPDIR"], "layerswnd_tips.vanu")
    app = t.start([t.program, "use", path])
    buttons = {}
    for _ in range(4):
        what, x, y = numbers(t.expect_line(app, r"^layers button "), 2)
        buttons[what] = (x, y)
    left, top, row, margin = numbers(t.expect_line(app, r"^layers list "), 2)
    t.expect_line(app, r"^ready$")
    layers = t.wait_window("Layers")
    actions = t.wait_window("Actions")
    t.focus(layers)

    # The only layer plays its main timeline: its row is bold with the mark, and whole.
    t.move(layers, 110, 300)
    t.compare(actions, "layerswnd_actions_mainline", tolerance=0.002)

    new_x, new_y = buttons[NEW_LAYER]
    row_x, row_y = left + 4 * row + 20, top + row // 2
    rest(t, app, layers, new_x, new_y, "New Layer")
    rest(t, app, layers, *buttons[SETTINGS], "Layer Settings", "layerswnd_tip_settings")
    rest(t, app, layers, row_x, row_y, None)
    # The second time, from the row back over the buttons.
    rest(t, app, layers, new_x, new_y, "New Layer")
    rest(t, app, layers, row_x, row_y, None)
    t.compare(layers, "layerswnd_tip_none", crop=TOP_PART)

    # A press once the tip shows: the menu opens and no tip comes over it.
    rest(t, app, layers, new_x, new_y, "New Layer")
    open_menu(t, app, layers, new_x, new_y)
    rest(t, app, layers, new_x + 1, new_y, None)
    t.compare(layers, "layerswnd_new_layer_menu", crop=TOP_PART)
    t.key(layers, "Escape")
    t.compare(layers, "layerswnd_tip_none", crop=TOP_PART)

    # A press while the tip is still waiting to come: the same.
    t.move(layers, row_x, row_y)
    open_menu(t, app, layers, new_x, new_y)
    rest(t, app, layers, new_x, new_y, None)
    t.compare(layers, "layerswnd_new_layer_menu", crop=TOP_PART)
    t.key(layers, "Escape")
    rest(t, app, layers, row_x, row_y, None)
    t.compare(layers, "layerswnd_tip_none", crop=TOP_PART)
    t.close(app)


e2e.run(main)

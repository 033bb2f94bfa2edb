"""The Style window over examples/ball_path.vanu at frame 12: it opens on the defaults for
new shapes; choosing the shape "ball" in the Shapes pop-up selects it and edits it; a click
on the swatch picture picks its fill colour, keyed at frame 12 (the owner hears of the key as
message 10024); choosing Soft Edge in the first effect pop-up opens its settings at once and
OK keeps it; the saved document holds both. "New" in the Styles pop-up makes and shows a
document style, and a click on the brush box opens Brush Settings. Each mode and the dialog
look like their committed pictures."""

import colorsys
import os
import re
import shutil

import vanu_e2e as e2e

EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")
FILL_COLOR_KEY = 10024
SOFT_EDGE = 2


def read_places(t, app):
    places = {}
    for _ in range(5):
        _, name, x, y = t.expect_line(app, r"^at ").split()
        places[name] = (int(x), int(y))
    _, _, left, top, scale = t.expect_line(app, r"^swatch origin ").split()
    return places, (int(left), int(top), float(scale))


def grid_colour(column, row):
    """A cell of swatches/Colour Grid.png (tools/gen-style-assets): hues across, light
    to dark down."""
    r, g, b = colorsys.hls_to_rgb(column / 20, 0.85 - 0.7 * row / 7, 0.9)
    return tuple(int(round(c * 255)) for c in (r, g, b))


def choose(t, app, win, popup, label):
    """Opens the pop-up and clicks the item with that label (spaces as "_")."""
    t.click(win, *popup)
    while True:
        _, name, x, y = t.expect_line(app, r"^item ").split()
        if name == label:
            break
    t.click(win, int(x), int(y))


def shape_block(text, name):
    """The lines of the shape's record in a written document."""
    lines = text.splitlines()
    for i, line in enumerate(lines):
        if line.strip().startswith('"%s" ' % name):
            return lines[i:i + 40]
    raise e2e.Failure("no shape %r in the saved document:\n%s" % (name, text))


def main(t):
    # A placement saved by an earlier run would move the window.
    config = os.environ["XDG_CONFIG_HOME"]
    for entry in os.listdir(config):
        shutil.rmtree(os.path.join(config, entry), ignore_errors=True)
    saved = os.path.join(os.environ["TMPDIR"], "stylewnd_saved.vanu")
    if os.path.exists(saved):
        os.remove(saved)
    app = t.start([t.program, os.path.join(EXAMPLES, "ball_path.vanu"), saved])
    places, origin = read_places(t, app)
    t.expect_line(app, r"^ready$")
    win = t.wait_window("Style")
    owner = t.wait_window("E2E Style Owner")
    t.move(owner, 20, 20)
    t.compare(win, "stylewnd_defaults")

    choose(t, app, win, places["shapes"], "ball")
    t.move(owner, 20, 20)
    t.compare(win, "stylewnd_shape")

    # The swatch picture is a grid of 12-pixel cells; the middle of the fourth cell of
    # the third row, where the picture is drawn scaled.
    left, top, scale = origin
    t.click(win, left + int(round((3 * 12 + 5) * scale)), top + int(round((2 * 12 + 5) * scale)))
    t.expect_line(app, r"^message %d$" % FILL_COLOR_KEY)
    picked = grid_colour(3, 2)

    choose(t, app, win, places["effect1"], "Soft_Edge")
    dialog = t.wait_window("Soft Edge")
    t.key(dialog, "Return")
    t.wait_window_gone("Soft Edge")

    t.key(owner, "s")
    t.expect_line(app, r"^saved$")
    text = t.run_tool([os.environ["VANUDOC"], "cat", saved]).stdout
    block = "\n".join(shape_block(text, "ball"))
    # The fill colour channel: its key at frame 0 from the file and the new one at 12,
    # opaque. The effect slots: Soft Edge in the first, the others empty.
    fill = re.search(r"keys 2\s*\n\s*0 [^\n]*\n\s*12 \d+ \S+ \S+ (\S+) (\S+) (\S+) (\S+)\n", block)
    if fill is None:
        raise e2e.Failure("the fill colour is not keyed at frame 12:\n%s" % block)
    keyed = tuple(int(round(float(c) * 255)) for c in fill.groups())
    if keyed != picked + (255,):
        raise e2e.Failure("frame 12 keys %s, not the picked %s" % (keyed, picked))
    effects = re.search(r"\n\s*%d\b[^\n]*\n(?:[^\n]*\n)*?\s*-1\s*\n\s*-1\s*\n" % SOFT_EDGE, block)
    if effects is None:
        raise e2e.Failure("no Soft Edge record in the first effect slot:\n%s" % block)

    # A new document style is shown at once, in style mode.
    choose(t, app, win, places["styles"], "New")
    t.move(owner, 20, 20)
    t.compare(win, "stylewnd_style")

    t.click(win, *places["brush"])
    brushes = t.wait_window("Brush Settings")
    t.move(brushes, 2, 2)
    t.compare(brushes, "stylewnd_brush_settings")
    t.key(brushes, "Escape")
    t.wait_window_gone("Brush Settings")

    t.key(owner, "q")
    t.expect_line(app, r"^quit$")
    t.expect_exit(app, 0)


e2e.run(main)

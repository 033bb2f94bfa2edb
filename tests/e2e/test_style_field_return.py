"""Return in a field of the Style window, as a new user ends typing there, on a document of one
square with a fill and an outline: Q (Select Shape) and a click on the square, then 5 typed over
the Line width and Return; the window still shows the square ("SHAPE"), not the defaults for new
shapes. A double click on the layer's row opens Layer Settings, a new name and Return close it,
and the square is still what the Style window shows. 3 typed over the Line width and Return
again; then A (Add Point), four drags, F (Create Shape), a box and Space draw a second shape.
Ctrl+S: vanudoc shows the layer renamed, the square with a line width of 3 pixels and the new
shape with the default width for new shapes (1 pixel), which no typed width reached. With
VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox."""

import os
import re

import vanu_e2e as e2e
from layers_rows import highlighted_band, type_into_layer_settings
from vector_documents import filled_squares, open_square

HEIGHT = 240    # the document's, in pixels: widths are saved divided by it
DOCUMENT = filled_squares(("square", 0.5, 0, 0.4, (200, 30, 30))).replace(
    '"square" false true false true', '"square" false true true true')
# In the Style window: the Line width field, and the header that names what the window edits.
WIDTH_FIELD = (115, 238)
HEADER_CROP = (0, 30, 217, 20)
NAME = "Squares"


def saved_widths(text):
    """The line width of each shape in vanudoc's listing, by shape name, in pixels."""
    shapes = text.split("shapes", 1)[1]
    found = re.findall(r'^\s*"([^"]*)" (?:true|false) (?:true|false) (?:true|false) '
                       r'(?:true|false)\n(?:.*\n)*?\s*(?:true|false) ([-\d.]+)\n\s*(?:true|false)'
                       r'\n\s*\[', shapes, re.M)
    return {name: float(width) * HEIGHT for name, width in found}


def main(t):
    document, app, win, style, layers, _ = open_square(t, "style_return", DOCUMENT, "Style",
                                                       "Layers", "Tools")
    _, _, width, height = win.geometry()
    cx, cy = width // 2, height // 2

    t.key(win, "q")
    t.click(win, cx + 120, cy)
    t.settle(style)
    shape_header = os.path.join(t.out, "header_shape.png")
    t.screenshot(style, shape_header, crop=HEADER_CROP)

    def expect_shape_shown(what):
        t.settle(style)
        shown = os.path.join(t.out, "header_%s.png" % what.replace(" ", "_"))
        t.screenshot(style, shown, crop=HEADER_CROP)
        changed = e2e.differing_pixels(t, shape_header, shown, "5%", None)
        if changed > 0:
            raise e2e.Failure("after %s the Style window no longer shows the square (%d pixels "
                              "of its header differ): see %s" % (what, changed, shown))

    def type_width(text):
        t.click(style, *WIDTH_FIELD)
        t.key(style, "ctrl+a")
        t.type(style, text)
        t.key(style, "Return")

    type_width("5")
    expect_shape_shown("Return in the line width")

    # Layer Settings, from a double click on the layer's row: a new name, then Return.
    t.settle(layers)
    name_x = layers.geometry()[2] // 2
    top, row = highlighted_band(t, layers, name_x)
    type_into_layer_settings(t, layers, name_x, top + row // 2, NAME)
    expect_shape_shown("Return in Layer Settings")

    type_width("3")
    expect_shape_shown("a second Return in the line width")

    # A second shape, up and to the left of the square.
    left, top = cx - 240, cy - 120
    corners = [(left - 40, top + 30), (left + 40, top + 30), (left + 40, top - 30),
               (left - 40, top - 30)]
    t.move(win, left, top)
    t.key(win, "a")
    for i in range(4):
        a, b = corners[i], corners[(i + 1) % 4]
        t.drag(win, a[0], a[1], b[0], b[1], steps=4)
    t.key(win, "f")
    t.drag(win, left - 60, top - 50, left + 60, top + 50, steps=4)
    t.key(win, "space")

    saved = t.save(win, document)
    if not re.search(r'^\s*name "%s"$' % NAME, saved, re.M):
        raise e2e.Failure("the layer is not named %s:\n%s" % (NAME, saved))
    widths = saved_widths(saved)
    expected = {"square": 3.0, "": 1.0}
    if len(widths) != 2 or any(abs(widths.get(name, -1) - pixels) > 0.01
                               for name, pixels in expected.items()):
        raise e2e.Failure("the shapes' line widths are %s pixels, not %s:\n%s"
                          % (widths, expected, saved))
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

"""The Style window following the shape a new user clicks, in the program's own window, on a
document of a red and a blue square: Q (Select Shape) and a click on the red square, then a
green cell of the swatch picture; a click on the blue square, which the window then shows
blue, not the green it was just given, then a yellow cell; the red square clicked again shows
green; a click on empty canvas shows the defaults for new shapes as at the start, not the last
shape's colour. Ctrl+S: vanudoc shows the left square green and the right one yellow, the
colours the clicked cells show."""

import os
import re

from PIL import Image

import vanu_e2e as e2e
from vector_documents import filled_squares

RED = (200, 30, 30)
BLUE = (30, 30, 200)
DOCUMENT = filled_squares(("left", -0.6, 0, 0.3, RED), ("right", 0.6, 0, 0.3, BLUE))
# In the main window: the middle of each square, and canvas with nothing on it.
LEFT = (285, 365)
RIGHT = (625, 365)
EMPTY = (455, 160)
# In the Style window: inside the fill swatch, the header and the swatch (the mode and what it
# shows), and two cells of the swatch picture.
FILL_SWATCH = (118, 118)
TARGET_CROP = (0, 30, 217, 100)
GREEN_CELL = (83, 476)
YELLOW_CELL = (43, 476)


def pixel(t, win, place, name):
    shot = os.path.join(t.out, name + ".png")
    t.screenshot(win, shot)
    with Image.open(shot) as image:
        return image.convert("RGB").getpixel(place)


def near(a, b):
    return all(abs(x - y) <= 3 for x, y in zip(a, b))


def expect_fill_shown(t, style, colour, what):
    t.settle(style)
    shown = pixel(t, style, FILL_SWATCH, "swatch_" + what.replace(" ", "_"))
    if not near(shown, colour):
        raise e2e.Failure("after %s the fill swatch shows %s, not %s" % (what, shown, colour))


def pick(t, style, cell, name, looks_right):
    """The colour of a swatch cell as the window shows it, then a click on it."""
    colour = pixel(t, style, cell, "cell_" + name)
    if not looks_right(colour):
        raise e2e.Failure("the %s cell shows %s: the swatch picture has moved" % (name, colour))
    t.click(style, *cell)
    return colour


def saved_fill(text, name):
    """The fill colour of the named shape in vanudoc's listing, in 0 to 255."""
    match = re.search(r'"%s" [^\n]*\n(?:[^\n]*\n)*?\s*true\s*\n\s*\[\s*\n\s*keys 1\s*\n'
                      r'\s*0 \S+ \S+ \S+ (\S+) (\S+) (\S+) \S+\n' % name, text)
    if match is None:
        raise e2e.Failure("no fill colour of %s in the saved document:\n%s" % (name, text))
    return tuple(int(round(float(c) * 255)) for c in match.groups())


def main(t):
    document = os.path.join(t.out, "squares.vanu")
    with open(document, "w") as stream:
        stream.write(DOCUMENT)
    app = t.start([t.program, document])
    win = t.wait_window("squares.vanu - Vanu")
    style = t.wait_window("Style")
    t.wait_window("Tools")
    t.settle(win)
    t.settle(style)
    defaults = os.path.join(t.out, "target_defaults.png")
    t.screenshot(style, defaults, crop=TARGET_CROP)

    t.key(win, "q")
    t.click(win, *LEFT)
    expect_fill_shown(t, style, RED, "a click on the red square")
    green = pick(t, style, GREEN_CELL, "green", lambda c: c[1] > max(c[0], c[2]) + 60)
    expect_fill_shown(t, style, green, "the green cell")

    t.click(win, *RIGHT)
    expect_fill_shown(t, style, BLUE, "a click on the blue square")
    yellow = pick(t, style, YELLOW_CELL, "yellow", lambda c: min(c[0], c[1]) > c[2] + 60)
    expect_fill_shown(t, style, yellow, "the yellow cell")

    t.click(win, *LEFT)
    expect_fill_shown(t, style, green, "the red square clicked again")

    t.click(win, *EMPTY)
    t.settle(style)
    after = os.path.join(t.out, "target_after_empty.png")
    t.screenshot(style, after, crop=TARGET_CROP)
    changed = e2e.differing_pixels(t, defaults, after, "5%", None)
    if changed > 0:
        raise e2e.Failure("after a click on empty canvas the Style window does not show the "
                          "defaults it showed at the start (%d pixels differ): see %s"
                          % (changed, after))

    saved = t.save(win, document)
    for name, colour in (("left", green), ("right", yellow)):
        fill = saved_fill(saved, name)
        if not near(fill, colour):
            raise e2e.Failure("the %s square is saved with fill %s, not %s" % (name, fill, colour))
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

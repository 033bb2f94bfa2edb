"""A paste at a later frame, in the program's main window: one filled square whose points are keyed
at frame 0 on the left of the frame and at frame 12 on its right. Twelve Right steps, then G,
Ctrl+A, Ctrl+C and Ctrl+V: the view shows the pasted square where the frame puts it, the same
picture as after one frame step back and forth (Left, Right), which sets every point at its
frame anew (golden paste_frame); a copy drawn at its frame-0 places would show a second square on
the left. Ctrl+S: vanudoc finds the eight points at frame 12 on the right."""

import os
import re

import vanu_e2e as e2e
from document_frame import DocumentFrame
from vector_documents import filled_squares, open_square

KEYED_FRAME = 12
SHIFT = 1.0         # how far right the square stands at the later key, in layer units
# A channel of one key holding two numbers: a point's position.
POSITION_CHANNEL = re.compile(r"keys 1\n(\t+)0 1 0 0 (\S+) (\S+)\n")
WIDTH, HEIGHT = 320, 240    # the document's, as vector_documents writes it


def keyed_twice(text):
    """Each position gets a second key at KEYED_FRAME, SHIFT to the right."""
    def second_key(match):
        pad, x, y = match.group(1), float(match.group(2)), float(match.group(3))
        return "keys 2\n%s0 1 0 0 %g %g\n%s%d 1 0 0 %g %g\n" % (pad, x, y, pad, KEYED_FRAME,
                                                              x + SHIFT, y)
    keyed, count = POSITION_CHANNEL.subn(second_key, text)
    if count != 4:
        raise e2e.Failure("the square has %d position channels, not 4" % count)
    return keyed


def points(t, path):
    rows = t.vanudoc("points", path, "Shapes", KEYED_FRAME).split()
    return [(float(rows[i]), float(rows[i + 1])) for i in range(0, len(rows), 2)]


def main(t):
    square = filled_squares(("square", -0.5, 0, 0.2, (200, 30, 30)))
    document, _, win = open_square(t, "paste_frame", keyed_twice(square))
    frame = DocumentFrame(t, win, WIDTH, HEIGHT)
    crop = (frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top)

    t.key(win, *(["Right"] * KEYED_FRAME))
    t.key(win, "g")
    t.key(win, "ctrl+a")
    t.key(win, "ctrl+c")
    t.key(win, "ctrl+v")
    t.compare(win, "paste_frame", crop=crop)
    pasted = os.path.join(t.out, "pasted.png")
    os.replace(t.settle(win, crop), pasted)
    t.key(win, "Left")
    t.key(win, "Right")
    stepped = os.path.join(t.out, "stepped.png")
    os.replace(t.settle(win, crop), stepped)
    differing = e2e.differing_pixels(t, pasted, stepped, "10%", None)
    if differing > 0:
        raise e2e.Failure("%d pixels of the view after the paste (%s) differ from the view after "
                          "a frame step back and forth (%s)" % (differing, pasted, stepped))

    t.save(win, document)
    saved = points(t, document)
    if len(saved) != 8 or any(x < 0 for x, _ in saved):
        raise e2e.Failure("at frame %d the saved points are %s, not the square and its copy on "
                          "the right" % (KEYED_FRAME, saved))
    t.key(win, "ctrl+q")


e2e.run(main)

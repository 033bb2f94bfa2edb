"""Deleting points as a new user does, in the program's own window with its shipped tools, on a
document of two empty vector layers, "Drawing" above "Other": A (Add Point) and three drags
draw an open curve of four points in "Drawing"; Return selects nothing, G (Select Points) and a
click select its last point, and Delete deletes it; Ctrl+Z brings it back. A box round the
last two points and Ctrl+X cut them; a click on "Other" in the Layers window and Ctrl+V paste
them there. After each step Ctrl+S saves and vanudoc counts the points of each layer. With
VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox."""

import os

import vanu_e2e as e2e
from layers_rows import open_with_top_row_current
from vector_documents import vector_layers

DOCUMENT = vector_layers("Other", "Drawing")
# The curve's points, in window pixels from the window's centre.
POINTS = [(-120, 0), (-40, 0), (40, 0), (120, 0)]
# How far, in layer units, a pasted point may lie from where it was cut.
TOLERANCE = 1e-3


def points(t, path, layer):
    rows = t.vanudoc("points", path, layer, 0).split()
    return [(float(rows[i]), float(rows[i + 1])) for i in range(0, len(rows), 2)]


def expect_counts(t, path, drawing, other, what):
    got = (len(points(t, path, "Drawing")), len(points(t, path, "Other")))
    if got != (drawing, other):
        raise e2e.Failure("%s: \"Drawing\" has %d points and \"Other\" %d, not %d and %d:\n%s"
                          % (what, got[0], got[1], drawing, other, t.vanudoc("cat", path)))


def main(t):
    document = os.path.join(t.out, "delete.vanu")
    # "Drawing" is the top row; a click makes it current and shows the rows' geometry.
    win, layers, name_x, top, row = open_with_top_row_current(t, document, DOCUMENT)

    t.settle(win)
    _, _, width, height = win.geometry()
    cx, cy = width // 2, height // 2
    at = [(cx + x, cy + y) for x, y in POINTS]
    t.move(win, cx, cy)
    t.key(win, "a")
    for i in range(3):
        t.drag(win, at[i][0], at[i][1], at[i + 1][0], at[i + 1][1], steps=6)
    t.save(win, document)
    expect_counts(t, document, 4, 0, "after drawing")

    # Select Points: a click on the last point, then Delete; Ctrl+Z brings it back.
    t.key(win, "Return")
    t.key(win, "g")
    t.click(win, *at[3])
    t.key(win, "Delete")
    t.save(win, document)
    expect_counts(t, document, 3, 0, "after Delete")
    t.key(win, "ctrl+z")
    t.save(win, document)
    expect_counts(t, document, 4, 0, "after Ctrl+Z")

    # A box round the last two points, Ctrl+X; then "Other" and Ctrl+V.
    cut = points(t, document, "Drawing")[2:]
    t.drag(win, at[2][0] - 20, at[2][1] - 25, at[3][0] + 20, at[3][1] + 25, steps=6)
    t.key(win, "ctrl+x")
    t.save(win, document)
    expect_counts(t, document, 2, 0, "after Ctrl+X")
    t.click(layers, name_x, top + row + row // 2)
    t.settle(layers)
    t.key(win, "ctrl+v")
    t.save(win, document)
    expect_counts(t, document, 2, 2, "after Ctrl+V in \"Other\"")
    pasted = points(t, document, "Other")
    for have, want in zip(sorted(pasted), sorted(cut)):
        if max(abs(have[0] - want[0]), abs(have[1] - want[1])) > TOLERANCE:
            raise e2e.Failure("the pasted points are %s, the cut ones were %s" % (pasted, cut))


e2e.run(main)

"""Correcting a field the way other programs taught, on a document of one filled square: G and
Ctrl+A select its four points, T and a drag move them, and Ctrl+S saves. A click into the Style
window's Line width field, then Ctrl+Z and BackSpace typed to whatever has the keyboard, as a
user who takes back what was typed there: the field takes both, and "2" with Return after them
too. Ctrl+S again: vanudoc shows the four points where the drag left them, none moved back and
none deleted. Then "3" typed into the field without Return, a click on the main window's status
bar and Ctrl+Z twice there: the field keeps its caret in its own window, but the keys typed in
the main window are the main window's, and take back the width and the drag. With
VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox."""

import vanu_e2e as e2e
from vector_documents import filled_squares, open_square

DOCUMENT = filled_squares(("square", 0, 0, 0.4, (200, 30, 30)))
WIDTH_FIELD = (115, 238)    # the Style window's Line width field
MOVE = (60, -40)            # the drag, in window pixels


def points(t, path):
    rows = t.vanudoc("points", path, "Shapes", 0).split()
    return [(float(rows[i]), float(rows[i + 1])) for i in range(0, len(rows), 2)]


def main(t):
    document, app, win, style, _ = open_square(t, "field_undo", DOCUMENT, "Style", "Tools")
    _, _, width, height = win.geometry()
    cx, cy = width // 2, height // 2
    t.save(win, document)
    start = points(t, document)

    t.key(win, "g")
    t.key(win, "ctrl+a")
    t.key(win, "t")
    t.drag(win, cx + 20, cy + 20, cx + 20 + MOVE[0], cy + 20 + MOVE[1], steps=6)
    t.save(win, document)
    moved = points(t, document)
    if len(moved) != 4 or abs(moved[0][0] - (-0.4)) < 1e-3:
        raise e2e.Failure("the drag did not move the four points: %s" % moved)

    t.click(style, *WIDTH_FIELD)
    t.settle(style)
    t.key_here("ctrl+z")
    t.key_here("BackSpace")
    t.type_here("2")
    t.key_here("Return")
    t.settle(style)

    t.save(win, document)
    kept = points(t, document)
    if kept != moved:
        raise e2e.Failure("after Ctrl+Z and BackSpace in the Line width field the points are "
                          "%s, not where the drag left them, %s:\n%s"
                          % (kept, moved, t.vanudoc("cat", document)))

    t.click(style, *WIDTH_FIELD)
    t.settle(style)
    t.type_here("3")
    t.click(win, 10, height - 8)    # the status bar
    t.settle(win)
    t.key(win, "ctrl+z")
    t.key(win, "ctrl+z")
    t.save(win, document)
    back = points(t, document)
    if back != start:
        raise e2e.Failure("Ctrl+Z typed in the main window after a Style field did not take "
                          "the drag back: the points are %s, not %s" % (back, start))
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

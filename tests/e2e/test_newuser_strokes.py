"""Separate strokes in one layer, drawn as a new user draws them: A (Add Point) and a drag in
empty canvas make a curve from the press to the release; a second and then a third drag elsewhere
in the same layer make curves of their own. After each stroke Ctrl+S saves, and the points that
vanudoc lists are those of the strokes drawn so far, each curve starting where its drag started
and ending where it ended. Three more drags draw a triangle whose last one ends on its first
corner, welding it shut. T (Translate Points) then drags the third stroke's end twice, and at last
onto the second stroke's start, joining the two. After each weld the editing view already shows
the curve as a redraw of it (a right-click, which pans by nothing) shows it; the saved points lie
where the drags left them."""

import os
import re

import vanu_e2e as e2e
from vector_documents import vector_layers

DOCUMENT = vector_layers("Drawing")
# The drags, in window pixels from the window's centre: none touches another.
STROKES = [((-120, -90), (40, -90)), ((-60, 0), (120, 40)), ((-140, 90), (-20, 60))]
# The triangle closed by Add Point, and where Translate Points takes the third stroke's end.
TRIANGLE = [(100, -40), (160, -40), (130, 10)]
MOVES = [(10, 100), (40, 110)]
# How far, in window pixels, a saved point may lie from where the pointer was.
TOLERANCE_PX = 1.5
# Pixels of the view that may change when it is drawn again after a weld.
REDRAW_PIXELS = 12


def points(t, path):
    rows = t.vanudoc("points", path, "Drawing", 0).split()
    return [(float(rows[i]), float(rows[i + 1])) for i in range(0, len(rows), 2)]


def curves(t, path):
    """The point count and closing of each curve in the saved listing."""
    text = t.vanudoc("cat", path)
    match = re.search(r"^\s*curves (\d+)\n", text, re.M)
    if match is None:
        raise e2e.Failure("the saved mesh has no curves:\n" + text)
    listing = text[match.end():text.index("shapes", match.end())]
    found = [(int(n), closed == "true")
             for n, closed in re.findall(r"^\s*(\d+) (true|false)$", listing, re.M)]
    if len(found) != int(match.group(1)):
        raise e2e.Failure("%d curves listed, %d read:\n%s" % (int(match.group(1)), len(found), text))
    return found


def redraw_unchanged(t, win, view, name):
    """The view as the release left it, against the same view drawn again by a right-click
    (a pan by nothing) in an empty corner."""
    shown = os.path.join(t.out, name + "-shown.png")
    redrawn = os.path.join(t.out, name + "-redrawn.png")
    t.move(win, view[0] + 20, view[1] + 20)
    t.settle(win, view)
    t.screenshot(win, shown, view)
    t.click(win, view[0] + 20, view[1] + 20, button=3)
    t.settle(win, view)
    t.screenshot(win, redrawn, view)
    diff = os.path.join(t.out, name + "-diff.png")
    changed = e2e.differing_pixels(t, shown, redrawn, "10%", diff)
    if changed > REDRAW_PIXELS:
        raise e2e.Failure("after the %s the view showed something else than its redraw: %d "
                          "pixels differ (see %s, %s and %s)"
                          % (name, changed, shown, redrawn, diff))


def main(t):
    document = os.path.join(t.out, "strokes.vanu")
    with open(document, "w") as stream:
        stream.write(DOCUMENT)
    app = t.start([t.program, document])
    win = t.wait_window("strokes.vanu - Vanu")
    t.wait_window("Tools")
    t.settle(win)
    _, _, width, height = win.geometry()
    cx, cy = width // 2, height // 2
    t.move(win, cx, cy)
    t.key(win, "a")

    scale = None        # layer units per window pixel, from the first stroke
    origin = None       # the layer position of the window's centre
    for count in range(1, len(STROKES) + 1):
        (ax, ay), (bx, by) = STROKES[count - 1]
        t.drag(win, cx + ax, cy + ay, cx + bx, cy + by, steps=6)
        t.save(win, document)
        got = points(t, document)
        if len(got) != 2 * count or curves(t, document) != [(2, False)] * count:
            raise e2e.Failure("after %d strokes: %d points in the curves %s, not %d open "
                              "two-point curves" % (count, len(got), curves(t, document), count))
        if scale is None:
            # Layer y runs up the window; the first stroke is level.
            scale = (got[1][0] - got[0][0]) / (bx - ax)
            origin = (got[0][0] - ax * scale, got[0][1] + ay * scale)
            if scale <= 0 or abs(got[1][1] - got[0][1]) > 1e-4:
                raise e2e.Failure("the first stroke runs from %s to %s" % (got[0], got[1]))
        for index, (x, y) in enumerate(STROKES[count - 1]):
            want = (origin[0] + x * scale, origin[1] - y * scale)
            have = got[2 * count - 2 + index]
            off = max(abs(have[0] - want[0]), abs(have[1] - want[1])) / scale
            if off > TOLERANCE_PX:
                raise e2e.Failure("stroke %d of %d: its %s is at %s, %.1f pixels from the %s "
                                  "of its drag (%s)" % (count, count, ("start", "end")[index],
                                                        have, off, ("press", "release")[index],
                                                        want))

    def at(p):
        return (origin[0] + p[0] * scale, origin[1] - p[1] * scale)

    def near(have, p):
        want = at(p)
        return max(abs(have[0] - want[0]), abs(have[1] - want[1])) / scale <= TOLERANCE_PX

    # The part of the window round the drawings, for the pictures of the view.
    view = (cx - 180, cy - 130, 360, 260)

    # The triangle: each drag starts on the corner the one before ended on.
    for i in range(3):
        a, b = TRIANGLE[i], TRIANGLE[(i + 1) % 3]
        t.drag(win, cx + a[0], cy + a[1], cx + b[0], cy + b[1], steps=6)
    redraw_unchanged(t, win, view, "closing-weld")
    t.save(win, document)
    got = points(t, document)
    if len(got) != 9 or not all(near(got[6 + i], TRIANGLE[i]) for i in range(3)):
        raise e2e.Failure("the triangle's points are %s" % got[6:])
    if curves(t, document)[3] != (3, True):
        raise e2e.Failure("the triangle is not a closed curve: %s" % curves(t, document))

    # Translate Points: the third stroke's end moved twice, then dropped on the second
    # stroke's start.
    t.key(win, "t")
    end = STROKES[2][1]
    for move in MOVES:
        t.drag(win, cx + end[0], cy + end[1], cx + move[0], cy + move[1], steps=6)
        end = move
    t.save(win, document)
    got = points(t, document)
    if not near(got[5], MOVES[-1]) or not near(got[4], STROKES[2][0]):
        raise e2e.Failure("after two drags the third stroke runs from %s to %s, not from %s to "
                          "%s" % (got[4], got[5], at(STROKES[2][0]), at(MOVES[-1])))
    start = STROKES[1][0]
    t.drag(win, cx + end[0], cy + end[1], cx + start[0], cy + start[1], steps=6)
    redraw_unchanged(t, win, view, "joining-weld")
    t.save(win, document)
    if sorted(curves(t, document)) != [(2, False), (3, False), (3, True)]:
        raise e2e.Failure("after the join the curves are %s" % curves(t, document))
    t.close(app)


e2e.run(main)

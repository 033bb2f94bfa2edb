"""The selection box of Select Points (G) and Create Shape (F), in the program's own window on a
document of one vector layer with a curve drawn by Add Point: while the button is held the box
is drawn, and once it is released away from the curve the editing view shows again what it
showed before the drag, without the box. Each tool drags twice."""

import os

import vanu_e2e as e2e
from vector_documents import vector_layers

DOCUMENT = vector_layers("Drawing")
# Pixels that may differ between two pictures of the same view (none are expected).
ALLOWED = 0


def main(t):
    document = os.path.join(t.out, "box.vanu")
    with open(document, "w") as stream:
        stream.write(DOCUMENT)
    t.start([t.program, document])
    win = t.wait_window("box.vanu - Vanu")
    t.wait_window("Tools")
    t.settle(win)
    _, _, width, height = win.geometry()
    cx, cy = width // 2, height // 2
    view = (cx - 160, cy - 110, 320, 190)

    # A curve above the boxes, and Return selects nothing, as a box round no point leaves it.
    t.move(win, cx, cy)
    t.key(win, "a")
    t.drag(win, cx - 60, cy - 90, cx + 60, cy - 90, steps=6)
    t.key(win, "Return")

    for tool in ("g", "f"):
        t.key(win, tool)
        for n in range(2):
            # Outside the view's picture, so that the pointer is in neither screenshot.
            t.move(win, 5, 5)
            before = os.path.join(t.out, "before-%s%d.png" % (tool, n))
            os.replace(t.settle(win, view), before)
            t.press(win, cx - 100, cy - 60)
            t.move(win, cx + 20, cy + 30)
            t.move(win, cx + 100, cy + 60)
            held = os.path.join(t.out, "held-%s%d.png" % (tool, n))

            def box_shown():
                t.screenshot(win, held, view)
                return e2e.differing_pixels(t, before, held, "10%", None) > 0
            t.wait_for(box_shown, "the box of %s to be drawn while the button is held" % tool)
            t.release(win, cx + 100, cy + 60)
            t.move(win, 5, 5)
            after = os.path.join(t.out, "after-%s%d.png" % (tool, n))
            os.replace(t.settle(win, view), after)
            diff = os.path.join(t.out, "box-%s%d-diff.png" % (tool, n))
            changed = e2e.differing_pixels(t, before, after, "10%", diff)
            if changed > ALLOWED:
                raise e2e.Failure("%s: after the release the view still differs from before the "
                                  "drag in %d pixels (see %s, %s and %s)"
                                  % (tool, changed, before, after, diff))


e2e.run(main)

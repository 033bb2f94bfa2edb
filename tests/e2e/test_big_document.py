"""A drawing of 50,000 points in the program's own window: the document opens with its one
vector layer current; Ctrl+A selects every point and Ctrl+S saves them selected; Delete deletes
them and Ctrl+S saves a layer without points; Ctrl+Z brings them back and Ctrl+S saves every point
where it was. Then Return selects nothing, G (Select Points) and a box from above the drawing's
left end to below its middle select the left half, and Ctrl+S saves them selected; Delete deletes
them and Ctrl+S saves the other half (a blob left with one point goes with it); Ctrl+Z brings them
back and Ctrl+S saves every point where it was. Each step, its save included, is done within 10 s
(times VANU_TEST_TIME_FACTOR): none of them may grow faster than the drawing."""

import os
import re
import time

import vanu_e2e as e2e
from big_documents import blob_sizes, write_blob_document

POINTS = 50000
STEP_SECONDS = 10 * e2e.TIME_FACTOR
# A point's block in the file: its two channels, its bone, then whether it is selected.
SELECTED = re.compile(r"\]\n\s*-?\d+\n\s*(true|false)\n")


def selected_flags(path):
    with open(path) as stream:
        return [flag == "true" for flag in SELECTED.findall(stream.read())]


def selection(path):
    flags = selected_flags(path)
    return flags.count(True), flags.count(False)


def points(t, path):
    rows = t.vanudoc("points", path, "Blobs", 0).split()
    return [(rows[i], rows[i + 1]) for i in range(0, len(rows), 2)]


def left_after_deleting(original, chosen):
    """The points that deleting the chosen ones leaves: each blob keeps the others, in their
    order, unless only one is left, which goes with its curve."""
    left, first = [], 0
    for size in blob_sizes(POINTS):
        kept = [original[p] for p in range(first, first + size) if not chosen[p]]
        if len(kept) >= 2:
            left.extend(kept)
        first += size
    return left


class Step:
    """Times one step of the journey; every wait inside it ends at the step's limit."""

    def __init__(self, t, what):
        self.t, self.what = t, what

    def __enter__(self):
        self.t.step(self.what)
        self.start = time.monotonic()
        return self

    def left(self):
        return max(0.1, self.start + STEP_SECONDS - time.monotonic())

    def __exit__(self, kind, value, traceback):
        took = time.monotonic() - self.start
        print("%s: %.1f s" % (self.what, took), flush=True)
        if kind is None and took > STEP_SECONDS:
            raise e2e.Failure("%s took %.1f s, more than %g s" % (self.what, took, STEP_SECONDS))
        if kind is e2e.Failure:
            raise e2e.Failure("%s (limit %g s): %s" % (self.what, STEP_SECONDS, value))


def save(t, win, path, step):
    before = e2e.file_state(path)
    t.key(win, "ctrl+s")
    t.wait_replaced(path, before, timeout=step.left())


def main(t):
    path = os.path.join(t.out, "blobs.vanu")
    write_blob_document(path, POINTS)
    original = points(t, path)
    if len(original) != POINTS:
        raise e2e.Failure("the generated document has %d points" % len(original))

    with Step(t, "opening %d points" % POINTS) as step:
        t.start([t.program, path])
        win = t.wait_window("blobs.vanu - Vanu", timeout=step.left())
        t.settle(win, timeout=step.left())

    with Step(t, "Ctrl+A and Ctrl+S") as step:
        t.key(win, "ctrl+a")
        save(t, win, path, step)
    if selection(path) != (POINTS, 0):
        raise e2e.Failure("after Ctrl+A %d points are saved selected and %d not" % selection(path))

    with Step(t, "Delete and Ctrl+S") as step:
        t.key(win, "Delete")
        save(t, win, path, step)
    left = points(t, path)
    if left:
        raise e2e.Failure("after Delete %d points are saved" % len(left))

    undo_and_save(t, win, path, original)
    if selection(path) != (POINTS, 0):
        raise e2e.Failure("after Ctrl+Z %d points are saved selected and %d not" % selection(path))

    # The box runs from the window's left edge above the drawing to its middle below it: the
    # view shows the whole frame, between margins wider than an eighth of the window's height
    # above and below, and the grid of blobs fills nine tenths of it.
    _, _, width, height = win.geometry()
    with Step(t, "Return, G, a box over half the points and Ctrl+S") as step:
        t.key(win, "Return")
        t.key(win, "g")
        t.drag(win, 4, height // 8, width // 2, height * 7 // 8, steps=6)
        save(t, win, path, step)
    chosen = selected_flags(path)
    if not POINTS // 3 < chosen.count(True) < POINTS * 2 // 3:
        raise e2e.Failure("the box selected %d points of %d" % (chosen.count(True), POINTS))

    with Step(t, "Delete of half and Ctrl+S") as step:
        t.key(win, "Delete")
        save(t, win, path, step)
    left = points(t, path)
    expected = left_after_deleting(original, chosen)
    if left != expected:
        raise e2e.Failure("after Delete %d points are saved, not the %d the box left"
                          % (len(left), len(expected)))

    undo_and_save(t, win, path, original)
    if selected_flags(path) != chosen:
        raise e2e.Failure("after Ctrl+Z the selection saved is not the box's")


def undo_and_save(t, win, path, original):
    with Step(t, "Ctrl+Z and Ctrl+S") as step:
        t.key(win, "ctrl+z")
        save(t, win, path, step)
    back = points(t, path)
    if back != original:
        raise e2e.Failure("after Ctrl+Z %d points are saved, %d were there at first"
                          % (len(back), POINTS))


e2e.run(main)

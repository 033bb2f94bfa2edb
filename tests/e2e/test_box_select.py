"""Box selection with its modifiers in the program's own window, on a drawing of 20 six-sided
blobs in 5 columns and 4 rows: in Select Points (G) a box over the left two columns, a box with
Shift round the blob in the upper right corner and one with Ctrl round the blob in the lower
left corner, then Delete; Ctrl+S saves the other points, and vanudoc finds exactly them. Ctrl+Z
and Ctrl+S save every point again. The keys are let go at once after the button, as a quick
user does. With VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox."""

import math
import os

import big_documents
import vanu_e2e as e2e
from document_frame import DocumentFrame

POINTS = 120
# How far, in layer units, a saved point may lie from where it was made.
TOLERANCE = 1e-4


def points(t, path):
    rows = t.vanudoc("points", path, "Blobs", 0).split()
    return sorted((float(rows[i]), float(rows[i + 1])) for i in range(0, len(rows), 2))


def blob_of(point, grid):
    """The column and row of the blob that the point belongs to."""
    _, _, step_x, step_y = grid
    return (math.floor((point[0] + big_documents.WIDTH / 2) / step_x),
            math.floor((point[1] + big_documents.HEIGHT / 2) / step_y))


def same(have, want):
    return len(have) == len(want) and all(
        abs(a[0] - b[0]) <= TOLERANCE and abs(a[1] - b[1]) <= TOLERANCE
        for a, b in zip(have, want))


def box(t, win, frame, corner, other, key=None):
    if key:
        t.xdotool("keydown", key)
    t.drag(win, *frame.pixel(*corner), *frame.pixel(*other), steps=6)
    if key:
        t.xdotool("keyup", key)


def main(t):
    document = os.path.join(t.out, "blobs.vanu")
    big_documents.write_blob_document(document, POINTS)
    grid = big_documents.blob_grid(POINTS)
    columns, rows, step_x, step_y = grid
    if (columns, rows) != (5, 4):
        raise e2e.Failure("the drawing's blobs lie in %d columns and %d rows" % (columns, rows))
    everything = points(t, document)
    left, bottom = -big_documents.WIDTH / 2, -big_documents.HEIGHT / 2
    right, top = -left, -bottom

    t.start([t.program, document])
    win = t.wait_window("blobs.vanu - Vanu")
    t.settle(win)
    frame = DocumentFrame(t, win, big_documents.FRAME_WIDTH, big_documents.FRAME_HEIGHT)
    t.key(win, "g")
    # From beyond the upper left blob to between the second and third columns; then round the
    # corner blobs, each box from the grid's corner to the middle between the blob and its
    # neighbours.
    box(t, win, frame, (left - 0.05, top + 0.05), (left + 2 * step_x, bottom - 0.05))
    box(t, win, frame, (right, top), (right - step_x, top - step_y), "shift")
    box(t, win, frame, (left, bottom), (left + step_x, bottom + step_y), "ctrl")
    t.key(win, "Delete")
    t.save(win, document)
    chosen = [p for p in everything
              if (blob_of(p, grid)[0] < 2 or blob_of(p, grid) == (columns - 1, rows - 1))
              and blob_of(p, grid) != (0, 0)]
    kept = [p for p in everything if p not in chosen]
    if len(chosen) != 2 * rows * big_documents.CORNERS:
        raise e2e.Failure("the boxes are meant to hold %d points, not two columns' worth"
                          % len(chosen))
    left_over = points(t, document)
    if not same(left_over, kept):
        raise e2e.Failure("after the boxes and Delete %d points are saved, %d were expected "
                          "(the blobs not chosen):\n%s" % (len(left_over), len(kept), left_over))

    t.key(win, "ctrl+z")
    t.save(win, document)
    back = points(t, document)
    if not same(back, everything):
        raise e2e.Failure("after Ctrl+Z %d points are saved, %d were there at first"
                          % (len(back), len(everything)))


e2e.run(main)

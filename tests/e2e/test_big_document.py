"""A drawing of 50,000 points in the program's own window: the document opens with its one
vector layer current; Ctrl+A selects every point and Ctrl+S saves them selected; Delete deletes
them and Ctrl+S saves a layer without points; Ctrl+Z brings them back and Ctrl+S saves every point
where it was. Each step, its save included, is done within 10 s (times VANU_TEST_TIME_FACTOR):
none of them may grow faster than the drawing."""

import os
import re
import time

import vanu_e2e as e2e
from big_documents import write_blob_document

POINTS = 50000
STEP_SECONDS = 10 * e2e.TIME_FACTOR
# A point's block in the file: its two channels, its bone, then whether it is selected.
SELECTED = re.compile(r"\]\n\s*-?\d+\n\s*(true|false)\n")


def selection(path):
    with open(path) as stream:
        flags = SELECTED.findall(stream.read())
    return flags.count("true"), flags.count("false")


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
    original = t.vanudoc("points", path, "Blobs", 0).split()
    if len(original) != 2 * POINTS:
        raise e2e.Failure("the generated document has %d points" % (len(original) // 2))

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
    left = t.vanudoc("points", path, "Blobs", 0).split()
    if left:
        raise e2e.Failure("after Delete %d points are saved" % (len(left) // 2))

    with Step(t, "Ctrl+Z and Ctrl+S") as step:
        t.key(win, "ctrl+z")
        save(t, win, path, step)
    back = t.vanudoc("points", path, "Blobs", 0).split()
    if back != original:
        raise e2e.Failure("after Ctrl+Z %d points are saved, %d were there at first"
                          % (len(back) // 2, POINTS))
    if selection(path) != (POINTS, 0):
        raise e2e.Failure("after Ctrl+Z %d points are saved selected and %d not" % selection(path))


e2e.run(main)

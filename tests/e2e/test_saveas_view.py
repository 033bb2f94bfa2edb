"""The editing view after a file dialog goes, as a new user meets it: a stroke drawn with Add
Point in a new document, Ctrl+W, Yes in the question, Escape in the Save As dialog that asks
for a name; then File > Save As... to a new name, a second stroke and Save As... to another
name. Each time the dialog has gone, the view shows the document drawn (the committed picture,
at most 0.2 % of its pixels off by more than 10 %), not the black picture that picking leaves."""

import os
import time

import vanu_e2e as e2e

FILE_MENU = (22, 8)
SAVE_AS_ITEM = (50, 101)
VIEW_AREA = (0, 48, 910, 633)     # the editing view in the main window
STROKES = [((336, 147), (536, 147)), ((336, 247), (536, 247))]


def draw_stroke(t, win, stroke):
    (x0, y0), (x1, y1) = stroke
    t.drag(win, x0, y0, x1, y1)


def wait_file(path):
    deadline = time.monotonic() + e2e.WINDOW_SECONDS
    while not os.path.exists(path):
        if time.monotonic() > deadline:
            raise e2e.Failure("Save As did not write " + path)
        time.sleep(e2e.POLL_SECONDS)


def save_as(t, win, path):
    t.click(win, *FILE_MENU)
    t.click(win, *SAVE_AS_ITEM)     # queued after the click that opens the menu
    dialog = t.wait_window("Save As")
    t.key(dialog, "ctrl+a")
    t.type(dialog, path)
    t.key(dialog, "Return")
    t.wait_window_gone("Save As")
    wait_file(path)
    return t.wait_window(os.path.basename(path) + " - Vanu")


def main(t):
    for name in ("first.vanu", "second.vanu"):
        if os.path.exists(os.path.join(t.out, name)):
            os.remove(os.path.join(t.out, name))
    app = t.start([t.program])
    win = t.wait_window("Untitled.vanu - Vanu")
    t.settle(win)
    draw_stroke(t, win, STROKES[0])

    # The close question's Save As, cancelled: the document stays, drawn.
    t.key(win, "ctrl+w")
    question = t.wait_window("Vanu")
    t.key(question, "Return")   # Yes: save first
    dialog = t.wait_window("Save As")
    t.key(dialog, "Escape")
    t.wait_window_gone("Save As")
    t.compare(win, "saveas_view_cancelled", crop=VIEW_AREA)

    win = save_as(t, win, os.path.join(t.out, "first.vanu"))
    t.compare(win, "saveas_view_saved", crop=VIEW_AREA)

    draw_stroke(t, win, STROKES[1])
    win = save_as(t, win, os.path.join(t.out, "second.vanu"))
    t.compare(win, "saveas_view_saved_again", crop=VIEW_AREA)
    t.close(app)


e2e.run(main)

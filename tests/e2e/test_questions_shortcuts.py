"""Shortcuts pressed as a new user presses them, with a drawing at stake. Two strokes drawn with
Add Point, Ctrl+Z and then Ctrl+Shift+Z (what other editors take for Redo): the second stroke
is undone and the first stays, as the saved document shows. A stroke drawn again, Ctrl+Shift+S
saves nothing (the file stays as it was and Ctrl+N still asks about the changes). Ctrl+N asks
"Save changes to this document?"; Ctrl+N pressed again, and the next time Ctrl+Y, leave the
question up, and Escape then keeps the document and its drawing (the window keeps its title and
the saved document holds both strokes)."""

import os

import vanu_e2e as e2e
from vector_documents import vector_layers

DOCUMENT = vector_layers("Drawing")
# The drags, in window pixels from the window's centre.
STROKES = [((-120, -60), (40, -60)), ((-60, 40), (120, 60))]
TITLE = "questions.vanu - Vanu"
QUESTION = "Vanu"   # an alert is titled with the program's name


def point_count(t, path):
    return len(t.vanudoc("points", path, "Drawing", 0).split()) // 2


def main(t):
    document = os.path.join(t.out, "questions.vanu")
    with open(document, "w") as stream:
        stream.write(DOCUMENT)
    app = t.start([t.program, document])
    win = t.wait_window(TITLE)
    t.wait_window("Tools")
    t.settle(win)
    _, _, width, height = win.geometry()
    cx, cy = width // 2, height // 2
    t.move(win, cx, cy)
    t.key(win, "a")

    def stroke(index):
        (ax, ay), (bx, by) = STROKES[index]
        t.drag(win, cx + ax, cy + ay, cx + bx, cy + by, steps=6)

    stroke(0)
    stroke(1)
    t.key(win, "ctrl+z")
    t.key(win, "ctrl+shift+z")
    t.save(win, document)
    if point_count(t, document) != 2:
        raise e2e.Failure("after two strokes, Ctrl+Z and Ctrl+Shift+Z the saved drawing has %d "
                          "points, not the first stroke's 2" % point_count(t, document))

    stroke(1)
    before = e2e.file_state(document)
    t.key(win, "ctrl+shift+s")
    for second in ("ctrl+n", "ctrl+y"):
        t.key(win, "ctrl+n")
        question = t.wait_window(QUESTION)
        if e2e.file_state(document) != before:
            raise e2e.Failure("Ctrl+Shift+S saved the document")
        t.key(question, second)
        t.key(question, "Escape")
        t.wait_window_gone(QUESTION)
        names = t.xdotool("search", "--onlyvisible", "--name", "[.]vanu - Vanu$",
                          check=False).split()
        titles = [t.xdotool("getwindowname", wid).strip() for wid in names]
        if titles != [TITLE]:
            raise e2e.Failure("after Ctrl+N, %s and Escape the main window is titled %s, not %r"
                              % (second, titles, TITLE))
    t.save(win, document)
    if point_count(t, document) != 4:
        raise e2e.Failure("the saved drawing has %d points, not the two strokes' 4"
                          % point_count(t, document))
    t.close(app)


e2e.run(main)

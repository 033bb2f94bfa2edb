"""Layer Settings and Edit > Undo as a new user meets them, in the program's own windows, on a
document of one vector layer "Shape": M (Translate Layer) and a drag move the layer; a double
click on its row in the Layers window opens Layer Settings, and Return closes it with nothing
changed; a second opening renames the layer to "Moved". Ctrl+Z then undoes the renaming, and a
second Ctrl+Z the move. After each step Ctrl+S saves and vanudoc shows the layer's name and
translation. With VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox."""

import os
import re

import vanu_e2e as e2e
from layers_rows import open_with_top_row_current
from vector_documents import vector_layers

DOCUMENT = vector_layers("Shape")
MOVE = (60, -40)    # the drag, in window pixels


def layer_state(text):
    """The layer's name, and whether a key of its translation lies away from the origin."""
    name = re.search(r'^\s*name "(.*)"$', text, re.M)
    block = re.search(r"^\s*translation\s*\[\s*keys \d+\s*((?:\n\s*[-\d. ]+)+?)\s*\]", text,
                      re.M)
    if name is None or block is None:
        raise e2e.Failure("no layer name or translation in the saved document:\n" + text)
    # Each key: frame, three interpolation values, then x, y and z.
    moved = any(any(abs(float(v)) > 1e-4 for v in row.split()[4:7])
                for row in block.group(1).strip().splitlines())
    return name.group(1), moved


def main(t):
    document = os.path.join(t.out, "undo.vanu")
    win, layers, name_x, top, row = open_with_top_row_current(t, document, DOCUMENT)
    row_y = top + row // 2

    def expect(name, moved, what):
        state = layer_state(t.save(win, document))
        if state != (name, moved):
            raise e2e.Failure("%s: the layer is %r, %s; expected %r, %s:\n%s"
                              % (what, state[0], "moved" if state[1] else "not moved", name,
                                 "moved" if moved else "not moved", t.vanudoc("cat", document)))

    def settings(typed):
        t.pause_past_double_click()
        t.click(layers, name_x, row_y)
        t.click(layers, name_x, row_y)
        dialog = t.wait_window("Layer Settings")
        t.settle(dialog)
        if typed:
            t.type(dialog, typed)
        t.key(dialog, "Return")
        t.wait_window_gone("Layer Settings")

    t.settle(win)
    _, _, width, height = win.geometry()
    cx, cy = width // 2, height // 2
    t.move(win, cx, cy)
    t.key(win, "m")
    t.drag(win, cx, cy, cx + MOVE[0], cy + MOVE[1], steps=6)
    expect("Shape", True, "after the move")

    settings(None)
    expect("Shape", True, "after OK with nothing changed")
    settings("Moved")
    expect("Moved", True, "after the renaming")

    t.key(win, "ctrl+z")
    expect("Shape", True, "after one Ctrl+Z")
    t.key(win, "ctrl+z")
    expect("Shape", False, "after two")


e2e.run(main)

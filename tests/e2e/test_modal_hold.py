"""A dialog that edits the document holds the program's other windows while it is open, as a
new user meets it. Layer Settings opened by a double click on the layer's row, a name typed,
then a click on the main window (which under a window manager raises it): the dialog stays in
front. Ctrl+N, Ctrl+O and Ctrl+W typed in the main window, one in each of three rounds, do
nothing while the dialog is open; Return then gives the layer the typed name in the same
document, as Ctrl+S and vanudoc show, and the editor lives on. Afterwards Ctrl+W and Ctrl+N
work again. Then a shape's Effect 1 set to Shaded in the Style window opens its dialog: a
click on the main window leaves the dialog in front, and Delete typed in the main window does
not delete the selected shape; after OK the shape is saved with its effect, and Delete now
deletes it. With VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox."""

import os
import re

import vanu_e2e as e2e
from layers_rows import open_with_top_row_current, saved_layer_name
from vector_documents import filled_squares, vector_layers
from window_frames import TOOL_WINDOWS, expect_above, uncovered_point

NAMED = "named.vanu"
SQUARE = "square.vanu"
DISCARDING_KEYS = ["ctrl+n", "ctrl+o", "ctrl+w"]
# In the main window: the middle of the square. In the Style window: the Effect 1 popup and
# its "Shaded" item.
SQUARE_MIDDLE = (285, 365)
EFFECT1_POPUP = (100, 141)
SHADED_ITEM = (105, 189)


def expect_title(t, win, title, what):
    shown = t.xdotool("getwindowname", win.id).strip()
    if shown != title:
        raise e2e.Failure("%s the main window is \"%s\", not \"%s\"" % (what, shown, title))


def click_beside(t, win, dialog):
    """A click on the main window where neither the dialog nor a tool window covers it; the
    dialog is still in front afterwards."""
    t.click(win, *uncovered_point(t, win, TOOL_WINDOWS + [dialog.name]))
    t.settle(win)
    expect_above(t, dialog, win)


def layer_settings_rounds(t, win, layers, name_x, row_y, document):
    for index, key in enumerate(DISCARDING_KEYS):
        name = "Renamed%d" % index
        t.pause_past_double_click()
        t.click(layers, name_x, row_y)
        t.click(layers, name_x, row_y)
        dialog = t.wait_window("Layer Settings")
        t.settle(dialog)
        t.type(dialog, name)
        click_beside(t, win, dialog)
        t.key(win, key)
        t.key(dialog, "Return")
        t.wait_window_gone("Layer Settings")
        what = "after %s while Layer Settings was open," % key
        expect_title(t, win, "%s - Vanu" % NAMED, what)
        saved = saved_layer_name(t, win, document)
        if saved != name:
            raise e2e.Failure("%s the layer is saved as \"%s\", not \"%s\"" % (what, saved, name))


def shape_count(text):
    match = re.search(r"^\s*shapes (\d+)$", text, re.M)
    if match is None:
        raise e2e.Failure("no shape list in the saved document:\n" + text)
    return int(match.group(1))


def shape_effect_round(t, win, document):
    style = t.wait_window("Style")
    t.key(win, "q")
    t.click(win, *SQUARE_MIDDLE)
    t.settle(style)
    t.click(style, *EFFECT1_POPUP)
    t.settle(style)
    t.click(style, *SHADED_ITEM)
    dialog = t.wait_window("Shaded")
    t.settle(dialog)
    click_beside(t, win, dialog)
    t.key(win, "Delete")
    t.key(dialog, "Return")
    t.wait_window_gone("Shaded")
    saved = t.save(win, document)
    if shape_count(saved) != 1 or "2.356194" not in saved:
        raise e2e.Failure("after Delete while Shaded was open, then OK, the square is not "
                          "saved with its effect:\n" + saved)
    t.key(win, "Delete")
    if shape_count(t.save(win, document)) != 0:
        raise e2e.Failure("Delete after the dialog closed left the square")


def main(t):
    folder = t.fresh_folder("work")
    named = os.path.join(folder, NAMED)
    win, layers, name_x, top, row = open_with_top_row_current(t, named, vector_layers("Shape"))
    app = t.apps[-1]
    t.settle(win)
    layer_settings_rounds(t, win, layers, name_x, top + row // 2, named)
    t.key(win, "ctrl+w")
    t.wait_for(lambda: t.xdotool("getwindowname", win.id).strip() == "Vanu",
               "the document to close on Ctrl+W")
    t.key(win, "ctrl+n")
    t.wait_window("Untitled.vanu - Vanu")
    t.key(win, "ctrl+q")
    t.expect_exit(app)

    square = os.path.join(folder, SQUARE)
    with open(square, "w") as stream:
        stream.write(filled_squares(("left", -0.6, 0, 0.3, (200, 30, 30))))
    app = t.start([t.program, square])
    win = t.wait_window("%s - Vanu" % SQUARE)
    t.wait_window("Tools")
    t.settle(win)
    shape_effect_round(t, win, square)
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

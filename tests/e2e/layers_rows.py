"""Where the Layers window shows its rows, read from a screenshot as the user sees it, and the
layer's name as Ctrl+S saves it."""

import os
import re

import vanu_e2e as e2e

HIGHLIGHT = (114, 121, 184)     # the current layer's row


def highlighted_band(t, win, x):
    """The top and height of the current layer's row, from the highlight colour in column x."""
    shot = os.path.join(t.out, "column.png")
    t.screenshot(win, shot, crop=(x, 0, 1, win.geometry()[3]))
    done = t.run_tool(["convert", shot, "txt:-"])
    rows = []
    for line in done.stdout.splitlines()[1:]:
        place, _, rest = line.partition(":")
        values = [int(v) for v in rest.split("(")[1].split(")")[0].split(",")[:3]]
        if all(abs(a - b) <= 12 for a, b in zip(values, HIGHLIGHT)):
            rows.append(int(place.split(",")[1]))
    if not rows:
        raise e2e.Failure("no highlighted row in the Layers window")
    # The row's outline lies one pixel outside the fill on either side.
    return rows[0] - 1, rows[-1] - rows[0] + 3


def open_with_top_row_current(t, document, text):
    """Writes text to document and opens it in the program; the top row of the Layers window,
    clicked, is the current layer. Answers the main window, the Layers window, the rows' x,
    and the top and height of that row."""
    with open(document, "w") as stream:
        stream.write(text)
    t.start([t.program, document])
    win = t.wait_window("%s - Vanu" % os.path.basename(document))
    layers = t.wait_window("Layers")
    t.wait_window("Tools")
    t.settle(layers)
    _, _, layers_width, _ = layers.geometry()
    name_x = layers_width // 2
    t.click(layers, name_x, 22)
    t.settle(layers)
    top, row = highlighted_band(t, layers, name_x)
    return win, layers, name_x, top, row


def saved_layer_name(t, win, path):
    """Ctrl+S in the main window, then the name of the first layer of the saved document."""
    text = t.save(win, path)
    match = re.search(r'^\s*name "(.*)"$', text, re.M)
    if match is None:
        raise e2e.Failure("no layer name in the saved document:\n" + text)
    return match.group(1)


def type_into_layer_settings(t, layers, x, y, text):
    """A double click on the row at (x, y) of the Layers window opens Layer Settings; the text
    typed goes to the field that takes the keyboard there, and Return closes it."""
    t.pause_past_double_click()
    t.click(layers, x, y)
    t.click(layers, x, y)
    dialog = t.wait_window("Layer Settings")
    t.settle(dialog)
    t.type(dialog, text)
    t.key(dialog, "Return")
    t.wait_window_gone("Layer Settings")

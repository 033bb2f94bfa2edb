"""Where the Layers window shows its rows, read from a screenshot as the user sees it."""

import os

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

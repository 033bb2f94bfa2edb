"""The Timeline window as a user meets it: its toolbar over the rows in key mode, the Onionskin
Frames popup, the Timeline Settings and Copy Current Frame dialogs; a key dragged two frames
later, copied and pasted at frame 30 typed into the time field; graph mode switched on from its
popup, the Z rotation row made the graph row by a double click on its icon, and its key dragged
up; the saved document holds the moved keys (vanudoc eval)."""

import os
import re

import vanu_e2e as e2e


def lines(t, app, names):
    """The "NAME X Y" lines the program prints at its start, as a dict of (x, y)."""
    found = {}
    for name in names:
        parts = t.expect_line(app, r"^%s( \w+)? \d+ \d+$" % name).split()
        found[parts[1] if len(parts) == 4 else name] = (int(parts[-2]), int(parts[-1]))
    return found


def main(t):
    app = t.start([t.program])
    at = lines(t, app, ["key", "icon", "widget", "widget", "widget", "widget", "widget",
                        "widget"])
    t.expect_line(app, r"^ready$")
    win = t.wait_window("Timeline")
    t.settle(win)
    t.compare(win, "timelinewnd_keys")

    # A key dragged two frames later (eight pixels a frame).
    kx, ky = at["key"]
    t.drag(win, kx, ky, kx + 16, ky)
    t.expect_line(app, r"^rot 0:0.00 12:1.00$")

    # Selected by the drag, copied, then pasted at frame 30 typed into the time field.
    t.click(win, *at["copy"])
    t.click(win, *at["time"])
    t.key(win, "ctrl+a")
    t.type(win, "30")
    t.key(win, "Return")
    t.expect_line(app, r"^focus$")
    t.click(win, *at["paste"])
    t.expect_line(app, r"^rot 0:0.00 12:1.00 30:1.00$")

    # The onionskin popup.
    t.click(win, *at["onion"])
    t.settle(win)
    t.compare(win, "timelinewnd_onion")
    t.click(win, 700, 200)    # outside: the popup closes
    t.settle(win)

    # Graph mode from its popup; the Z rotation row becomes the graph row.
    gx, gy = at["graph"]
    t.click(win, gx, gy)
    t.settle(win)
    t.click(win, gx - 30, gy + 22)    # "Enable graph mode", the popup's first line
    t.click(win, 700, 200)
    t.settle(win)
    ix, iy = at["icon"]
    t.xdotool("mousemove", "--window", win.id, ix, iy)
    t.xdotool("click", "--repeat", 2, "--delay", 80, 1)
    t.key(win, "End")
    graph = {}
    for _ in range(3):
        f, x, y = t.expect_line(app, r"^graph \d+ \d+ -?\d+$").split()[1:]
        graph[int(f)] = (int(x), int(y))
    t.settle(win)
    t.compare(win, "timelinewnd_graph")

    # The key of frame 12 dragged up by 20 pixels: its value grows, its frame stays.
    x, y = graph[12]
    t.drag(win, x, y, x, y - 20)
    t.expect_line(app, r"^rot 0:0.00 12:\d+\.\d+ 30:1.00$")
    t.settle(win)

    # The Timeline Settings and Copy Current Frame dialogs.
    t.click(win, *at["settings"])
    dialog = t.wait_window("Timeline Settings")
    t.settle(dialog)
    t.compare(dialog, "timelinewnd_settings")
    t.key(dialog, "Escape")
    t.wait_window_gone("Timeline Settings")
    t.key(win, "f")
    dialog = t.wait_window("Copy Current Frame")
    t.settle(dialog)
    t.compare(dialog, "timelinewnd_copyframe")
    t.key(dialog, "Escape")
    t.wait_window_gone("Copy Current Frame")

    t.key(win, "s")
    saved = t.expect_line(app, r"^saved .+$").split(" ", 1)[1]
    values = [float(v) for v in t.run_tool([os.environ["VANUDOC"], "eval", saved, "Note",
                                            "rotation_z", "0", "12", "30"]).stdout.split()]
    # Twenty pixels of a graph 0 .. 1 that is about 140 pixels high.
    if abs(values[0]) > 1e-4 or not 1.1 < values[1] < 1.25 or abs(values[2] - 1.0) > 1e-4:
        raise e2e.Failure("saved rotation: %s" % values)

    t.key(win, "q")
    t.expect_line(app, r"^quit$")
    t.expect_exit(app, 0)


e2e.run(main)

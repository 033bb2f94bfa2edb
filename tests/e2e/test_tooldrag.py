"""A tool script at work in the program's own main window: the fixture scripts folder's drag
tool is made current, a click in the editing view keys nothing, a drag moves the selected points
of the square's layer and keys them at the current frame, and the saved documents show it through vanudoc."""

import os
import re
import subprocess

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "..", "data", "e2e_scripts")
DOCUMENT = os.path.join(FIXTURES, "square.vanu")
FRAME = 12
CORNERS = [(-0.3, -0.3), (0.3, -0.3), (0.3, 0.3), (-0.3, 0.3)]


def vanudoc(t, *args):
    program = os.path.join(os.path.dirname(t.program), "..", "..", "tools", "vanudoc")
    done = subprocess.run([program] + [str(a) for a in args], capture_output=True, text=True,
                          timeout=e2e.STEP_SECONDS)
    if done.returncode != 0:
        raise e2e.Failure("vanudoc %s failed (%d): %s"
                          % (" ".join(map(str, args)), done.returncode, done.stderr.strip()))
    return done.stdout


def point_keys(t, path):
    """The key frames of each point's position channel, point by point."""
    text = vanudoc(t, "cat", path)
    block = text[text.index("points 4"):text.index("curves ")]
    keys = []
    # Each point opens with its position channel: "[", "keys N", then N lines "FRAME ...".
    for match in re.finditer(r"\[\s*keys (\d+)\n((?:\s*-?\d+ [^\n]*\n)*)", block):
        frames = [int(line.split()[0]) for line in match.group(2).strip().splitlines()]
        keys.append(frames)
    return keys[0::2]    # the position channels; the weight channels follow each


def points_at(t, path, frame):
    values = []
    for line in vanudoc(t, "points", path, "Square", frame).splitlines():
        x, y = line.split()
        values.append((float(x), float(y)))
    return values


def save(t, app, path):
    t.send(app, "save " + path)
    t.expect_line(app, r"^saved %s$" % re.escape(path))


def main(t):
    app = t.start([t.program, FIXTURES, DOCUMENT, FRAME, "DragPoints"], stdin=True)
    t.expect_line(app, r"^tool DragPoints$")
    left, top, right, bottom = (int(v) for v in t.expect_line(app, r"^area ").split()[1:])
    t.expect_line(app, r"^ready$")
    win = t.wait_window("square.vanu - Vanu")
    cx, cy = (left + right) // 2, (top + bottom) // 2

    clicked = os.path.join(t.out, "clicked.vanu")
    t.click(win, cx, cy)
    save(t, app, clicked)
    assert point_keys(t, clicked) == [[0]] * 4, point_keys(t, clicked)

    dragged = os.path.join(t.out, "dragged.vanu")
    t.drag(win, cx, cy, cx + 60, cy + 30)
    # The save command comes through standard input and the drag through the X server: on a
    # busy machine the save may be read first, so it is asked again until the drag is in.

    def keyed():
        save(t, app, dragged)
        return point_keys(t, dragged) == [[0, FRAME]] * 4

    t.wait_for(keyed, "the drag's keys at frame %d in the saved document" % FRAME)
    # Frame 0 keeps the corners; at the frame the tool keyed, every corner has moved by the
    # one offset of the drag: right and down on the screen, twice as far across as down.
    got = points_at(t, dragged, 0)
    for (x, y), (ex, ey) in zip(got, CORNERS):
        assert abs(x - ex) < 1e-4 and abs(y - ey) < 1e-4, (0, got)
    got = points_at(t, dragged, FRAME)
    assert len(got) == 4, got
    dx, dy = got[0][0] - CORNERS[0][0], got[0][1] - CORNERS[0][1]
    assert dx > 0.05 and dy < 0 and abs(dx + 2 * dy) < 0.1 * dx, (dx, dy)
    for (x, y), (ex, ey) in zip(got, CORNERS):
        assert abs(x - ex - dx) < 1e-4 and abs(y - ey - dy) < 1e-4, (FRAME, got)

    t.move(win, 2, 2)
    t.compare(win, "tooldrag_dragged", tolerance=0.002, fuzz="10%")
    t.close(app)


e2e.run(main)

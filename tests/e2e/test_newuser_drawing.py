"""A first drawing made as a new user makes it, in the program's own window with its shipped
tools, on a document of one empty vector layer (320 x 240, frames 1 to 24): A (Add Point) and
four drags draw a closed four-point curve, the last drag ending on the first point; F (Create
Shape), a drag round the curve and Space fill it; the editing view then looks like the committed
picture. Shift+Right goes to frame 24, Return selects nothing, T (Translate Points) and a drag
move one corner there; Ctrl+S saves. vanudoc shows the moved point keyed at frame 24, and "vanu -r" of the saved file
renders frames 1, 12 and 24 in which that corner is in three different places."""

import os
import re
import subprocess

import vanu_e2e as e2e
from vector_documents import vector_layers

DOCUMENT = vector_layers("Drawing")
# Half the side of the drawn square, in window pixels about the window's centre.
HALF_W = 60
HALF_H = 45


def point_blocks(text):
    """The position channels of the mesh's points in vanudoc's listing: for each point the
    list of (frame, x, y) keys."""
    mesh = text.split("mesh", 1)[1]
    body = mesh.split("points", 1)[1]
    count = int(body.split()[0])
    blocks = re.findall(r"\[\s*keys (\d+)\s*((?:\n\s*[-\d. ]+)+?)\s*\]", body)
    points = []
    # Each point has two channels, position then width: the position is every other block.
    for keys, rows in blocks[0:2 * count:2]:
        entries = []
        for row in rows.strip().splitlines():
            values = row.split()
            entries.append((int(values[0]), float(values[4]), float(values[5])))
        points.append(entries)
    return points


def drag(t, win, a, b):
    t.drag(win, a[0], a[1], b[0], b[1], steps=4)


def main(t):
    document = os.path.join(t.out, "drawing.vanu")
    with open(document, "w") as stream:
        stream.write(DOCUMENT)
    app = t.start([t.program, document])
    win = t.wait_window("drawing.vanu - Vanu")
    t.wait_window("Tools")
    t.settle(win)
    _, _, width, height = win.geometry()
    cx, cy = width // 2, height // 2
    corners = [(cx - HALF_W, cy + HALF_H), (cx + HALF_W, cy + HALF_H),
               (cx + HALF_W, cy - HALF_H), (cx - HALF_W, cy - HALF_H)]

    # Add Point: a drag from each corner to the next; the fourth ends on the first corner.
    t.move(win, cx, cy)
    t.key(win, "a")
    for i in range(4):
        drag(t, win, corners[i], corners[(i + 1) % 4])

    # Create Shape: a box round the curve selects its points; Space fills them.
    t.key(win, "f")
    drag(t, win, (cx - HALF_W - 30, cy - HALF_H - 30), (cx + HALF_W + 30, cy + HALF_H + 30))
    t.key(win, "space")
    t.move(win, 2, 2)
    t.compare(win, "newuser_drawing", tolerance=0.002, fuzz="10%")

    # Frame 24; Return selects nothing, then Translate Points drags the upper right corner up
    # and out.
    t.key(win, "shift+Right")
    t.settle(win)
    t.key(win, "Return")
    t.key(win, "t")
    drag(t, win, corners[2], (corners[2][0] + 40, corners[2][1] - 30))

    saved = t.save(win, document)
    points = point_blocks(saved)
    if len(points) != 4:
        raise e2e.Failure("the saved mesh has %d points, not 4:\n%s" % (len(points), saved))
    if not re.search(r"^\s*curves 1\s+4 true$", saved, re.M):
        raise e2e.Failure("the saved curve is not closed:\n" + saved)
    keyed = [p for p in points if any(frame == 24 for frame, _, _ in p)]
    if len(keyed) != 1:
        raise e2e.Failure("%d points are keyed at frame 24, not one:\n%s" % (len(keyed), saved))
    start = [k for k in keyed[0] if k[0] == 0][0]
    end = [k for k in keyed[0] if k[0] == 24][0]
    if not (end[1] > start[1] + 0.05 and end[2] > start[2] + 0.05):
        raise e2e.Failure("the point moved from %s to %s, not up and right" % (start, end))
    t.close(app)

    # The command-line render: the corner is somewhere else in each of frames 1, 12 and 24.
    frames = os.path.join(t.out, "frames")
    os.makedirs(frames, exist_ok=True)
    done = subprocess.run([t.program, "-r", document, "-f", "png", "-o",
                           os.path.join(frames, "f.png"), "-start", "1", "-end", "24"],
                          capture_output=True, text=True, timeout=e2e.STEP_SECONDS,
                          env=dict(os.environ, SDL_VIDEODRIVER="offscreen"))
    if done.returncode != 0:
        raise e2e.Failure("vanu -r failed (%d): %s" % (done.returncode, done.stdout))
    pictures = [os.path.join(frames, "f%04d.png" % n) for n in (1, 12, 24)]
    for picture in pictures:
        if not os.path.exists(picture):
            raise e2e.Failure("vanu -r wrote no " + picture)
    for a, b in ((0, 1), (1, 2), (0, 2)):
        changed = e2e.differing_pixels(t, pictures[a], pictures[b], "5%", None)
        if changed < 20:
            raise e2e.Failure("frames %s and %s differ in only %d pixels"
                              % (pictures[a], pictures[b], changed))


e2e.run(main)

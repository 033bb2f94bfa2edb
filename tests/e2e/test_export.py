"""Export Animation as a new user meets it, twice in one session: File menu, Export Animation,
the dialog looking like its committed picture, PNG chosen from the output format menu, OK, the
save dialog answered by typing the file's path and Return. While the frames render, the
window's bar grows and its status line changes; once they are written the window says so,
with the files and their number, and stays until its close box is clicked. The files are PNG
pictures of the document's size, as Pillow reads them. The second export, of a shorter range
under another name, starts from the choices of the first."""

import os
import time

from PIL import Image

import vanu_e2e as e2e
from export_steps import PNG_ITEM, choose_format, export_to, open_export, type_last_frame

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
# Large enough that a render of the first range takes a while, for the progress to be seen.
SIZE = (1000, 750)
# Long enough, on a machine busy with other work too, for several screenshots while it renders.
RANGES = [("frame", 4000), ("again", 40)]
BAR_ROW = 8
STATUS_LINE = (0, 20, 400, 16)      # the status line under the bar
PROGRESS_CROP = (0, 0, 400, 40)     # the bar and the status line
# The bar and the two lines that say what was done and which files; the third names the
# test's own folder.
DONE_CROP = (0, 0, 400, 55)
IMAGE_CROP = (300, 300, 400, 200)   # the middle of the last frame, below the lines


def bar_fill(shot):
    """How many pixels of the progress bar's row are filled (blue over the pink background)."""
    with Image.open(shot) as image:
        rgb = image.convert("RGB")
        return sum(1 for x in range(rgb.width - 1)
                   if (lambda p: p[2] > p[0] + 10)(rgb.getpixel((x, BAR_ROW))))


def status_pixels(shot):
    with Image.open(shot) as image:
        x, y, w, h = STATUS_LINE
        return image.convert("RGB").crop((x, y, x + w, y + h)).tobytes()


def export_png(t, win, folder, stem, last, first):
    dialog = open_export(t, win)
    if first:
        t.move(dialog, 2, 390)
        t.settle(dialog)
        t.compare(dialog, "export_dialog", tolerance=0.002, fuzz="10%")
    else:
        t.settle(dialog)
    type_last_frame(t, dialog, last)
    if first:
        choose_format(t, dialog, PNG_ITEM)
    export_to(t, dialog, os.path.join(folder, stem + ".png"))


def watch_progress(t, folder):
    """Screenshots of the export window until it says it is done; at least two taken while it
    rendered show the bar partly filled, grown from one to the other, and the status line
    changed with it."""
    t.step("the export window to show its progress")
    window = t.wait_window("square.vanu")
    deadline = time.monotonic() + e2e.LINE_SECONDS
    rendering = []
    shots = 0
    while time.monotonic() < deadline:
        if t.xdotool("getwindowname", window.id).strip() != "square.vanu":
            break   # its title says it is done
        shot = os.path.join(t.out, "progress-%d.png" % shots)
        shots += 1
        t.screenshot(window, shot, crop=PROGRESS_CROP)
        # The crop shows the bar's first 400 pixels: a full crop tells no growth.
        fill = bar_fill(shot)
        if 0 < fill < PROGRESS_CROP[2] - 1:
            rendering.append((fill, status_pixels(shot), shot))
    grown = [(a, b) for a in rendering for b in rendering if b[0] > a[0] and b[1] != a[1]]
    if not grown:
        raise e2e.Failure("the bar and the status line did not move while the frames rendered "
                          "(%d screenshots while rendering: %s)"
                          % (len(rendering), [r[2] for r in rendering]))


def check_frames(folder, stem, last):
    """Every file is a PNG of the document's size; the first and the last show the square.
    Checked, they are removed: the long range takes room."""
    for n in range(1, last + 1):
        path = os.path.join(folder, "%s%04d.png" % (stem, n))
        with Image.open(path) as image:
            if image.format != "PNG" or image.size != SIZE:
                raise e2e.Failure("%s is %s %s, not PNG %s" % (path, image.format, image.size,
                                                                 SIZE))
            if n in (1, last):
                image.load()
                # The red square in the middle of the frame.
                red = image.convert("RGB").getpixel((SIZE[0] // 2, SIZE[1] // 2))
                if not (red[0] > 200 and red[1] < 100 and red[2] < 100):
                    raise e2e.Failure("%s shows %s in its middle, not the red square"
                                      % (path, red))
    for n in range(1, last + 1):
        os.remove(os.path.join(folder, "%s%04d.png" % (stem, n)))


def main(t):
    folder = t.fresh_folder("work")
    doc = os.path.join(folder, "square.vanu")
    with open(DOCUMENT) as f:
        text = f.read().replace("dimensions 64 48", "dimensions %d %d" % SIZE, 1)
    with open(doc, "w") as f:
        f.write(text)
    app = t.start([t.program, doc])
    win = t.wait_window("square.vanu - Vanu")
    for index, (stem, last) in enumerate(RANGES):
        first = index == 0
        export_png(t, win, folder, stem, last, first)
        if first:
            watch_progress(t, folder)
        done = t.wait_window("square.vanu - done")
        t.compare(done, "export_done_%s" % stem, crop=DONE_CROP)
        t.compare(done, "export_done_image", crop=IMAGE_CROP)
        check_frames(folder, stem, last)
        t.close_box(done)
        t.wait_window_gone("square.vanu - done")
    t.close(app)


e2e.run(main)

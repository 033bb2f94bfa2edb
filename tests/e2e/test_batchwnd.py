"""Batch Export on a real display: three documents in three folders dropped onto the window, the
window with its three entries looking like its committed picture, AVI chosen from the output
format menu, Start, the compression dialog confirmed once for the batch; each folder then holds
its document's movie, which ffprobe reads with the document's frames, and the window ends with
an empty list and a disabled Start."""

import os
import subprocess

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
NAMES = ["walk", "run", "jump"]
FRAMES = [3, 4, 5]
FORMAT_POPUP = (250, 95)
FIRST_ITEM = (210, 112)     # the menu opens below the popup
ITEM_HEIGHT = 15
AVI_ITEM = 5                # JPEG, BMP, Targa, PNG, PSD, then AVI Movie
START_BUTTON = (202, 296)


def make_documents(folder):
    with open(DOCUMENT) as source:
        text = source.read()
    paths = []
    for name, frames in zip(NAMES, FRAMES):
        sub = os.path.join(folder, name + "_shots")
        os.makedirs(sub)
        path = os.path.join(sub, name + ".vanu")
        with open(path, "w") as out:
            out.write(text.replace("frame_range 1 3", "frame_range 1 %d" % frames))
        paths.append(path)
    return paths


def main(t):
    folder = t.fresh_folder("work")
    docs = make_documents(folder)
    app = t.start([t.program] + docs)
    t.expect_line(app, r"^ready 3$")
    win = t.wait_window("Vanu Batch Export")
    t.expect_line(app, r"^state idle entries 3 button Start on$")
    t.settle(win)
    t.compare(win, "batchwnd_three", tolerance=0.002, fuzz="10%")

    t.click(win, *FORMAT_POPUP)
    t.settle(win)
    t.click(win, FIRST_ITEM[0], FIRST_ITEM[1] + AVI_ITEM * ITEM_HEIGHT)
    t.settle(win)
    t.click(win, *START_BUTTON)
    dialog = t.wait_window("Movie Compression")
    t.settle(dialog)
    t.key(dialog, "Return")
    t.expect_line(app, r"^state running entries [0-3] button Pause on$")
    t.expect_line(app, r"^state idle entries 0 button Start off$")
    for doc, frames in zip(docs, FRAMES):
        movie = os.path.splitext(doc)[0] + ".avi"
        if not os.path.exists(movie):
            raise e2e.Failure("no movie beside %s: %s" % (doc, os.listdir(os.path.dirname(doc))))
        probe = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams",
                                "v:0", "-show_entries", "stream=width,height,nb_read_frames",
                                "-of", "csv=p=0", movie], capture_output=True, text=True,
                               timeout=e2e.STEP_SECONDS)
        if probe.stdout.strip() != "64,48,%d" % frames:
            raise e2e.Failure("ffprobe of %s: %r %r" % (movie, probe.stdout, probe.stderr))
    t.close(app)


e2e.run(main)

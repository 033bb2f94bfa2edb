"""Batch Export in the editor, as a new user uses it: File > Batch Export..., two documents
(walk.vanu with 3 frames and run.vanu with 2, each in a folder of its own) dropped onto the
window from a file manager, Start. Each folder then holds its document's numbered JPEG pictures,
which Pillow reads at the document's size, and the window ends saying it is done and what was
written, the line looking like its committed picture, with its list empty."""

import os
import shutil

from PIL import Image

import file_drop
import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
FILE_MENU = (22, 8)
BATCH_ITEM = (65, 236)
LIST_POINT = (200, 380)
START_BUTTON = (202, 296)
DONE_LINES = (0, 310, 400, 48)  # the two lines under Start, across the window
DOCUMENTS = [("walk", 3), ("run", 2)]


def make_documents(folder):
    with open(DOCUMENT) as source:
        text = source.read()
    paths = []
    for name, frames in DOCUMENTS:
        sub = os.path.join(folder, name + "_shots")
        os.makedirs(sub)
        path = os.path.join(sub, name + ".vanu")
        with open(path, "w") as out:
            out.write(text.replace("frame_range 1 3", "frame_range 1 %d" % frames))
        paths.append(path)
    return paths


def pictures(path, frames):
    base = os.path.splitext(path)[0]
    return [base + "%04d.jpg" % (n + 1) for n in range(frames)]


def main(t):
    folder = os.path.join(t.out, "batch")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    docs = make_documents(folder)
    app = t.start([t.program])
    win = t.wait_window("Untitled.vanu - Vanu")
    t.settle(win)
    t.click(win, *FILE_MENU)
    t.click(win, *BATCH_ITEM)
    batch = t.wait_window("Vanu Batch Export")
    t.settle(batch)
    file_drop.drop(t, batch, LIST_POINT[0], LIST_POINT[1], docs)
    t.settle(batch)
    t.click(batch, *START_BUTTON)

    wanted = [p for doc, (_, frames) in zip(docs, DOCUMENTS) for p in pictures(doc, frames)]
    t.wait_for(lambda: all(os.path.exists(p) for p in wanted), "the batch's pictures")
    t.compare(batch, "batch_done_lines", crop=DONE_LINES)
    for path in wanted:
        with Image.open(path) as picture:
            if picture.size != (64, 48) or picture.format != "JPEG":
                raise e2e.Failure("%s is a %s picture of %s" % (path, picture.format,
                                                                picture.size))
    t.close(app)


e2e.run(main)

"""AVI chosen in Batch Export for two documents of 160 x 120 frames: the Movie Compression
dialog opens within seconds of Start (before, the window froze there for good while it asked
an encoder that never answers), the batch runs to its end, and ffprobe decodes every frame of
each document's movie."""

import os

import vanu_e2e as e2e
from avi_compression import check_movie, confirm_compression, write_document

FORMAT_POPUP = (250, 95)
FIRST_ITEM = (210, 112)     # the menu opens below the popup
ITEM_HEIGHT = 15
AVI_ITEM = 5                # JPEG, BMP, Targa, PNG, PSD, then AVI Movie
START_BUTTON = (202, 296)
DOCUMENTS = [("walk", 2), ("run", 4)]


def run_batch(t, app, win, docs):
    t.click(win, *START_BUTTON)
    confirm_compression(t)
    t.expect_line(app, r"^state idle entries 0 button Start off$")
    for path, frames in docs:
        check_movie(os.path.splitext(path)[0] + ".avi", frames)


def main(t):
    folder = t.fresh_folder("work")
    docs = []
    for name, frames in DOCUMENTS:
        path = os.path.join(folder, name + ".vanu")
        write_document(path, frames)
        docs.append((path, frames))
    app = t.start([t.program] + [path for path, _ in docs])
    t.expect_line(app, r"^ready %d$" % len(docs))
    win = t.wait_window("Vanu Batch Export")
    t.settle(win)
    t.click(win, *FORMAT_POPUP)
    t.settle(win)
    t.click(win, FIRST_ITEM[0], FIRST_ITEM[1] + AVI_ITEM * ITEM_HEIGHT)
    t.settle(win)
    run_batch(t, app, win, docs)
    t.close(app)


e2e.run(main)

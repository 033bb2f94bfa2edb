"""AVI chosen in Export Animation, twice in one session, for 160 x 120 frames: each time the
Movie Compression dialog opens within seconds of the save dialog being answered (before, the
editor froze there for good while it asked an encoder that never answers), the export runs
to its end, and ffprobe decodes every frame of the movie. With
VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox."""

import os
import shutil

import vanu_e2e as e2e
from avi_compression import check_movie, confirm_compression, write_document
from standin_opener import StandinOpener

FILE_TITLE = (15, 7)
EXPORT_ITEM = (60, 221)     # "Export Animation..." in the open File menu
FORMAT_POPUP = (262, 47)
MENU_TOP = 63               # the first item of the menu that opens below the popup
ITEM_HEIGHT = 15
AVI_ITEM = 5                # JPEG, BMP, Targa, PNG, PSD, then AVI Movie
OK_BUTTON = (320, 378)
FRAMES = 3


def export_avi(t, win, path, first):
    t.click(win, *FILE_TITLE)
    t.settle(win)
    t.click(win, *EXPORT_ITEM)
    dialog = t.wait_window("Export Animation")
    t.settle(dialog)
    if first:
        t.click(dialog, *FORMAT_POPUP)
        t.settle(dialog)
        t.click(dialog, FORMAT_POPUP[0], MENU_TOP + AVI_ITEM * ITEM_HEIGHT)
        t.settle(dialog)
    t.click(dialog, *OK_BUTTON)
    save = t.wait_window("Save As")
    t.settle(save)
    t.key(save, "ctrl+a")
    t.type(save, path)
    t.key(save, "Return")
    confirm_compression(t)
    done = t.wait_window("square.vanu - done")
    t.close_box(done)
    t.wait_window_gone("square.vanu - done")


def main(t):
    t.start_asked_window_manager()
    work = os.path.join(t.out, "work")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    doc = os.path.join(work, "square.vanu")
    write_document(doc, FRAMES)
    # A finished movie is opened in the player; without one the window would hold an alert
    # that refuses the close box, depending on which comes first.
    opener = StandinOpener(work)
    app = t.start([t.program, doc], env={"PATH": opener.folder})
    win = t.wait_window("square.vanu - Vanu")
    for index, name in enumerate(["first.avi", "second.avi"]):
        movie = os.path.join(work, name)
        export_avi(t, win, movie, index == 0)
        check_movie(movie, FRAMES)
        t.wait_for(lambda: movie in opener.opened(), "the player to be started with " + movie)
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

"""The Movie Compression dialog stays where the user can answer it, under openbox: AVI chosen
in Export Animation, and while the dialog is up a click on the main window's canvas, which
raises the main window; the dialog stays above it in the window manager's stacking order,
Return confirms it and the export runs to its end. The same a second time in the session."""

import os

import vanu_e2e as e2e
from avi_compression import finish_movie, write_document
from export_steps import AVI_ITEM, start_export
from standin_opener import StandinOpener
from window_frames import expect_above

FRAMES = 2
DIALOG = "Movie Compression"


def main(t):
    if not t.start_asked_window_manager():
        raise e2e.Failure("this test needs VANU_E2E_WINDOW_MANAGER")
    work = t.fresh_folder("work")
    doc = os.path.join(work, "square.vanu")
    write_document(doc, FRAMES)
    opener = StandinOpener(work)
    app = t.start([t.program, doc], env={"PATH": opener.folder})
    win = t.wait_window("square.vanu - Vanu")
    t.wait_window("Tools")
    t.settle(win)
    _, _, width, height = win.geometry()

    for index, name in enumerate(["first.avi", "second.avi"]):
        movie = os.path.join(work, name)
        start_export(t, win, movie, AVI_ITEM, index == 0)
        compression = t.wait_window(DIALOG)
        t.settle(compression)
        t.click(win, width // 2, height // 2)
        t.settle(win)
        expect_above(t, compression, win)
        finish_movie(t, compression, movie, FRAMES)
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

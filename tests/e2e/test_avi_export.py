"""AVI chosen in Export Animation, twice in one session, for 160 x 120 frames: each time the
Movie Compression dialog opens within seconds of the save dialog being answered (before, the
editor froze there for good while it asked an encoder that never answers), the export runs
to its end, and ffprobe decodes every frame of the movie. With
VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox."""

import os

import vanu_e2e as e2e
from avi_compression import check_movie, confirm_compression, write_document
from standin_opener import StandinOpener
from export_steps import AVI_ITEM, start_export

FRAMES = 3


def export_avi(t, win, path, first):
    start_export(t, win, path, AVI_ITEM, first)
    confirm_compression(t)
    done = t.wait_window("square.vanu - done")
    t.close_box(done)
    t.wait_window_gone("square.vanu - done")


def main(t):
    work = t.fresh_folder("work")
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

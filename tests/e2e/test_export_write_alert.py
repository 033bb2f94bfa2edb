"""Export Animation onto outputs that cannot be written, in one session: PNG pictures whose
second frame's name is taken by a folder, then an AVI movie whose name is taken by a pipe,
twice (the save dialog's question whether to replace it answered Yes).
Each time an alert over the export window names the file and what went wrong: the pictures'
window then says how many frames could not be written, and the movie's window closes once the
alert is answered, before any compression dialog. The folders stay folders and the pictures
that could be written read in Pillow. With VANU_E2E_WINDOW_MANAGER=openbox the same runs
under openbox."""

import os
import shutil
import stat

from PIL import Image

import vanu_e2e as e2e
from export_steps import AVI_ITEM, PNG_ITEM, choose_format, export_to, open_export, type_last_frame

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
LAST_FRAME = 3
APP_NAME = "Vanu"           # the alert's title
STATUS_CROP = (0, 0, 420, 36)   # the bar and the status line


def export(t, win, path, item):
    dialog = open_export(t, win)
    t.settle(dialog)
    type_last_frame(t, dialog, LAST_FRAME)
    choose_format(t, dialog, item)
    export_to(t, dialog, path)


def alert_says(t, name, replacing=None):
    """The alert: its icon and first line, then the reason, match the golden pictures (the
    path's line between them names the test's folder); Return closes it. With replacing,
    another alert than that one, which may still show."""
    alert = t.wait_window(APP_NAME, replacing=replacing)
    t.settle(alert)
    t.screenshot(alert, os.path.join(t.out, name + "-whole.png"))
    t.compare(alert, name, crop=(0, 0, 360, 24))
    t.compare(alert, name + "_reason", crop=(0, 44, 500, 20))
    t.key(alert, "Return")
    t.wait_window_gone(APP_NAME)


def main(t):
    work = t.fresh_folder("work")
    doc = os.path.join(work, "square.vanu")
    shutil.copy(DOCUMENT, doc)
    taken = os.path.join(work, "frame0002.png")
    os.makedirs(taken)
    movie = os.path.join(work, "movie.avi")
    os.mkfifo(movie)
    app = t.start([t.program, doc])
    win = t.wait_window("square.vanu - Vanu")

    export(t, win, os.path.join(work, "frame.png"), PNG_ITEM)
    alert_says(t, "export_alert_not_created")
    done = t.wait_window("square.vanu - done")
    t.compare(done, "export_alert_frames_done", crop=STATUS_CROP)
    for n in (1, 3):
        with Image.open(os.path.join(work, "frame%04d.png" % n)) as image:
            if image.format != "PNG":
                raise e2e.Failure("frame %d is %s, not PNG" % (n, image.format))
    t.close_box(done)
    t.wait_window_gone("square.vanu - done")

    # The movie is refused before its compression dialog: the second time as the first.
    for _ in range(2):
        export(t, win, movie, AVI_ITEM)
        question = t.wait_window(APP_NAME)    # whether to replace it
        t.settle(question)
        t.key(question, "Return")
        alert_says(t, "export_alert_not_created", replacing=question)
        t.wait_window_gone("square.vanu")
    if not os.path.isdir(taken) or os.listdir(taken):
        raise e2e.Failure("%s is no longer an empty folder" % taken)
    if not stat.S_ISFIFO(os.lstat(movie).st_mode):
        raise e2e.Failure("%s is no longer a pipe" % movie)
    expected = ["frame0001.png", "frame0002.png", "frame0003.png", "movie.avi", "square.vanu"]
    if sorted(os.listdir(work)) != expected:
        raise e2e.Failure("the folder holds %s, not %s" % (sorted(os.listdir(work)), expected))
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

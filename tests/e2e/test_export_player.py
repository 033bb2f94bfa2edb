"""A movie export that ends by opening the player, three times in one session: File, Export
Animation, AVI Movie, OK, the compression dialog confirmed, the save dialog answered. The
stand-in player (an xdg-open first on PATH) gets the movie's absolute path, and the finished
window then says the movie opened in the player. Then the stand-in exits with an
error, and then there is none at all: each time an alert names the movie and what failed,
and the export window says the player could not be opened. With
VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox."""

import os
import shutil
import subprocess

import vanu_e2e as e2e
from standin_opener import StandinOpener
from export_steps import AVI_ITEM, start_export

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
LAST_FRAME = 3
APP_NAME = "Vanu"           # the alert's title
# The bar, the status line and the movie's name; the line below them names the test's folder.
STATUS_CROP = (0, 0, 420, 54)


def frame_count(path):
    done = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                           "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", path],
                          capture_output=True, text=True, timeout=e2e.STEP_SECONDS)
    return done.stdout.strip()


def export_movie(t, win, path, first):
    start_export(t, win, path, AVI_ITEM, first, LAST_FRAME)
    compression = t.wait_window("Movie Compression")
    t.settle(compression)
    t.key(compression, "Return")
    return t.wait_window("square.vanu - done")


def alert_says(t, name):
    """The alert over the export window: its picture (without the path's line, which names
    the test's folder) matches the golden one; Return closes it."""
    alert = t.wait_window(APP_NAME)
    t.settle(alert)
    t.screenshot(alert, os.path.join(t.out, name + "-whole.png"))
    # The icon and the first line, then the reason; the path between them names the folder.
    t.compare(alert, name, crop=(0, 0, 360, 24))
    t.compare(alert, name + "_reason", crop=(0, 44, 360, 20))
    t.key(alert, "Return")
    t.wait_window_gone(APP_NAME)


def main(t):
    work = t.fresh_folder("work")
    doc = os.path.join(work, "square.vanu")
    shutil.copy(DOCUMENT, doc)
    opener = StandinOpener(work)
    app = t.start([t.program, doc], env={"PATH": opener.folder})
    win = t.wait_window("square.vanu - Vanu")

    # A player that starts: the player has the movie's path, and once it has it the window
    # says the movie opened there instead of still saying it is being opened.
    movie = os.path.join(work, "first.avi")
    done = export_movie(t, win, movie, True)
    t.wait_for(lambda: opener.opened() == [movie], "the player to be started with %s (it got %s)"
               % (movie, opener.opened()))
    t.compare(done, "export_player_opened", crop=STATUS_CROP)
    if frame_count(movie) != str(LAST_FRAME):
        raise e2e.Failure("the movie holds %r frames, not %d" % (frame_count(movie), LAST_FRAME))
    t.close_box(done)
    t.wait_window_gone("square.vanu - done")

    # The opener ends with an error, then there is none on PATH: an alert each time.
    opener.exit_with(1)
    done = export_movie(t, win, os.path.join(work, "second.avi"), False)
    alert_says(t, "export_player_error")
    t.compare(done, "export_player_failed_second", crop=STATUS_CROP)
    t.close_box(done)
    t.wait_window_gone("square.vanu - done")

    opener.remove()
    done = export_movie(t, win, os.path.join(work, "third.avi"), False)
    alert_says(t, "export_player_missing")
    t.compare(done, "export_player_failed_third", crop=STATUS_CROP)
    t.close_box(done)
    t.wait_window_gone("square.vanu - done")
    if len(opener.opened()) != 2:
        raise e2e.Failure("the stand-in was started %d times, not twice: %s"
                          % (len(opener.opened()), opener.opened()))
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

"""What the AVI export tests share: a document of 160 x 120 frames, a size at which every
encoder of the AVI list opens (one AV1 encoder then never closes again unless it was given a
frame, which once froze the editor before the compression dialog), the short wait for that
dialog, and the movie's check with ffprobe once its export is done."""

import os
import subprocess

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
SIZE = (160, 120)
# Asking every encoder what it takes is quick; only a hang guard of its own, well below the
# harness's wait for a window, tells an editor that froze from one that is slow.
DIALOG_SECONDS = 30 * e2e.TIME_FACTOR


def write_document(path, frames):
    """The square document at SIZE with frames 1 to frames."""
    with open(DOCUMENT) as source:
        text = source.read()
    text = text.replace("dimensions 64 48", "dimensions %d %d" % SIZE, 1)
    text = text.replace("frame_range 1 3", "frame_range 1 %d" % frames, 1)
    with open(path, "w") as out:
        out.write(text)


def confirm_compression(t):
    """The compression dialog, up within DIALOG_SECONDS of being asked for, confirmed with
    its first choice."""
    dialog = t.wait_window("Movie Compression", timeout=DIALOG_SECONDS)
    t.settle(dialog)
    t.key(dialog, "Return")
    t.wait_window_gone("Movie Compression")


def finish_movie(t, compression, path, frames):
    """Return in the compression dialog: the export window says it is done, the movie holds
    its frames (check_movie), and the window's close box closes it."""
    t.key(compression, "Return")
    t.wait_window_gone("Movie Compression")
    done = t.wait_window("square.vanu - done")
    check_movie(path, frames)
    t.close_box(done)
    t.wait_window_gone("square.vanu - done")


def check_movie(path, frames):
    """ffprobe decodes every frame of the movie at SIZE."""
    if not os.path.exists(path):
        raise e2e.Failure("no movie at %s: %s" % (path, os.listdir(os.path.dirname(path))))
    probe = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                            "-show_entries", "stream=width,height,nb_read_frames", "-of",
                            "csv=p=0", path], capture_output=True, text=True,
                           timeout=e2e.STEP_SECONDS)
    wanted = "%d,%d,%d" % (SIZE[0], SIZE[1], frames)
    if probe.returncode != 0 or probe.stdout.strip() != wanted:
        raise e2e.Failure("ffprobe of %s: %r %r, not %s" % (path, probe.stdout, probe.stderr,
                                                             wanted))

"""Export Animation > AVI from a copy of the program's folder that lacks the helper program that
asks the encoders which frames they take, as an install missing a file would: the Movie
Compression dialog says that the encoders could not be asked because the helper is missing,
and names its path; OK gives an alert that the movie cannot be written, with the same cause;
the export window then goes, and nothing is written beside the movie's name. Then the same with
a helper that is not executable, and the alert says so. With the helper made executable the
next AVI export is written whole (ffprobe decodes every frame): the editor went on. With
VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox."""

import os
import shutil

import vanu_e2e as e2e
from avi_compression import DIALOG_SECONDS, finish_movie, write_document
from export_steps import AVI_ITEM, start_export
from standin_opener import StandinOpener

HELPER = "vanutrialopen"
FRAMES = 3
APP_NAME = "Vanu"   # the alert's title
# What the dialog and the alert say, above the line that names the helper's path (the test's
# own folder, so never the same twice): the top and height of the dialog's note, then the
# alert's icon, first line and cause. Both windows are as wide as their longest line at least.
NOTE_ROWS = (84, 16)
ALERT_HEIGHT = 40
ALERT_TEXT_LEFT = 64    # where the alert's lines start, right of its icon


def program_folder(t):
    """A copy of the folder the program runs from, without its helper; answers the program."""
    folder = os.path.join(t.out, "program")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    source = os.path.dirname(t.program)
    for name in os.listdir(source):
        if name == HELPER:
            continue
        path = os.path.join(source, name)
        if os.path.isdir(path):
            shutil.copytree(path, os.path.join(folder, name))
        else:
            shutil.copy2(path, os.path.join(folder, name))
    return os.path.join(folder, os.path.basename(t.program))


def export_avi(t, win, movie, first):
    """Export Animation to movie as AVI; answers the Movie Compression dialog, settled."""
    start_export(t, win, movie, AVI_ITEM, first)
    compression = t.wait_window("Movie Compression", timeout=DIALOG_SECONDS)
    t.settle(compression)
    return compression


def refused(t, win, work, movie, first, name, cause_width):
    """An AVI export whose dialog and alert name the helper's fault, in a line cause_width
    pixels wide: nothing is written."""
    before = sorted(os.listdir(work))
    compression = export_avi(t, win, movie, first)
    t.screenshot(compression, os.path.join(t.out, name + "-dialog.png"))
    t.compare(compression, name + "_note", crop=(0, NOTE_ROWS[0], cause_width, NOTE_ROWS[1]))
    t.key(compression, "Return")
    alert = t.wait_window(APP_NAME)
    t.settle(alert)
    t.screenshot(alert, os.path.join(t.out, name + "-alert.png"))
    t.compare(alert, name + "_alert", crop=(0, 0, cause_width + ALERT_TEXT_LEFT, ALERT_HEIGHT))
    t.key(alert, "Return")
    t.wait_window_gone(APP_NAME)
    t.wait_window_gone("square.vanu")
    after = sorted(os.listdir(work))
    if after != before:
        raise e2e.Failure("the refused export wrote %s" % sorted(set(after) - set(before)))


def main(t):
    work = t.fresh_folder("work")
    doc = os.path.join(work, "square.vanu")
    write_document(doc, FRAMES)
    program = program_folder(t)
    helper = os.path.join(os.path.dirname(program), HELPER)
    # A finished movie is opened in the player; without one an alert would say so.
    opener = StandinOpener(t.fresh_folder("opener"))
    app = t.start([program, doc], env={"PATH": opener.folder})
    win = t.wait_window("square.vanu - Vanu")
    movie = os.path.join(work, "movie.avi")

    refused(t, win, work, movie, True, "avi_no_helper_missing", 392)

    shutil.copy(os.path.join(os.path.dirname(t.program), HELPER), helper)
    os.chmod(helper, 0o644)
    refused(t, win, work, movie, False, "avi_no_helper_not_executable", 432)

    os.chmod(helper, 0o755)
    finish_movie(t, export_avi(t, win, movie, False), movie, FRAMES)
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

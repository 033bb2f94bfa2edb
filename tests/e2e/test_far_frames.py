"""A document whose frame range ends at the largest int, with a particle layer, in the editor:
opening it, from the command line and then again with File > Open, an alert says the range 1 to
2147483647 is held at 1 to 1000000 and that saving keeps the held range; no script console
opens for it. Shift+Right goes to the last frame a document can have (frame 1,000,000) at once
instead of stopping the program, Shift+Left back to frame 0, and Shift+Right again to the last;
the status line says which frame is shown. Ctrl+S writes the held range, and the saved document
opens without the alert."""

import os

import docfiles
import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
PARTICLES = ('layer_type 6\n{\n\tname "Particles"\n\tnum_particles 2\n'
             '\tpreview_particles 2\n}\n')
FRAME_CROP = (760, 703, 150, 16)   # "Frame: N" at the right end of the status line


def held_range_alert(t, win=None):
    """The alert of the held range, answered; no script console came with it. While File >
    Open reads the document the main window (win) is named "Vanu" as well for a moment."""
    alert = t.wait_window("Vanu", replacing=win)
    t.compare(alert, "far_frames_held_alert")
    t.key(alert, "Return")
    t.wait_window_gone("Vanu")
    if t.xdotool("search", "--onlyvisible", "--name", "^Lua Console$", check=False).split():
        raise e2e.Failure("a script console opened for the held frame range")


def open_by_name(t, win, path):
    t.key(win, "ctrl+o")
    dialog = t.wait_window("Open")
    docfiles.type_name(t, dialog, path)
    t.wait_window_gone("Open")


def main(t):
    work = t.fresh_folder("work")
    with open(DOCUMENT) as f:
        text = f.read().replace("frame_range 1 3", "frame_range 1 2147483647", 1)
    doc = os.path.join(work, "far.vanu")
    with open(doc, "w") as f:
        f.write(text.rstrip("\n") + "\n" + PARTICLES)
    app = t.start([t.program, doc])
    held_range_alert(t)     # at start-up, before the main window shows
    win = t.wait_window("far.vanu - Vanu")
    open_by_name(t, win, doc)
    held_range_alert(t, win)
    win = t.wait_window("far.vanu - Vanu")
    t.wait_window("Tools")
    t.settle(win)
    for key, golden in (("shift+Right", "far_frames_last"), ("shift+Left", "far_frames_first"),
                        ("shift+Right", "far_frames_last")):
        t.key(win, key)
        t.compare(win, golden, crop=FRAME_CROP)
    saved = t.save(win, doc)
    if "frame_range 1 1000000\n" not in saved:
        raise e2e.Failure("the held range was not saved:\n" + saved[:400])
    open_by_name(t, win, doc)
    win = t.wait_window("far.vanu - Vanu")
    t.settle(win)
    if t.xdotool("search", "--onlyvisible", "--name", "^Vanu$", check=False).split():
        raise e2e.Failure("the saved range, within the limit, still gave the alert")
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

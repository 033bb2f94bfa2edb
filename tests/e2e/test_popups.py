"""The Timeline's two popups, Onionskins and Graph Mode, as a user opens and leaves them in the
program's own windows: each opens under its button with a click, looking like its committed
picture, and closes again with a click in the main window's status bar, with a second click on
its button and with Escape, after which the Timeline looks as it did before (its committed
picture); the button closes it the second time as well as the first."""

import vanu_e2e as e2e

import os
import shutil

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                       "ball_path.vanu")
# The popup buttons of the Timeline's toolbar (frame numbers in its field), and the part of
# the window where their popups open.
BUTTONS = {"onion": (170, 10), "graph": (270, 10)}
POPUPS = (0, 0, 520, 160)
ASIDE = (800, 150)      # a place in the Timeline's rows away from the popups


def main(t):
    document = os.path.join(t.out, "ball_path.vanu")
    shutil.copy(EXAMPLE, document)
    app = t.start([t.program, document])
    win = t.wait_window("ball_path.vanu - Vanu")
    timeline = t.wait_window("Timeline")
    t.settle(win)
    _, _, width, height = win.geometry()
    status_bar = (width // 2, height - 8)
    t.move(timeline, *ASIDE)
    t.compare(timeline, "popups_closed", crop=POPUPS)

    def open_popup(name, button):
        t.click(timeline, *button)
        t.move(timeline, *ASIDE)
        t.compare(timeline, "popups_%s_open" % name, crop=POPUPS)

    def closed():
        t.move(timeline, *ASIDE)
        t.compare(timeline, "popups_closed", crop=POPUPS)

    for name, button in BUTTONS.items():
        open_popup(name, button)
        t.click(win, *status_bar)
        closed()
        for _ in range(2):
            open_popup(name, button)
            t.click(timeline, *button)
            closed()
        open_popup(name, button)
        t.key(timeline, "Escape")
        closed()
    t.close(app)


e2e.run(main)

"""Timecode switched on while the Timeline window is open, as a user does it, on a copy of
ball_path.vanu (24 fps): Edit > Preferences..., "Use SMPTE timecode" ticked, OK. The Timeline's
toolbar then reads "Time" beside a field wide enough for "00:00:00:00" that takes a time code:
"00:00:01:00" typed and Return go to frame 24, which the main window's status bar shows. Zoomed
out to one pixel a frame with "-", "00:00:02:00" goes to frame 48. At both zooms the top of the
Timeline, its one-second labels in the timecode form included, looks like its committed
picture."""

import os
import shutil

import vanu_e2e as e2e

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                       "ball_path.vanu")
# The main window's Edit menu and its last item, as the menus' golden pictures show them.
EDIT_MENU = (58, 8)
PREFERENCES_ITEM = (100, 221)
# "Use SMPTE timecode" on the Options tab, as the dialog's golden picture shows it.
SMPTE_BOX = (281, 73)
# In the Timeline window: a point inside the time field in either of its forms, the "-"
# button once the field is in the timecode form, and the toolbar, ruler, strip and labels.
TIME_FIELD = (100, 10)
ZOOM_OUT = (630, 10)
BAND = (0, 0, 700, 76)


def go_to(t, timeline, text):
    t.click(timeline, *TIME_FIELD)
    t.key(timeline, "ctrl+a")
    t.type(timeline, text)
    t.key(timeline, "Return")


def main(t):
    document = os.path.join(t.out, "ball_path.vanu")
    shutil.copy(EXAMPLE, document)
    app = t.start([t.program, document])
    win = t.wait_window("ball_path.vanu - Vanu")
    timeline = t.wait_window("Timeline")
    t.settle(win)
    _, _, width, height = win.geometry()
    status = (width - 100, height - 16, 96, 14)

    t.click(win, *EDIT_MENU)
    t.settle(win)
    t.click(win, *PREFERENCES_ITEM)
    dialog = t.wait_window("Preferences")
    t.settle(dialog)
    t.click(dialog, *SMPTE_BOX)
    t.key(dialog, "Return")
    t.wait_window_gone("Preferences")

    go_to(t, timeline, "00:00:01:00")
    t.compare(win, "timecode_frame24", crop=status)
    t.move(timeline, 800, 150)
    t.compare(timeline, "timecode_band_8", crop=BAND)

    for _ in range(3):
        t.click(timeline, *ZOOM_OUT)
    go_to(t, timeline, "00:00:02:00")
    t.compare(win, "timecode_frame48", crop=status)
    t.move(timeline, 800, 150)
    t.compare(timeline, "timecode_band_1", crop=BAND)
    t.close(app)


e2e.run(main)

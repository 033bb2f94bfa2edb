"""A frame typed into the Timeline's frame field without a window manager, as a new user types
it, on a copy of ball_path.vanu: a click on the main window's status bar, then one into the
field, gives the field the keyboard: Ctrl+A, "5" and Return typed to whatever has the keyboard
go to frame 5, which the main window's status bar shows. The same again goes to frame 12. With VANU_E2E_WINDOW_MANAGER=openbox the same runs under
openbox."""

import os
import shutil

import vanu_e2e as e2e

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                       "ball_path.vanu")
TIME_FIELD = (100, 10)      # inside the Timeline's frame field


def main(t):
    document = os.path.join(t.out, "ball_path.vanu")
    shutil.copy(EXAMPLE, document)
    app = t.start([t.program, document])
    win = t.wait_window("ball_path.vanu - Vanu")
    timeline = t.wait_window("Timeline")
    t.wait_window("Tools")
    t.settle(win)
    _, _, width, height = win.geometry()
    status = (width - 100, height - 16, 96, 14)

    for frame in (5, 12):
        t.click(win, 40, height - 8)
        t.click(timeline, *TIME_FIELD)
        t.key_here("ctrl+a")
        t.type_here(str(frame))
        t.key_here("Return")
        t.move(win, width // 2, height // 4)
        t.compare(win, "frame_field_typed_%d" % frame, crop=status)
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

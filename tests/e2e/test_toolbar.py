"""The program's bottom toolbar and keys as a user meets them: the status bar shows the
current frame, which Right and Left step (each frame looking like its committed picture);
Space plays, and while it plays the status bar shows the rate ("fps") in place of the frame;
Space again stops; Shift+Left goes back to frame 0, and so does Ctrl+N with its new
document. The Display Quality button opens its popup, which looks like its committed
picture, and Escape closes it."""

import os

import vanu_e2e as e2e


def main(t):
    app = t.start([t.program])
    win = t.wait_window("Untitled.vanu - Vanu")
    _, _, width, height = win.geometry()
    # The right end of the status bar, where the frame or the rate stands.
    status = (width - 100, height - 16, 96, 14)
    rate = (width - 26, height - 16, 22, 14)
    t.move(win, 10, 60)
    # The program starts with the first drawing tool, which takes Space for itself;
    # G chooses Select Points, with which Space plays.
    t.key(win, "g")
    t.compare(win, "toolbar_frame0", crop=status)
    t.key(win, "Right")
    t.compare(win, "toolbar_frame1", crop=status)
    t.key(win, "Right")
    t.compare(win, "toolbar_frame2", crop=status)
    t.key(win, "Left")
    t.compare(win, "toolbar_frame1", crop=status)

    playing = os.path.join(t.out, "playing.png")
    frame1 = os.path.join(t.golden, "toolbar_frame1.png")

    def left_frame1():
        t.screenshot(win, playing, status)
        return e2e.differing_pixels(t, frame1, playing, "10%", None) >= 20

    t.key(win, "space")
    t.compare(win, "toolbar_playing_fps", crop=rate)
    t.wait_for(left_frame1, "the status bar to leave frame 1 while playing")
    t.key(win, "space")
    t.settle(win, status)
    if not left_frame1():
        raise e2e.Failure("playback did not move on from frame 1")
    t.key(win, "shift+Left")
    t.compare(win, "toolbar_frame0", crop=status)
    # Ctrl+N (File > New) replaces the document, which starts at frame 0.
    t.key(win, "Right")
    t.compare(win, "toolbar_frame1", crop=status)
    t.key(win, "ctrl+n")
    t.compare(win, "toolbar_frame0", crop=status)
    t.wait_window("Untitled.vanu - Vanu")

    # The Display Quality button is the right-most control of the bottom toolbar.
    t.click(win, width - 40, height - 30)
    t.move(win, 10, 60)
    t.compare(win, "toolbar_display_quality", tolerance=0.002, fuzz="10%")
    t.key(win, "Escape")
    t.compare(win, "toolbar_frame0", crop=status)
    t.close(app)


e2e.run(main)

"""The titles the Render and Preview windows end with, as a new user sees them: File > Render
(Ctrl+R) and File > Preview (Ctrl+P) on a small document (64 x 48), each window left open until
its frame is done. Each title reads whole: WM_NAME and _NET_WM_NAME hold it, and under openbox
its title bar, which openbox cuts in the middle when the window is too narrow for it, looks
like its committed picture."""

import os

import vanu_e2e as e2e
import window_frames as frames

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
WINDOWS = [("ctrl+r", "Render...done!", "render_title_done"),
           ("ctrl+p", "Preview...done!", "preview_title_done")]


def main(t):
    managed = t.start_asked_window_manager()
    app = t.start([t.program, DOCUMENT])
    win = t.wait_window("square.vanu - Vanu")
    t.settle(win)
    for keys, title, golden in WINDOWS:
        t.step("the window \"%s\"" % title)
        t.key(win, keys)
        done = t.wait_window(title)
        t.settle(done)
        for prop in ("WM_NAME", "_NET_WM_NAME"):
            out = t.run_tool(["xprop", "-id", str(done.id), prop]).stdout
            if ('"%s"' % title) not in out:
                raise e2e.Failure("%s of \"%s\" is %s" % (prop, title, out.strip()))
        if managed:
            left, right, top, _ = frames.frame_extents(t, done.id)
            width = done.geometry()[2]
            t.compare(done, golden, tolerance=0.01,
                      crop=(-left, -top, width + left + right, top))
        t.key(done, "Escape")
        t.wait_window_gone(title)
    t.close(app)


e2e.run(main)

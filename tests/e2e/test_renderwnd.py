"""The Render window on a real display: the finished frame against its golden picture, then
Save As... > Copy To Clipboard, after which the clipboard offers image/png and image/bmp, and
`xclip` reads back a PNG of the frame at its own size (150 x 101, which the image buffer pads
to 152 pixels a row) with the pixels the window shows; Escape then closes the window."""

import os
import struct
import subprocess

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
# Where the 150 x 101 frame sits in the window's 238 x 149 client area (as wide as its title
# "Render...done!" needs).
VIEW = (44, 8, 150, 101)


def clipboard(target):
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", target],
                          capture_output=True, timeout=e2e.STEP_SECONDS)
    if done.returncode != 0:
        raise e2e.Failure("xclip -t %s failed: %s" % (target, done.stderr.decode().strip()))
    return done.stdout


def main(t):
    app = t.start([t.program, DOCUMENT], stdin=True)
    popup = t.expect_line(app, r"^popup \d+ \d+$").split()
    t.expect_line(app, r"^done$")
    win = t.wait_window("Render...done!")
    t.compare(win, "renderwnd_done")

    t.click(win, int(popup[1]), int(popup[2]))
    line = t.expect_line(app, r"^item Copy_To_Clipboard \d+ \d+")
    if line.endswith("disabled"):
        raise e2e.Failure("Copy To Clipboard is disabled on an X display")
    x, y = map(int, line.split()[2:4])
    t.click(win, x, y)
    t.settle(win)

    targets = clipboard("TARGETS").decode().split()
    for wanted in ("image/png", "image/bmp"):
        if wanted not in targets:
            raise e2e.Failure("the clipboard offers %s, not %s" % (targets, wanted))
    png = clipboard("image/png")
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        raise e2e.Failure("the clipboard's image/png is no PNG file: %r" % png[:16])
    size = struct.unpack(">II", png[16:24])
    if size != (150, 101):
        raise e2e.Failure("the clipboard's PNG is %dx%d, not the frame's 150x101" % size)
    pasted = os.path.join(t.out, "clipboard.png")
    with open(pasted, "wb") as out:
        out.write(png)
    bmp = clipboard("image/bmp")
    bmp_size = struct.unpack("<ii", bmp[18:26])
    if bmp[:2] != b"BM" or bmp_size != (150, 101):
        raise e2e.Failure("the clipboard's BMP is %r %dx%d" % ((bmp[:2],) + bmp_size))

    shown = os.path.join(t.out, "shown.png")
    t.screenshot(win, shown, crop=VIEW)
    count = e2e.differing_pixels(t, shown, pasted, "2%", os.path.join(t.out, "clip-diff.png"))
    if count > 0:
        raise e2e.Failure("%d pixels of the clipboard's PNG differ from the window's" % count)

    t.key(win, "Escape")
    t.expect_line(app, r"^closed$")
    t.send(app, "quit")
    t.expect_exit(app, 0)


e2e.run(main)

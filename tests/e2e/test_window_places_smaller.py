"""Window places saved on a larger screen, restored on this smaller one: in a first run the main
window and the four tool windows are moved where a 1600 x 1000 screen had them (the Layers
window's corner at 1250, 711, near that screen's lower right) and the program quits, saving
them; in the second run each window's top-left corner is where it was saved, or held 128
pixels in from the last column and row of this screen where it was further out, so that at
least 128 pixels of it show, and each keeps its size. Run on 1280 x 720 and on 800 x 600, without a window manager."""

import os
import shutil

import vanu_e2e as e2e
import window_frames as frames

MAIN = "Untitled.vanu - Vanu"
# Where a user had the windows on a 1600 x 1000 screen (top-left corners of the client areas).
SAVED = {MAIN: (500, 300), "Tools": (1500, 40), "Timeline": (300, 880), "Style": (1450, 400),
         "Layers": (1250, 711)}
MARGIN = 128    # of each window kept on the screen


def start(t):
    app = t.start([t.program])
    windows = {name: t.wait_window(name) for name in SAVED}
    t.settle(windows[MAIN])
    return app, windows


def main(t):
    config = os.environ["XDG_CONFIG_HOME"]
    for entry in os.listdir(config):
        shutil.rmtree(os.path.join(config, entry), ignore_errors=True)
    width, height = frames.screen_size(t)

    t.step("the windows moved to their places on the larger screen")
    app, windows = start(t)
    sizes = {}
    for name, (x, y) in SAVED.items():
        t.xdotool("windowmove", "--sync", windows[name].id, x, y)
        sizes[name] = windows[name].geometry()[2:]
    for name, (x, y) in SAVED.items():
        if windows[name].geometry()[:2] != (x, y):
            raise e2e.Failure("\"%s\" did not move to %s: %s" % (name, (x, y),
                                                                 windows[name].geometry()))
    t.key(windows[MAIN], "ctrl+q")
    t.expect_exit(app)

    t.step("the places restored on the %dx%d screen" % (width, height))
    app, windows = start(t)
    for name, (x, y) in SAVED.items():
        left, top, w, h = windows[name].geometry()
        # The right and bottom edges are the last column and row, width - 1 and height - 1.
        wanted = (min(x, width - 1 - MARGIN), min(y, height - 1 - MARGIN))
        if (left, top) != wanted:
            raise e2e.Failure("\"%s\" saved at %s opened at %s on the %dx%d screen, not at %s"
                              % (name, (x, y), (left, top), width, height, wanted))
        if (w, h) != sizes[name]:
            raise e2e.Failure("\"%s\" opened %dx%d, not at its saved size %dx%d"
                              % (name, w, h, sizes[name][0], sizes[name][1]))
    t.key(windows[MAIN], "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

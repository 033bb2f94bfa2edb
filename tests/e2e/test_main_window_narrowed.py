"""The main window made narrower than its bottom toolbar, as a user's desktop tool does it
(xdotool windowsize), to 500 x 350 and then to 300 x 350: each time the window keeps the width
of its toolbar, the least it asks for, so the Current Layer popup and the display buttons stay
clear of the transport buttons, as a window manager keeps it. The toolbar then looks like the
golden picture. With VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox."""

import os

import vanu_e2e as e2e
from vector_documents import vector_layers

# The bottom toolbar, above the status line, which is left out: its top from the window's
# bottom, and its height.
TOOLBAR_ABOVE_BOTTOM = 42
TOOLBAR_HEIGHT = 26
HEIGHT = 350


def narrowed(t, win, width):
    """The window's client size once it has come to rest after a resize to width x HEIGHT."""
    t.xdotool("windowsize", win.id, width, HEIGHT)
    while True:
        size = win.geometry()[2:]
        t.settle(win)
        if win.geometry()[2:] == size:
            return size


def main(t):
    document = os.path.join(t.fresh_folder("narrow"), "narrow.vanu")
    with open(document, "w") as stream:
        stream.write(vector_layers("Layer"))
    app = t.start([t.program, document])
    win = t.wait_window("narrow.vanu - Vanu")
    t.wait_window("Tools")
    t.settle(win)

    first = narrowed(t, win, 500)
    if first[0] <= 500 or first[1] != HEIGHT:
        raise e2e.Failure("narrowed to 500 x %d the window is %d x %d, narrower than its "
                          "toolbar or not as high as asked" % (HEIGHT, first[0], first[1]))
    t.compare(win, "main_window_narrowed_toolbar",
              crop=(0, first[1] - TOOLBAR_ABOVE_BOTTOM, first[0], TOOLBAR_HEIGHT))
    second = narrowed(t, win, 300)
    if second != first:
        raise e2e.Failure("narrowed to 300 the window is %d x %d, not %d x %d as at 500"
                          % (second + first))
    t.compare(win, "main_window_narrowed_toolbar",
              crop=(0, second[1] - TOOLBAR_ABOVE_BOTTOM, second[0], TOOLBAR_HEIGHT))
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

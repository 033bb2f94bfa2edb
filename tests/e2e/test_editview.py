"""One editing view of examples/ball_path.vanu in a real window: a right-button drag pans the
document with the pointer, a wheel notch away from the user zooms out by 0.8 about the centre,
and the view looks the same as the committed pictures at the fitted zoom, after the pan and
after the zoom."""

import os

import vanu_e2e as e2e

DOCUMENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                        "ball_path.vanu")


def nav(t, app):
    line = t.expect_line(app, r"^nav ")
    return [float(v) for v in line.split()[1:]]


def main(t):
    app = t.start([t.program, DOCUMENT])
    view = [int(v) for v in t.expect_line(app, r"^view ").split()[1:]]
    t.expect_line(app, r"^ready$")
    win = t.wait_window("E2E Edit View")
    crop = tuple(view)
    cx, cy = view[0] + view[2] // 2, view[1] + view[3] // 2
    t.move(win, 2, 2)
    t.settle(win, crop=crop)
    t.compare(win, "editview_fit", tolerance=0.002, fuzz="10%", crop=crop)

    # 60 pixels right and 30 down at zoom 0.9 in a 360-pixel-high view: one
    # world unit is 162 pixels, so the pan moves by (60, -30) / 162.
    t.drag(win, cx, cy, cx + 60, cy + 30, button=3)
    px, py, zoom = nav(t, app)
    assert abs(px - 60 / 162) < 0.01 and abs(py + 30 / 162) < 0.01 and abs(zoom - 0.9) < 1e-3, \
        (px, py, zoom)
    t.move(win, 2, 2)
    t.settle(win, crop=crop)
    t.compare(win, "editview_pan", tolerance=0.002, fuzz="10%", crop=crop)

    t.scroll(win, cx, cy, 1)
    px2, py2, zoom = nav(t, app)
    assert abs(zoom - 0.72) < 1e-3 and (px2, py2) == (px, py), (px2, py2, zoom)
    t.move(win, 2, 2)
    t.settle(win, crop=crop)
    t.compare(win, "editview_zoom", tolerance=0.002, fuzz="10%", crop=crop)
    t.close(app)


e2e.run(main)

"""The nine effect settings dialogs on screen, each over a fixed document and effect; the
Shaded dialog driven by the user: a value typed, the light angle's dial turned, OK. The
program prints each effect's record after its dialog closed."""

import os

import vanu_e2e as e2e

TITLES = ["Shaded", "Splotchy", "Soft Edge", "Spots", "Halo", "Gradient", "Texture",
          "Sketchy", "Angled Pen"]
PREVIEW = (8, 8, 180, 180)        # the preview inside its sunken frame, window-relative
# In the Shaded dialog: the "Offset" field, and the light angle's dial centred near (258, 42),
# whose needle points up-left at the default 135 degrees; the drag ends due right (0 degrees).
OFFSET_FIELD = (252, 106)
DIAL_NEEDLE = (251, 35)
DIAL_RIGHT = (274, 42)


def main(t):
    app = t.start([t.program])

    # Shaded, driven: the offset field typed to 20, the dial turned to about 0 degrees.
    t.expect_line(app, r"^edit 0$")
    win = t.wait_window("Shaded")
    t.compare(win, "effects_shaded", tolerance=0.002, fuzz="10%")
    before = os.path.join(t.out, "shaded-preview-before.png")
    t.screenshot(win, before, PREVIEW)
    t.click(win, *OFFSET_FIELD)
    t.key(win, "ctrl+a")
    t.type(win, "20")
    t.key(win, "Tab")
    t.drag(win, *DIAL_NEEDLE, *DIAL_RIGHT)
    t.settle(win, PREVIEW)
    after = os.path.join(t.out, "shaded-preview-after.png")
    t.screenshot(win, after, PREVIEW)
    changed = e2e.differing_pixels(t, before, after, "5%", None)
    if changed < 200:
        raise e2e.Failure("the preview hardly changed (%d pixels)" % changed)
    t.key(win, "Return")
    line = t.expect_line(app, r"^record 0 ")
    values = line.split()[2:]
    angle, offset = float(values[0]), float(values[1])
    if abs(offset - 20 / 240) > 1e-5:
        raise e2e.Failure("offset %s is not 20 pixels of 240" % values[1])
    if abs(angle - 2.356194) < 0.2:
        raise e2e.Failure("light angle %s did not follow the dial" % values[0])
    # The dialog leaves the document to its caller: the Style window marks it and records the
    # undo step when the style changed.
    t.expect_line(app, r"^dirty 0$")
    t.wait_window_gone("Shaded")

    # The other eight, looked at and cancelled.
    for index, title in enumerate(TITLES[1:], start=1):
        t.expect_line(app, r"^edit %d$" % index)
        win = t.wait_window(title)
        t.compare(win, "effects_" + title.lower().replace(" ", "_"), tolerance=0.002,
                  fuzz="10%")
        t.key(win, "Escape")
        t.expect_line(app, r"^record %d " % index)
        t.wait_window_gone(title)
    t.expect_exit(app, 0)


e2e.run(main)

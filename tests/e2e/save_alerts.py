"""The save alert as the user reads it: its first line, the file's path and the cause. The first
line and the cause are held against golden pictures; the path differs from one checkout to the
next, so the whole alert is held against the toolkit's warning of exactly the lines expected,
which e2e_alert shows in a window of its own."""

import os

import vanu_e2e as e2e

ALERT = "Vanu"              # the program's alerts are titled with its name
REFERENCE = "E2E Alert"     # and e2e_alert's with its own
FIRST_LINE = "The document wasn't saved properly."
FIRST_LINE_CROP = (0, 0, 320, 24)   # the icon's top and the first line
CAUSE_CROP = (60, 44, 220, 18)      # the third line: the cause


def reference_program(t):
    return os.environ.get("VANU_E2E_ALERT") or os.path.join(
        os.path.dirname(t.program), "..", "tests", "e2e", "e2e_alert")


def expect_save_alert(t, path, cause, golden):
    """Waits for the save alert and checks that it names path and gives cause, then closes it
    with Return. golden names the picture of the cause's line."""
    alert = t.wait_window(ALERT)
    t.compare(alert, "save_alert_first_line", crop=FIRST_LINE_CROP)
    t.compare(alert, golden, crop=CAUSE_CROP)
    shown = os.path.join(t.out, golden + "-shown.png")
    os.replace(t.settle(alert), shown)

    reference = t.start([reference_program(t), "--warning", FIRST_LINE, path, cause])
    t.expect_line(reference, r"^ready$")
    expected_window = t.wait_window(REFERENCE)
    expected = os.path.join(t.out, golden + "-expected.png")
    os.replace(t.settle(expected_window), expected)
    if e2e.image_size(t, shown) != e2e.image_size(t, expected):
        raise e2e.Failure("the save alert %s is not the size of one that says %r, %r and %r (%s)"
                          % (shown, FIRST_LINE, path, cause, expected))
    diff = os.path.join(t.out, golden + "-alert-diff.png")
    if e2e.differing_pixels(t, expected, shown, "10%", diff) > 0:
        raise e2e.Failure("the save alert %s does not say %r, %r and %r as %s does; see %s"
                          % (shown, FIRST_LINE, path, cause, expected, diff))
    t.key(expected_window, "Return")
    t.expect_line(reference, r"^alert 0$")
    t.expect_exit(reference)
    for picture in (shown, expected, diff):
        os.remove(picture)

    t.key(alert, "Return")
    t.wait_window_gone(ALERT)

"""The alert in a real window: how it looks, a button clicked with the mouse and one chosen
with the keyboard."""

import vanu_e2e as e2e

# Where "Don't Save" sits in the alert's window.
DONT_SAVE = (192, 76)


def main(t):
    app = t.start([t.program])
    t.expect_line(app, r"^ready$")
    win = t.wait_window("E2E Alert")
    t.compare(win, "alert_question")
    t.click(win, *DONT_SAVE)
    t.expect_line(app, r"^alert 1$")

    # The second alert is a window of its own; the first may still show for a moment.
    win = t.wait_window("E2E Alert", replacing=win)
    t.key(win, "Return")
    t.expect_line(app, r"^alert 0$")
    t.expect_exit(app, 0)


e2e.run(main)

"""The Layer Settings dialog used as a user does: opened on a vector layer at frame 10 whose
opacity is keyed 1 at frame 0 and 0.8 at frame 20, an opacity of 50 typed into its field and
Return pressed. The opacity then has a new key 0.5 at frame 10, and nothing else changed."""

import vanu_e2e as e2e


def main(t):
    app = t.start([t.program, "opacity"])
    field = tuple(int(v) for v in t.expect_line(app, r"^field opacity ").split()[2:])
    t.expect_line(app, r"^open$")
    win = t.wait_window("Layer Settings")
    t.click(win, *field)
    t.key(win, "ctrl+a")
    t.type(win, "50")
    t.key(win, "Return")
    t.expect_line(app, r"^closed OK$")
    t.expect_line(app, r"^alpha 0=1 10=0\.5 20=0\.8$")
    t.expect_line(app, r"^rest unchanged 1$")
    t.expect_exit(app, 0)


e2e.run(main)

"""The colour swatch and the angle widget in a real window: the swatch opens the Color Picker,
whose square is clicked and whose hex field is typed into; the angle dial is dragged and its
field typed into. The program prints each colour and angle it is told of."""

import vanu_e2e as e2e

SWATCH = (44, 36)           # the middle of the 48 x 32 swatch at (20, 20)
# The picker's square is (14, 14)-(263, 263): this point is saturation 128, lightness 200.
SQUARE_POINT = (139, 68)
# The angle widget is at (120, 20); its 30 x 30 dial is centred over the field, at (135, 20),
# with its centre at (149.5, 34.5). (159, 25) lies at 45 degrees from it.
DIAL_START = (160, 34)
DIAL_45 = (159, 25)
ANGLE_FIELD = (150, 59)


def open_picker(t, win):
    t.click(win, *SWATCH)
    return t.wait_window("Color Picker")


def main(t):
    app = t.start([t.program])
    t.expect_line(app, r"^ready$")
    win = t.wait_window("E2E Colour")

    # The swatch's blue with alpha 160: hue 170 stays while the square sets the rest.
    picker = open_picker(t, win)
    t.compare(picker, "colour_picker", tolerance=0.002, fuzz="10%")
    t.click(picker, *SQUARE_POINT)
    t.key(picker, "Return")
    t.expect_line(app, r"^color 172 172 228 160$")
    t.wait_window_gone("Color Picker")

    # From the red field, Tab goes through green, blue and alpha to the hex field.
    picker = open_picker(t, win)
    t.key(picker, "Tab", "Tab", "Tab", "Tab")
    t.type(picker, "ff8000")
    t.key(picker, "Return")
    t.expect_line(app, r"^color 255 128 0 160$")
    t.wait_window_gone("Color Picker")

    t.drag(win, *DIAL_START, *DIAL_45)
    t.expect_line(app, r"^angle 45.00$")

    t.click(win, *ANGLE_FIELD)
    t.key(win, "ctrl+a")
    t.type(win, "90")
    t.expect_line(app, r"^angle 90.00$")
    t.close(app)


e2e.run(main)

"""The AVI Movie Compression dialog's popups, as a user clicks them. The Compressor menu with
"Uncompressed" and 58 encoders has more columns than the dialog is wide: it opens inside the
dialog window, and every one of its items, "Uncompressed" first, is reached by clicks (on the
menu's arrow strips where the item's column is scrolled away) and chosen with a click. The
Quality menu, opened at the dialog's bottom edge, is moved up over its button: one plain click
on the button opens it and chooses nothing, whatever item came to lie under the pointer. OK
then stores the last encoder and the quality the dialog opened with."""

import os
import shutil

import vanu_e2e as e2e

COUNT = 59
QUALITY = 3     # the quality the dialog opens with ("50%")


def read_menu(t, app):
    """The items shown (index: centre) and the strips' centres, from the menu's next drawing."""
    items, strips = {}, None
    while True:
        line = t.expect_line(app, r"^(item \d+ -?\d+ -?\d+|strips -?\d+ -?\d+ -?\d+|drawn)$")
        if line == "drawn":
            return items, strips
        values = [int(v) for v in line.split()[1:]]
        if line.startswith("item"):
            items[values[0]] = (values[1], values[2])
        else:
            strips = values


def shown(t, app, title):
    line = t.expect_line(app, r"^shown %s " % title)
    return [int(v) for v in line.split()[2:]]


def main(t):
    app = t.start([t.program])
    popups = {}
    for _ in range(2):
        name, x, y, left, _ = t.expect_line(app, r"^popup \w+ \d+ \d+ \d+ \d+$").split()[1:]
        # Near the left end, over which a menu narrower than the button lies.
        popups[name] = (int(left) + 16, int(y))
    t.expect_line(app, r"^open$")
    win = t.wait_window("Movie Compression")
    t.settle(win)
    _, _, width, height = win.geometry()

    # The Quality menu is moved up over its button; one plain click leaves it open.
    t.click(win, *popups["quality"])
    left, top, right, bottom = shown(t, app, "Quality")
    qx, qy = popups["quality"]
    if not (left <= qx <= right and top <= qy <= bottom):
        raise e2e.Failure("the Quality menu at %s does not cover its button at %s"
                          % ((left, top, right, bottom), popups["quality"]))
    read_menu(t, app)
    after_click = os.path.join(t.out, "quality-open.png")
    shutil.copy(t.settle(win), after_click)
    chosen = [line for line in app.lines if line.startswith("chose quality")]
    if chosen:
        raise e2e.Failure("one plain click on the Quality button chose: %s" % chosen)
    # A click beside the menu closes it.
    t.click(win, left - 4 if left > 8 else right + 4, bottom)
    t.wait_for(lambda: e2e.differing_pixels(t, after_click, t.settle(win), "10%", None) > 0,
               "the Quality menu to close")

    for index in range(COUNT):
        t.click(win, *popups["compressor"])
        frame = shown(t, app, "Compressor")
        if frame[0] < 0 or frame[2] > width - 1 or frame[1] < 0 or frame[3] > height - 1:
            raise e2e.Failure("the Compressor menu at %s leaves the %dx%d dialog window"
                              % (frame, width, height))
        items, strips = read_menu(t, app)
        clicks = 0
        while index not in items:
            if strips[0] < 0 or clicks > COUNT:
                raise e2e.Failure("item %d of the Compressor menu cannot be reached; shown: %s"
                                  % (index, sorted(items)))
            # Forward, or back should a drawing seen late have sent it too far.
            t.click(win, strips[0] if index < min(items) else strips[1], strips[2])
            items, strips = read_menu(t, app)
            clicks += 1
        x, y = items[index]
        if not (0 <= x < width and 0 <= y < height):
            raise e2e.Failure("item %d shows at %d, %d outside the dialog" % (index, x, y))
        t.click(win, x, y)
        chose = t.expect_line(app, r"^chose encoder \d+ ")
        if int(chose.split()[2]) != index:
            raise e2e.Failure("a click on item %d chose: %s" % (index, chose))
        if index == 0 and chose.split()[3] != "Uncompressed":
            raise e2e.Failure("the first item is not Uncompressed: %s" % chose)

    t.key(win, "Return")
    t.expect_line(app, r"^closed OK encoder %d quality %d$" % (COUNT - 1, QUALITY))
    t.expect_exit(app, 0)


e2e.run(main)

"""The dialogs that menu scripts open take the keyboard at once, as a new user expects, on an
empty vector layer: Scripts > Insert > Rectangle..., "60", Tab, "36" and Return typed with no
click into the dialog; Scripts > Points > Name Point Group... for the rectangle's points, which
stay selected, "stroke" and Return. Then the same again: "90" and Return (the height stays 36)
and "edge" and Return. What is typed replaces the text each field opens with. vanudoc shows
two rectangles of 60 x 36 and 90 x 36 pixels and the point groups "stroke" and "edge"."""

import os
import re

import submenu_clicks
import vanu_e2e as e2e
from vector_documents import vector_layers

SCRIPTS_MENU = (289, 8)
INSERT_ITEM = (296, 41)
POINTS_ITEM = (296, 56)
SUBMENU_X = 440
FIRST_INSERT_Y = 43
FIRST_POINTS_Y = 58
RECTANGLE = 1           # Oval..., Rectangle...
NAME_GROUP = 1          # Key Selected Points, Name Point Group...


def in_dialog(t, title, *typing):
    """Waits for the dialog, then types into whatever has the keyboard: text, or keys given
    as ("key", name)."""
    dialog = t.wait_window(title)
    t.settle(dialog)
    for entry in typing:
        if isinstance(entry, tuple):
            t.key_here(entry[1])
        else:
            t.type_here(entry)
    t.key_here("Return")
    t.wait_window_gone(title)


def insert_rectangle(t, win, *typing):
    submenu_clicks.choose(t, win, SCRIPTS_MENU, INSERT_ITEM, SUBMENU_X, FIRST_INSERT_Y, RECTANGLE)
    in_dialog(t, "Insert Rectangle", *typing)


def name_group(t, win, name):
    submenu_clicks.choose(t, win, SCRIPTS_MENU, POINTS_ITEM, SUBMENU_X, FIRST_POINTS_Y,
                          NAME_GROUP)
    in_dialog(t, "Name Point Group", name)


def corners(text):
    """The points' positions at frame 0 in vanudoc's listing, as (x, y) pairs."""
    mesh = text.split("mesh", 1)[1].split("points", 1)[1]
    count = int(mesh.split()[0])
    # Only the position channels have two values a key; the width channels have one.
    keys = re.findall(r"\[\s*keys \d+\s*\n\s*0 \S+ \S+ \S+ (\S+) (\S+)\s*\n", mesh)
    return [(round(float(x), 4), round(float(y), 4)) for x, y in keys[0:count]]


def main(t):
    document = os.path.join(t.out, "typed.vanu")
    with open(document, "w") as stream:
        stream.write(vector_layers("Drawing"))
    app = t.start([t.program, document])
    win = t.wait_window("typed.vanu - Vanu")
    t.wait_window("Tools")
    t.settle(win)

    insert_rectangle(t, win, "60", ("key", "Tab"), "36")
    name_group(t, win, "stroke")
    insert_rectangle(t, win, "90")
    name_group(t, win, "edge")

    saved = t.save(win, document)
    # Pixels to layer units: the 240-pixel frame is two units high; the rectangles are
    # centred on the origin.
    wanted = [(-0.25, -0.15), (0.25, -0.15), (0.25, 0.15), (-0.25, 0.15),
              (-0.375, -0.15), (0.375, -0.15), (0.375, 0.15), (-0.375, 0.15)]
    if corners(saved) != wanted:
        raise e2e.Failure("the rectangles' corners are %s, not %s:\n%s"
                          % (corners(saved), wanted, saved))
    groups = saved.split("groups", 1)[1] if "groups" in saved else ""
    for name in ("stroke", "edge"):
        if '"%s"' % name not in groups:
            raise e2e.Failure("no point group %r in the saved document:\n%s" % (name, groups))
    if '"Group"' in groups:
        raise e2e.Failure("a group kept the name the field opened with:\n" + groups)
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

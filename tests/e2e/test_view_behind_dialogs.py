"""The editing view goes on showing the document while a dialog is open over it. On
examples/arm.vanu the arm lies in the middle of the view, where Layer Settings (a double click
on the layer's row) and Project Settings (the File menu) open; each dialog, once open, is moved
aside to the screen's bottom right corner, and the part of the view it covered shows the arm
as it was before the dialog opened. Escape closes it."""

import os

import vanu_e2e as e2e
from example_documents import open_example

ARM = (400, 290, 110, 320)         # the view's part that shows the arm, in the main window
LAYER_ROW_Y = 22                   # the bone layer's row in the Layers window
FILE_MENU = (20, 9)
PROJECT_SETTINGS_ITEM = (70, 131)
ASIDE = (900, 700)                 # where a dialog is moved, on the screen


def open_layer_settings(t, win, layers):
    t.pause_past_double_click()
    t.move(layers, layers.geometry()[2] // 2, LAYER_ROW_Y)
    t.xdotool("click", "--repeat", 2, "--delay", 80, 1)
    return t.wait_window("Layer Settings")


def open_project_settings(t, win, layers):
    t.click(win, *FILE_MENU)
    t.settle(win)
    t.click(win, *PROJECT_SETTINGS_ITEM)
    return t.wait_window("Project Settings")


def main(t):
    app, win = open_example(t, "arm.vanu")
    layers = t.wait_window("Layers")
    t.settle(layers)
    before = os.path.join(t.out, "arm_before.png")
    os.replace(t.settle(win, crop=ARM), before)

    for title, opener in (("Layer Settings", open_layer_settings),
                          ("Project Settings", open_project_settings)):
        t.step("the view behind %s" % title)
        dialog = opener(t, win, layers)
        t.settle(dialog)
        t.xdotool("windowmove", dialog.id, *ASIDE)
        t.wait_for(lambda: dialog.geometry()[0] >= win.geometry()[0] + ARM[0] + ARM[2],
                   "%s moved aside" % title)
        behind = os.path.join(t.out, "arm_behind.png")
        os.replace(t.settle(win, crop=ARM), behind)
        count = e2e.differing_pixels(t, before, behind, "10%", None)
        if count > 0:
            raise e2e.Failure("with %s open and moved aside, %d pixels of the arm differ from "
                              "the view before it opened; see %s and %s"
                              % (title, count, before, behind))
        t.key(dialog, "Escape")
        t.wait_window_gone(title)
        t.settle(win)
    t.close(app)


e2e.run(main)

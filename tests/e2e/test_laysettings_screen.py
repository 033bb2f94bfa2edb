"""Layer Settings in the program itself on the screen the test runs on (1600 x 1000 and
1280 x 800, without a window manager and under openbox): a double click on each row of the
Layers window opens the dialog for a vector, group, bone, switch, particle and note layer. The
dialog lies wholly on the screen, clear of the tool windows, and shows OK and Cancel (the
bottom right corner against its golden picture). Text typed into the focused field and then
Cancel leaves the saved document as it was; typed again and OK, the saved document holds it."""

import os
import subprocess

import vanu_e2e as e2e
from layers_rows import highlighted_band
import window_frames as frames

# File order (index 0 first); the Layers window lists the last one at the top.
LAYERS = [(1, "Vec"), (3, "Grp"), (4, "Bone"), (5, "Switch"), (6, "Part"), (7, "Note")]
NOTE_TYPE = 7
BUTTONS_CROP = (150, 36)     # the bottom right corner of the dialog: OK and Cancel
OK_FROM_CORNER = (112, 20)   # the buttons' centres, from the bottom right corner
CANCEL_FROM_CORNER = (40, 20)


def layer_block(kind, name):
    text = "layer_type %d\n{\n\tname \"%s\"\n" % (kind, name)
    if kind in (3, 4, 5, 6):
        text += "\t### sub-layers\n\tlayer_type 1\n\t{\n\t\tname \"%s1\"\n\t}\n" % name
    return text + "}\n"


def document():
    return ("application/x-vnd.qe_vanudoc\nversion 14\n\n### static values\n"
            "dimensions 320 240\nframe_range 1 24\nfps 24\n\n### layers\n"
            + "".join(layer_block(kind, name) for kind, name in LAYERS))


def open_settings(t, layers, x, y):
    t.pause_past_double_click()
    t.move(layers, x, y)
    t.xdotool("click", "--repeat", 2, "--delay", 80, 1)
    return t.wait_window("Layer Settings")


def press(t, dialog, from_corner):
    _, _, width, height = dialog.geometry()
    t.click(dialog, width - from_corner[0], height - from_corner[1])
    t.wait_window_gone("Layer Settings")


def check_dialog(t, dialog):
    frames.expect_clear(t, dialog)
    _, _, width, height = dialog.geometry()
    t.move(dialog, 1, 1)    # no hover highlight in the picture
    t.compare(dialog, "laysettings_screen_buttons", tolerance=0.01,
              crop=(width - BUTTONS_CROP[0], height - BUTTONS_CROP[1]) + BUTTONS_CROP)


def main(t):
    config = os.environ["XDG_CONFIG_HOME"]
    for entry in os.listdir(config):
        subprocess.run(["rm", "-rf", os.path.join(config, entry)], check=False)
    path = os.path.join(t.out, "kinds.vanu")
    with open(path, "w") as stream:
        stream.write(document())
    app = t.start([t.program, path])
    main_window = t.wait_window("kinds.vanu - Vanu")
    layers = t.wait_window("Layers")
    t.settle(layers)
    name_x = layers.geometry()[2] // 2
    t.click(layers, name_x, 22)
    t.settle(layers)
    top, row = highlighted_band(t, layers, name_x)

    saved = t.save(main_window, path)
    for index, (kind, name) in enumerate(reversed(LAYERS)):
        y = top + index * row + row // 2
        step = "Layer Settings of %s (type %d)" % (name, kind)
        t.step(step)
        dialog = open_settings(t, layers, name_x, y)
        check_dialog(t, dialog)
        t.type(dialog, "Changed")
        press(t, dialog, CANCEL_FROM_CORNER)
        after = t.save(main_window, path)
        if after != saved:
            raise e2e.Failure("%s: Cancel changed the saved document" % step)

        dialog = open_settings(t, layers, name_x, y)
        check_dialog(t, dialog)
        typed = "Renamed%s" % name
        t.type(dialog, typed)
        press(t, dialog, OK_FROM_CORNER)
        saved = t.save(main_window, path)
        wanted = typed if kind == NOTE_TYPE else 'name "%s"' % typed
        if wanted not in saved:
            raise e2e.Failure("%s: after OK the saved document lacks %s:\n%s"
                              % (step, wanted, saved))
    t.close(app)


e2e.run(main)

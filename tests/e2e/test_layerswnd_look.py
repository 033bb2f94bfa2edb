"""The Layers and Actions windows over a fixture document, as a user first sees them: groups
expanded and collapsed, a solo inside a group (the hidden layers without their eye), render-only
and edit-only names, a type icon on every row, and the current layer playing the second of its
two actions (bold, with its mark, selected). Then the drop mark while a layer is dragged onto
the upper half of a row inside a group, with that group's row tinted, and the release where the
drag started, which moves nothing."""

import os
import shutil

import vanu_e2e as e2e


def main(t):
    # A placement saved by an earlier run would move the windows.
    config = os.environ["XDG_CONFIG_HOME"]
    for entry in os.listdir(config):
        shutil.rmtree(os.path.join(config, entry), ignore_errors=True)
    app = t.start([t.program, "look"])
    line = t.expect_line(app, r"^layers list ").split()
    left, top, row = int(line[2]), int(line[3]), int(line[4])
    t.expect_line(app, r"^ready$")
    layers = t.wait_window("Layers")
    actions = t.wait_window("Actions")
    # The pointer rests in the empty part of the list: no tooltip or hover in the pictures.
    t.move(layers, 110, 370)
    t.compare(layers, "layerswnd_layers", tolerance=0.003)
    t.compare(actions, "layerswnd_actions", tolerance=0.003)

    # Rows: Teapot, Rig, Rain, Notes, Mouths, O, A, Props, Characters, Sky, Hero, Sidekick.
    # Background (row 12) is dragged onto the upper half of Hero (row 10).
    name_x = left + 4 * row + 20
    # Without a window manager the keyboard focus, which the pointer's capture follows,
    # stays where the last window opened.
    t.focus(layers)
    t.press(layers, name_x, top + 12 * row + row // 2)
    t.move(layers, name_x, top + 11 * row)
    t.move(layers, name_x, top + 10 * row + 2)
    t.compare(layers, "layerswnd_dropmark", tolerance=0.003)
    t.move(layers, name_x, top + 12 * row + row // 2)
    t.release(layers, name_x, top + 12 * row + row // 2)
    t.move(layers, 110, 370)
    t.compare(layers, "layerswnd_layers_again", tolerance=0.003)
    t.close(app)


e2e.run(main)

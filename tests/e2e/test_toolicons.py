"""The Tools window of the program over its shipped tool scripts: the five groups of the
toolbox list under their captions with every tool's icon in its cell. After the scripts are
reloaded (Ctrl+F5, which builds the window again and asks every tool whether it fits the
current layer), with a new document's vector layer current the point, fill, layer and view
tools are enabled and the bone tools greyed, the first point tool current; with the bone
layer of examples/arm.vanu current the bone tools are enabled and the point tools greyed.
Each looks like its committed picture."""

import os
import shutil

import vanu_e2e as e2e

EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")


def forget_placements():
    # A placement saved by an earlier run would move the windows.
    config = os.environ["XDG_CONFIG_HOME"]
    for entry in os.listdir(config):
        shutil.rmtree(os.path.join(config, entry), ignore_errors=True)


def shot(t, args, title, golden):
    forget_placements()
    app = t.start([t.program] + args)
    main = t.wait_window(title)
    first = t.wait_window("Tools")
    t.key(main, "ctrl+F5")     # the reloaded tools are compared until they show
    # The reload builds the window again; the old one may still show for a moment.
    tools = t.wait_window("Tools", replacing=first)
    # The pointer rests on the main window: no hover picture, no tooltip.
    _, _, width, height = main.geometry()
    t.move(main, width // 2, height // 2)
    t.settle(tools)
    t.compare(tools, golden)
    t.close_box(main)
    t.expect_exit(app, 0)
    t.wait_window_gone(main.name)


def main(t):
    shot(t, [], "Untitled.vanu - Vanu", "toolicons_vector_layer")
    shot(t, [os.path.join(EXAMPLES, "arm.vanu")], "arm.vanu - Vanu", "toolicons_bone_layer")


e2e.run(main)

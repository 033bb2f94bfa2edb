"""The Layers and Actions windows used as a new user would, on a document with one vector layer
at frame 10: a group made from the New Layer menu, the vector layer dragged into it and hidden
with its eye, a double click on the vector layer opening Layer Settings where an opacity of 50
is typed, a new action named in the name dialog, the main timeline played again by a double
click on its row, and the action made active again from the context menu. The document, saved
while the action plays and read back by vanudoc, holds the tree, the hidden layer, the opacity
key at frame 10 of the main timeline and the action."""

import os
import re
import shutil
import subprocess

import vanu_e2e as e2e

NEW_LAYER, NEW_GROUP, NEW_ACTION, MAKE_ACTIVE = 5001, 5012, 5201, 5205


def vanudoc(t, *args):
    program = os.path.join(os.path.dirname(t.program), "..", "..", "tools", "vanudoc")
    done = subprocess.run([program] + [str(a) for a in args], capture_output=True, text=True,
                          timeout=e2e.STEP_SECONDS)
    if done.returncode != 0:
        raise e2e.Failure("vanudoc %s failed (%d): %s"
                          % (" ".join(map(str, args)), done.returncode, done.stderr.strip()))
    return done.stdout


def numbers(line, skip):
    return [int(v) for v in line.split()[skip:]]


def menu_items(t, app, count):
    items = {}
    for _ in range(count):
        what, x, y = numbers(t.expect_line(app, r"^menu \d+ "), 1)
        items[what] = (x, y)
    return items


def double_click(t, win, x, y):
    t.move(win, x, y)
    t.xdotool("click", "--repeat", "2", "--delay", "60", "1")


def expect(condition, message):
    if not condition:
        raise e2e.Failure(message)


def main(t):
    config = os.environ["XDG_CONFIG_HOME"]
    for entry in os.listdir(config):
        shutil.rmtree(os.path.join(config, entry), ignore_errors=True)
    path = os.path.join(os.environ["TMPDIR"], "layerswnd_use.vanu")
    if os.path.exists(path):
        os.remove(path)
    app = t.start([t.program, "use", path])
    buttons = {}
    for _ in range(4):
        what, x, y = numbers(t.expect_line(app, r"^layers button "), 2)
        buttons[what] = (x, y)
    left, top, row, margin = numbers(t.expect_line(app, r"^layers list "), 2)
    for _ in range(4):
        what, x, y = numbers(t.expect_line(app, r"^actions button "), 2)
        buttons[what] = (x, y)
    list_x, list_y, line = numbers(t.expect_line(app, r"^actions list "), 2)
    t.expect_line(app, r"^ready$")
    layers = t.wait_window("Layers")
    actions = t.wait_window("Actions")
    owner = t.wait_window("E2E Layers Owner")
    name_x = left + 4 * row + 20

    # Without a window manager the keyboard focus, which the pointer's capture follows, stays
    # where the last window opened: each window is focused before it is used.
    t.focus(layers)
    t.click(layers, *buttons[NEW_LAYER])
    items = menu_items(t, app, 8)
    t.click(layers, *items[NEW_GROUP])
    t.settle(layers)
    # Rows: the group "Layer 2" on top, "Layer 1" under it; into the group's lower half.
    t.drag(layers, name_x, top + row + row // 2, name_x, top + row - 3)
    t.settle(layers)
    t.click(layers, left + margin + 8, top + row + row // 2)
    t.settle(layers)
    t.pause_past_double_click()    # the drag's press is no first click
    double_click(t, layers, name_x, top + row + row // 2)
    t.expect_line(app, r"^dialog Layer Settings$")
    field = numbers(t.expect_line(app, r"^opacity "), 1)
    settings = t.wait_window("Layer Settings")
    t.focus(settings)
    t.click(settings, *field)
    t.key(settings, "ctrl+a")
    t.type(settings, "50")
    t.key(settings, "Return")
    t.wait_window_gone("Layer Settings")

    t.focus(actions)
    t.click(actions, *buttons[NEW_ACTION])
    t.expect_line(app, r"^dialog Action Name$")
    name = t.wait_window("Action Name")
    t.focus(name)
    t.key(name, "ctrl+a")
    t.type(name, "wave")
    t.key(name, "Return")
    t.wait_window_gone("Action Name")
    t.focus(actions)
    double_click(t, actions, list_x + 10, list_y + line // 2)
    t.settle(actions)
    t.pause_past_double_click()
    t.click(actions, list_x + 10, list_y + line + line // 2, button=3)
    items = menu_items(t, app, 5)
    t.click(actions, *items[MAKE_ACTIVE])
    t.settle(actions)

    t.focus(owner)
    t.key(owner, "q")
    t.expect_line(app, r"^played wave$")
    t.expect_line(app, r"^saved$")
    t.expect_line(app, r"^layer Layer 2 visible 1 alpha 0=1$")
    t.expect_line(app, r"^layer Layer 1 visible 0 alpha 0=1 10=0\.5$")
    t.expect_exit(app, 0)

    text = vanudoc(t, "cat", path)
    layers_part = text[text.index("### layers"):]
    group = layers_part.index('name "Layer 2"')
    sub = layers_part.index("### sub-layers")
    inner = layers_part.index('name "Layer 1"')
    expect(group < sub < inner, "Layer 1 is not a sub-layer of the group:\n" + layers_part)
    expect(layers_part.count("layer_type") == 2, "more layers than two:\n" + layers_part)
    inner_part = layers_part[inner:]
    expect(re.search(r"^\s*visible false$", inner_part, re.M) is not None,
           "Layer 1 is not saved hidden")
    alpha = re.search(r"^\s*alpha\n\s*\[\n\s*keys 2\n\s*0 [^\n]* 1\n\s*10 [^\n]* 0\.5\n",
                      inner_part, re.M)
    expect(alpha is not None, "no opacity key 0.5 at frame 10:\n" + inner_part)
    expect('action "wave"' in inner_part, "the action is not saved")
    expect(re.search(r"^\s*expanded true$", layers_part, re.M) is not None,
           "the group is not saved expanded")


e2e.run(main)

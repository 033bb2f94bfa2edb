"""Layer drags in the program's own Layers window as a new user makes them, on a document of ten
layers: one layer dragged five times in a row, between two layers (upper and lower half of a
row), into an expanded group, out of it below the last row and between two top-level layers.
After each drag Ctrl+S saves and vanudoc shows the saved tree in the order intended. A drag
released outside the window ends there: a right click afterwards moves nothing. The keyboard
focus stays in the main window, where Ctrl+S puts it, so every drag starts in a window without
it. With VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox."""

import os
import re
import subprocess

import vanu_e2e as e2e
from layers_rows import highlighted_band

# File order (index 0 first); the list shows the highest index at the top. "Grp" is an
# expanded group holding "S".
NAMES = ["A", "B", "C", "D", "E", "F", "H", "Grp", "I"]


def layer_block(name, depth, inner=""):
    tab = "\t" * depth
    kind = 3 if name == "Grp" else 1
    text = "%slayer_type %d\n%s{\n%s\tname \"%s\"\n" % (tab, kind, tab, tab, name)
    if inner:
        text += "%s\texpanded true\n%s\t### sub-layers\n%s" % (tab, tab, inner)
    return text + "%s}\n" % tab


def document():
    blocks = "".join(layer_block(n, 0, layer_block("S", 1) if n == "Grp" else "")
                     for n in NAMES)
    return ("application/x-vnd.qe_vanudoc\nversion 14\n\n### static values\n"
            "dimensions 320 240\nframe_range 1 24\nfps 24\n\n### layers\n" + blocks)


def saved_tree(text):
    """The layers of vanudoc's listing as "name" or "name[sub, ...]", in file order."""
    part = text[text.index("### layers"):]
    stack = [[]]
    depth = 0
    pending = None
    for line in part.splitlines():
        line = line.strip()
        if line.startswith("layer_type"):
            pending = True
        elif line == "{":
            depth += 1
            if pending:
                stack.append([])
                pending = None
        elif line == "}":
            depth -= 1
            if len(stack) > depth + 1:
                subs = stack.pop()
                name, children = subs[0], subs[1:]
                stack[-1].append(name + ("[%s]" % ", ".join(children) if children else ""))
        else:
            match = re.match(r'^name "(.*)"$', line)
            if match and len(stack[-1]) == 0 and len(stack) > 1:
                stack[-1].append(match.group(1))
    return stack[0]


def save(t, main, path):
    return saved_tree(t.save(main, path))


def expect(order, wanted, what):
    if order != wanted:
        raise e2e.Failure("after %s the saved layers are %s, not %s" % (what, order, wanted))


def main(t):
    config = os.environ["XDG_CONFIG_HOME"]
    for entry in os.listdir(config):
        subprocess.run(["rm", "-rf", os.path.join(config, entry)], check=False)
    path = os.path.join(t.out, "drags.vanu")
    with open(path, "w") as stream:
        stream.write(document())
    t.start([t.program, path])
    main_window = t.wait_window("drags.vanu - Vanu")
    layers = t.wait_window("Layers")
    # Taller, as a user makes it, so that the ten rows and the drop area under them all show.
    _, _, width, _ = layers.geometry()
    t.xdotool("windowsize", "--sync", layers.id, width, 400, check=False)
    t.settle(layers)
    _, _, width, height = layers.geometry()
    name_x = width // 2

    # A click on the top row makes it current; its highlight gives the rows' geometry.
    t.click(layers, name_x, 22)
    t.settle(layers)
    top, row = highlighted_band(t, layers, name_x)
    if top + 11 * row > height:
        raise e2e.Failure("the Layers window (%d high) shows fewer than 11 rows of %d"
                          % (height, row))

    def y_of(index, part):
        """part: 1 upper quarter, 3 lower quarter of the row shown at that index."""
        return top + index * row + row * part // 4

    save(t, main_window, path)
    # Rows: I, Grp, S, H, F, E, D, C, B, A, then the drop area.
    steps = [
        ("A onto the upper half of D", 9, y_of(6, 1),
         ["B", "C", "D", "A", "E", "F", "H", "Grp[S]", "I"]),
        # Rows: I, Grp, S, H, F, E, A, D, C, B.
        ("A onto the lower half of F", 6, y_of(4, 3),
         ["B", "C", "D", "E", "A", "F", "H", "Grp[S]", "I"]),
        # Rows: I, Grp, S, H, F, A, E, D, C, B.
        ("A into the group", 5, y_of(1, 3),
         ["B", "C", "D", "E", "F", "H", "Grp[S, A]", "I"]),
        # Rows: I, Grp, A, S, H, F, E, D, C, B.
        ("A below the last row", 2, y_of(10, 2),
         ["A", "B", "C", "D", "E", "F", "H", "Grp[S]", "I"]),
        # Rows: I, Grp, S, H, F, E, D, C, B, A.
        ("A between I and the group", 9, y_of(1, 1),
         ["B", "C", "D", "E", "F", "H", "Grp[S]", "A", "I"]),
    ]
    for what, start, end_y, wanted in steps:
        t.drag(layers, name_x, y_of(start, 2), name_x, end_y)
        t.settle(layers)
        expect(save(t, main_window, path), wanted, what)

    # Rows: I, A, Grp, S, ... A drag of H released left of the window ends there, on
    # H's own row, over the main window; the right click on C that follows finds no drag to drop.
    t.press(layers, name_x, y_of(4, 2))
    for i in range(1, 5):
        t.move(layers, name_x - i * width // 3, y_of(4, 2))
    t.xdotool("mouseup", 1)
    t.settle(layers)
    t.click(layers, name_x, y_of(8, 2), button=3)
    t.settle(layers)
    expect(save(t, main_window, path), steps[-1][3], "a release outside the window")


e2e.run(main)

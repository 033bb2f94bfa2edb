"""Insert Text as a user meets it: Ctrl+T in the editing view of a vector layer opens the dialog,
which looks like its committed picture; a click picks DejaVu Sans Book in the font list, "Vanu é"
typed over the selected field (the accented letter included), then Return (OK), becomes a filled
shape of the layer (one fill for the text, as the dialog opens), which the editing view shows:
the saved document holds it (vanudoc cat) and the command-line renderer draws it."""

import os
import re
import shutil
import struct
import subprocess

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "e2e_scripts", "square.vanu")
FONT_FOLDER = "/usr/share/fonts/truetype/dejavu"
FONT = "DejaVu Sans Book"
# The font list of the dialog: its first row's middle and the row height, in dialog pixels.
LIST_X, LIST_FIRST_ROW_Y, LIST_ROW = 540, 19, 15


def font_name(path):
    """ "Family Style" from a TrueType file's name table (Windows Unicode names 1 and 2), as
    the program names its fonts."""
    with open(path, "rb") as f:
        data = f.read()
    tables = struct.unpack(">H", data[4:6])[0]
    for i in range(tables):
        tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        if tag != b"name":
            continue
        count, strings = struct.unpack(">HH", data[offset + 2:offset + 6])
        names = {}
        for k in range(count):
            platform, encoding, _, name_id, length, at = struct.unpack(
                ">HHHHHH", data[offset + 6 + 12 * k:offset + 18 + 12 * k])
            if platform == 3 and encoding == 1 and name_id in (1, 2):
                start = offset + strings + at
                names[name_id] = data[start:start + length].decode("utf-16-be")
        return "%s %s" % (names.get(1, ""), names.get(2, ""))
    return ""


def font_row(name):
    names = sorted(font_name(os.path.join(FONT_FOLDER, f)) for f in os.listdir(FONT_FOLDER)
                   if f.lower().endswith(".ttf"))
    if name not in names:
        raise e2e.Failure("%s is not among the fonts: %s" % (name, names))
    return names.index(name)


def render(t, document, name):
    """Frame 1 of the document as the command-line renderer writes it."""
    base = os.path.join(t.out, name + ".png")
    picture = os.path.join(t.out, name + "0001.png")
    if os.path.exists(picture):
        os.remove(picture)
    done = subprocess.run([t.program, "-r", document, "-f", "png", "-start", "1", "-end", "1",
                           "-o", base], capture_output=True, text=True, timeout=e2e.STEP_SECONDS)
    if done.returncode != 0 or not os.path.exists(picture):
        raise e2e.Failure("vanu -r failed (%d): %s" % (done.returncode, done.stderr.strip()))
    return picture


def shape_count(text):
    return sum(int(n) for n in re.findall(r"\bshapes (\d+)", text))


def main(t):
    # The dialog opens with the choices of the last run; this test starts from none.
    config = os.environ.get("XDG_CONFIG_HOME")
    if config:
        shutil.rmtree(config, ignore_errors=True)
        os.makedirs(config)
    document = os.path.join(t.out, "square.vanu")
    shutil.copy(DOCUMENT, document)
    app = t.start([t.program, document])
    win = t.wait_window("square.vanu - Vanu")
    t.move(win, 400, 300)
    t.settle(win)
    before = t.save(win, document)

    t.key(win, "ctrl+t")
    dialog = t.wait_window("Insert Text")
    t.settle(dialog)
    t.compare(dialog, "inserttext_dialog", tolerance=0.002, fuzz="10%")
    row = font_row(FONT)
    if row > 15:
        raise e2e.Failure("%s is row %d, below the visible part of the list" % (FONT, row))
    t.click(dialog, LIST_X, LIST_FIRST_ROW_Y + LIST_ROW * row)
    t.settle(dialog)
    # The click took the focus from the text field: back to it, everything selected.
    t.click(dialog, 200, 16)
    t.key(dialog, "ctrl+a")
    t.type(dialog, "Vanu \u00e9")
    t.settle(dialog)
    t.compare(dialog, "inserttext_typed", tolerance=0.002, fuzz="10%")
    t.key(dialog, "Return")
    t.wait_window_gone("Insert Text")
    t.move(win, 5, 5)
    t.settle(win)
    t.compare(win, "inserttext_view", tolerance=0.002, fuzz="10%")
    after = t.save(win, document)
    added = shape_count(after) - shape_count(before)
    # "Create one fill" is on at first: the letters are one filled shape.
    if added != 1:
        raise e2e.Failure("Insert Text \"Vanu \u00e9\" made %d shapes, not 1:\n%s"
                          % (added, after))
    if after.count("\n") < before.count("\n") + 40:
        raise e2e.Failure("the letters' points are not in the saved document")
    t.close(app)

    # Frame 1 rendered from the original and from the saved document: the letters are
    # the difference.
    original = render(t, DOCUMENT, "before")
    edited = render(t, document, "after")
    done = subprocess.run(["compare", "-metric", "AE", "-fuzz", "10%", original, edited,
                           os.path.join(t.out, "render-diff.png")],
                          capture_output=True, text=True, timeout=e2e.STEP_SECONDS)
    differing = int(float(done.stderr.split()[0]))
    if differing < 100:
        raise e2e.Failure("the rendered document shows no letters (%d pixels differ)"
                          % differing)

e2e.run(main)

"""File > Import tried item by item as a new user would, with clicks through the menu and its
submenu. Each of the eight items opens its own file dialog: the title it has, and, shown the
folder of one file of every kind, the files its filter lets through (the list's first row as
committed). Vanu Object... goes on, once square.vanu is chosen, to the Insert Object dialog."""

import os
import shutil

import submenu_clicks
import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "e2e_scripts", "square.vanu")
FIRST_ROW = (10, 41, 396, 16)   # the file list's first row, in the file dialog

# (item label, dialog title, the one file of the folder its filter shows)
IMPORTS = [
    ("Vanu Object", "Import", "square.vanu"),
    ("Image", "Select Image", "picture.png"),
    ("Movie", "Select Movie", "clip.mov"),
    ("Adobe Illustrator File", "Import", "drawing.ai"),
    ("EPS File", "Import", "drawing.eps"),
    ("Tracing Image", "Select Tracing Image", "picture.png"),
    ("Soundtrack", "Select Sound File", "sound.wav"),
    ("OBJ 3D Model", "Import", "model.obj"),
]


def fixture_folder(t):
    """One file of each kind the imports read; only the names matter to the file lists."""
    folder = os.path.join(t.out, "files")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    shutil.copy(DOCUMENT, os.path.join(folder, "square.vanu"))
    t.run_tool(["convert", "-size", "8x8", "xc:red", os.path.join(folder, "picture.png")])
    for name in ("clip.mov", "drawing.ai", "drawing.eps", "sound.wav", "model.obj"):
        open(os.path.join(folder, name), "w").close()
    return folder


def check_import(t, win, folder, index):
    label, title, shown = IMPORTS[index]
    submenu_clicks.choose_import(t, win, index)
    dialog = t.wait_window(title)
    t.type(dialog, folder)
    t.key(dialog, "Return")
    name = "submenus_import_%s" % label.lower().replace(" ", "_")
    t.compare(dialog, name, tolerance=0.01, fuzz="10%", crop=FIRST_ROW)
    if index == 0:
        # The document chosen, the Insert Object dialog takes over.
        t.type(dialog, os.path.join(folder, shown))
        t.key(dialog, "Return")
        insert = t.wait_window("Insert Object")
        t.key(insert, "Escape")
        t.wait_window_gone("Insert Object")
        return
    t.key(dialog, "Escape")
    t.wait_window_gone(title)


def main(t):
    folder = fixture_folder(t)
    document = os.path.join(t.out, "square.vanu")
    shutil.copy(DOCUMENT, document)
    app = t.start([t.program, document])
    win = t.wait_window("square.vanu - Vanu")
    t.settle(win)
    for index in range(len(IMPORTS)):
        check_import(t, win, folder, index)
    t.close(app)


e2e.run(main)

"""File > Import > EPS File... as a new user tries it: first an EPS drawn with ordinary PostScript
operators (moveto, lineto, curveto, fill), which the reader cannot take. An alert names the file
and why, and the document saved afterwards has the layers it had. Then an Illustrator-style EPS,
which becomes a layer of its own, and the plain one once more: the same alert, nothing added."""

import os
import re
import shutil

import submenu_clicks
import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "e2e_scripts", "square.vanu")
DRAWING = os.path.join(HERE, "..", "data", "eps", "drawing.eps")
EPS_ITEM = 4    # File > Import's "EPS File..."

HAND = """%!PS-Adobe-3.0 EPSF-3.0
%%BoundingBox: 0 0 200 200
%%EndComments
newpath
20 20 moveto
180 20 lineto
100 180 60 120 20 60 curveto
closepath
0.8 0.2 0.2 setrgbcolor
fill
showpage
%%EOF
"""


def layer_names(saved):
    return re.findall(r'^\tname "([^"]*)"$', saved, re.M)


def import_eps(t, win, path):
    submenu_clicks.choose_import(t, win, EPS_ITEM)
    dialog = t.wait_window("Import")
    t.type(dialog, path)
    t.key(dialog, "Return")
    t.wait_window_gone("Import")


def expect_alert(t, name):
    alert = t.wait_window("Vanu")
    t.compare(alert, name, tolerance=0.005, fuzz="10%")
    t.key(alert, "Return")
    t.wait_window_gone("Vanu")


def main(t):
    folder = os.path.join(t.out, "files")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    hand = os.path.join(folder, "hand.eps")
    with open(hand, "w") as f:
        f.write(HAND)
    drawing = os.path.join(folder, "drawing.eps")
    shutil.copy(DRAWING, drawing)
    document = os.path.join(folder, "square.vanu")
    shutil.copy(DOCUMENT, document)
    before = layer_names(t.vanudoc("cat", document))

    app = t.start([t.program, document])
    win = t.wait_window("square.vanu - Vanu")
    t.settle(win)

    import_eps(t, win, hand)
    expect_alert(t, "import_empty_alert")
    saved = t.save(win, document)
    if layer_names(saved) != before:
        raise e2e.Failure("the plain EPS changed the layers from %s to %s"
                          % (before, layer_names(saved)))

    import_eps(t, win, drawing)
    saved = t.save(win, document)
    if layer_names(saved) != before + ["drawing.eps"]:
        raise e2e.Failure("the Illustrator-style EPS gave the layers %s, not %s and drawing.eps"
                          % (layer_names(saved), before))

    import_eps(t, win, hand)
    expect_alert(t, "import_empty_alert")
    saved = t.save(win, document)
    if layer_names(saved) != before + ["drawing.eps"]:
        raise e2e.Failure("the plain EPS, imported again, left the layers %s"
                          % layer_names(saved))
    t.close(app)


e2e.run(main)

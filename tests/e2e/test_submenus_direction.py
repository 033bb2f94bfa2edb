"""View > Direction tried item by item as a new user would, with clicks through the menu and
its submenu: Front, Top, Right, Back, Bottom and Left each turn the editing view (the view
around square.vanu's square as committed; the committed pictures differ from each other), and
Camera, last, brings back the camera view of the start."""

import os
import shutil

import submenu_clicks
import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "e2e_scripts", "square.vanu")
VIEW_AREA = (150, 100, 610, 520)    # of the main window, around the document
DIRECTIONS = ["Camera", "Front", "Top", "Right", "Back", "Bottom", "Left"]
TOLERANCE = 0.002


def main(t):
    document = os.path.join(t.out, "square.vanu")
    shutil.copy(DOCUMENT, document)
    app = t.start([t.program, document])
    win = t.wait_window("square.vanu - Vanu")
    t.settle(win)

    t.compare(win, "submenus_direction_camera", tolerance=TOLERANCE, fuzz="10%",
              crop=VIEW_AREA)
    # Camera last: from the camera view it would change nothing.
    for label in DIRECTIONS[1:] + DIRECTIONS[:1]:
        submenu_clicks.choose_direction(t, win, DIRECTIONS.index(label))
        t.compare(win, "submenus_direction_%s" % label.lower(), tolerance=TOLERANCE,
                  fuzz="10%", crop=VIEW_AREA)
    t.close(app)


e2e.run(main)

"""Export Animation as a new user meets it: File menu, Export Animation, the dialog looking like
its committed picture, PNG chosen from the output format menu, OK, the save dialog answered by
typing the file's path and Return; the numbered PNG files of the document's range appear and
the export window shows and then closes itself."""

import os
import shutil

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
FILE_TITLE = (15, 7)
EXPORT_ITEM = (60, 221)     # "Export Animation..." in the open File menu
FORMAT_POPUP = (262, 47)
ITEM_HEIGHT = 15
OK_BUTTON = (320, 378)
END_FIELD = (262, 18)
LAST_FRAME = 150


def main(t):
    folder = os.path.join(t.out, "work")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    doc = os.path.join(folder, "square.vanu")
    shutil.copy(DOCUMENT, doc)
    app = t.start([t.program, doc])
    win = t.wait_window("square.vanu - Vanu")
    t.click(win, *FILE_TITLE)
    t.settle(win)
    t.click(win, *EXPORT_ITEM)
    dialog = t.wait_window("Export Animation")
    t.move(dialog, 2, 390)
    t.settle(dialog)
    t.compare(dialog, "export_dialog", tolerance=0.002, fuzz="10%")

    t.click(dialog, *END_FIELD)
    t.key(dialog, "ctrl+a")
    t.type(dialog, str(LAST_FRAME))
    # The menu opens over the popup; PNG is its fourth item.
    t.click(dialog, *FORMAT_POPUP)
    t.settle(dialog)
    t.click(dialog, FORMAT_POPUP[0], FORMAT_POPUP[1] + 3 * ITEM_HEIGHT)
    t.settle(dialog)
    t.click(dialog, *OK_BUTTON)
    save = t.wait_window("Save As")
    t.settle(save)
    t.key(save, "ctrl+a")
    t.type(save, os.path.join(folder, "frame.png"))
    t.key(save, "Return")

    frames = [os.path.join(folder, "frame%04d.png" % n) for n in range(1, LAST_FRAME + 1)]
    t.wait_for(lambda: all(os.path.exists(f) for f in frames),
               "exported frames %s (the folder holds %s)" % (frames, os.listdir(folder)))
    t.wait_window_gone("square.vanu")
    t.close(app)


e2e.run(main)

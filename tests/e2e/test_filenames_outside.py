"""A document whose name another program gave it in UTF-8, outside Latin-1 ("動画.vanu", a copy
of the example ball_path.vanu beside "other.vanu"), opened every way a user opens it: from the
command line, from the Open dialog (picked in its list, where the dialog starts in the open
document's folder) and dropped onto the main window from a file manager. Each time the title
shows the name as it reads, and Ctrl+S writes the file under that same name."""

import os
import shutil

import docfiles
import file_drop
import vanu_e2e as e2e

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                       "ball_path.vanu")
NAME = "動画.vanu"
TITLE = NAME + " - Vanu"
SECOND_FILE_ROW = (60, 64)      # the Open dialog's list: other.vanu, then 動画.vanu
DROP_POINT = (450, 300)         # over the editing view


def saves_in_place(t, win, folder, path):
    t.save(win, path)
    docfiles.expect_names(folder, ["other.vanu", NAME])
    t.wait_window(TITLE)


def main(t):
    folder = os.path.join(t.out, "outside")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    path = os.path.join(folder, NAME)
    other = os.path.join(folder, "other.vanu")
    shutil.copy(EXAMPLE, path)
    shutil.copy(EXAMPLE, other)

    app = t.start([t.program, path])
    win = t.wait_window(TITLE)
    t.settle(win)
    saves_in_place(t, win, folder, path)

    t.key(win, "ctrl+o")
    dialog = t.wait_window("Open")
    docfiles.type_name(t, dialog, "other.vanu")
    t.wait_window_gone("Open")
    win = t.wait_window("other.vanu - Vanu")
    t.settle(win)
    t.key(win, "ctrl+o")
    dialog = t.wait_window("Open")
    t.settle(dialog)
    t.click(dialog, *SECOND_FILE_ROW)
    t.key(dialog, "Return")
    t.wait_window_gone("Open")
    win = t.wait_window(TITLE)
    saves_in_place(t, win, folder, path)

    t.key(win, "ctrl+o")
    dialog = t.wait_window("Open")
    docfiles.type_name(t, dialog, "other.vanu")
    t.wait_window_gone("Open")
    win = t.wait_window("other.vanu - Vanu")
    t.settle(win)
    file_drop.drop(t, win, DROP_POINT[0], DROP_POINT[1], [path])
    win = t.wait_window(TITLE)
    saves_in_place(t, win, folder, path)
    t.close(app)


e2e.run(main)

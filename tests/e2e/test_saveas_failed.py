"""A Save As that fails, as a new user meets it: a saved document given a name in /proc, where
nothing can be written; the warning says the document was not saved and names the file (its
icon and first two lines are held against the golden picture). The window keeps the
document's own name in its title, and the next Ctrl+S writes the document's own file again,
without asking for a name."""

import os
import shutil

import docfiles
import vanu_e2e as e2e

WARNING_CROP = (0, 0, 295, 42)
EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                       "ball_path.vanu")


def main(t):
    folder = os.path.join(t.out, "kept")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    document = os.path.join(folder, "kept.vanu")
    shutil.copy(EXAMPLE, document)
    app = t.start([t.program, document])
    win = t.wait_window("kept.vanu - Vanu")
    t.settle(win)

    dialog = docfiles.open_save_as(t, win)
    docfiles.type_name(t, dialog, "/proc/nowhere.vanu")
    t.wait_window_gone("Save As")
    warning = t.wait_window("Vanu")
    t.compare(warning, "saveas_failed_warning", crop=WARNING_CROP)
    t.key(warning, "Return")
    t.wait_window_gone("Vanu")
    win = t.wait_window("kept.vanu - Vanu")

    saved = t.save(win, document)
    if "ball" not in saved:
        raise e2e.Failure("Ctrl+S did not write the document's own file:\n" + saved[:400])
    docfiles.expect_names(folder, ["kept.vanu"])
    t.wait_window("kept.vanu - Vanu")
    if t.xdotool("search", "--onlyvisible", "--name", "^Save As$", check=False).split():
        raise e2e.Failure("Ctrl+S asked for a name")
    t.close(app)


e2e.run(main)

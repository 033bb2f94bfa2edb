"""The file dialogs' folders as a new user meets them. Save As on a saved document opens in the
document's folder, whose New Folder button asks for a name ("Scènes" typed) and shows the new,
empty folder; the name typed then saves the document there. When the test runs as the superuser,
the program then runs as the unprivileged user "nobody" (with a home of its own and the test's
X server's key): the Open dialog, asked for a file inside a folder that user may not read, says
so instead of calling the file missing; Save As into that folder says it may not be written,
and a path through a file says it is not a folder. Each alert looks like its committed
picture."""

import os
import shutil
import stat

import docfiles
import vanu_e2e as e2e

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                       "ball_path.vanu")
# The New Folder button, right of the folder's path, from the dialog's right edge (the path
# widens the dialog).
NEW_FOLDER_BUTTON = (52, 18)
NOBODY = 65534
# The list and the name field; the folder's line above them names the test's own folder.
LIST_AND_NAME = (8, 38, 422, 268)


def make_folder_in_dialog(t, win, folder):
    dialog = docfiles.open_save_as(t, win)
    t.settle(dialog)
    width = dialog.geometry()[2]
    t.click(dialog, width - NEW_FOLDER_BUTTON[0], NEW_FOLDER_BUTTON[1])
    ask = t.wait_window("New Folder")
    docfiles.type_name(t, ask, "Scènes")
    t.wait_window_gone("New Folder")
    docfiles.expect_names(folder, ["Scènes", "scene.vanu"])
    t.compare(dialog, "filedialog_new_folder", crop=LIST_AND_NAME)
    docfiles.type_name(t, dialog, "shot")
    t.wait_window_gone("Save As")
    t.wait_window("shot.vanu - Vanu")
    docfiles.expect_names(os.path.join(folder, "Scènes"), ["shot.vanu"])
    t.vanudoc("check", os.path.join(folder, "Scènes", "shot.vanu"))


def as_nobody(t, home):
    """The command line and environment that run the program as "nobody" on this display."""
    os.makedirs(home, exist_ok=True)
    os.chmod(home, 0o777)
    key = os.path.join(home, "Xauthority")
    if os.environ.get("XAUTHORITY"):
        shutil.copy(os.environ["XAUTHORITY"], key)
        os.chmod(key, 0o644)
    env = {"HOME": home, "XDG_CONFIG_HOME": home, "XDG_DATA_HOME": home, "TMPDIR": home,
           "XAUTHORITY": key}
    prefix = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups"]
    return prefix, env


def refused(t, dialog, typed, golden):
    docfiles.type_name(t, dialog, typed)
    alert = t.wait_window("Vanu")
    t.compare(alert, golden)
    t.key(alert, "Return")
    t.wait_window_gone("Vanu")


def main(t):
    t.start_asked_window_manager()
    folder = os.path.join(t.out, "work")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    document = os.path.join(folder, "scene.vanu")
    shutil.copy(EXAMPLE, document)

    app = t.start([t.program, document])
    win = t.wait_window("scene.vanu - Vanu")
    t.settle(win)
    make_folder_in_dialog(t, win, folder)
    docfiles.quit_program(t, app)

    prefix, env = [], {}
    closed = os.path.join(folder, "closed")
    os.makedirs(closed)
    shutil.copy(EXAMPLE, os.path.join(closed, "inside.vanu"))
    if os.geteuid() == 0:
        prefix, env = as_nobody(t, os.path.join(t.out, "nobody"))
        os.chmod(folder, 0o777)
        os.chmod(document, 0o666)
    os.chmod(closed, 0)
    try:
        app = t.start(prefix + [t.program, document], env=env)
        win = t.wait_window("scene.vanu - Vanu")
        t.settle(win)
        t.key(win, "ctrl+o")
        dialog = t.wait_window("Open")
        refused(t, dialog, "closed/inside.vanu", "filedialog_no_permission_open")
        t.key(dialog, "Escape")
        t.wait_window_gone("Open")

        dialog = docfiles.open_save_as(t, win)
        refused(t, dialog, "closed/new.vanu", "filedialog_no_permission_save")
        refused(t, dialog, "scene.vanu/new.vanu", "filedialog_not_a_folder")
        t.key(dialog, "Escape")
        t.wait_window_gone("Save As")
        t.wait_window("scene.vanu - Vanu")
        t.close(app)
    finally:
        os.chmod(closed, stat.S_IRWXU)


e2e.run(main)

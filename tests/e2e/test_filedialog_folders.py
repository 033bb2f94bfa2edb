"""The file dialogs' folders as a new user meets them. Save As on a saved document opens in the
document's folder, whose New Folder button asks for a name ("Scènes" typed) and shows the new,
empty folder; the name typed then saves the document there. When the test runs as the superuser,
the program then runs as the unprivileged user "nobody" (with a home of its own and the test's
X server's key, in a folder made for that user outside the build tree): the Open dialog, asked for a file inside a folder that user may not read, says
so instead of calling the file missing; Save As into that folder says it may not be written,
and a path through a file says it is not a folder. Each alert looks like its committed
picture."""

import os
import shutil
import stat
import tempfile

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


def shared_folder():
    """A new folder that every user can reach, outside the build tree: the clone may lie in a
    folder that "nobody" may not enter (root's home, a private temporary folder)."""
    for parent in ("/tmp", "/var/tmp"):
        mode = os.stat(parent).st_mode if os.path.isdir(parent) else 0
        if mode & stat.S_IXOTH and mode & stat.S_IWOTH:
            base = tempfile.mkdtemp(prefix="vanu-e2e-nobody-", dir=parent)
            os.chmod(base, 0o755)
            return base
    raise e2e.Failure("no folder that every user may enter for the run as nobody")


def program_copy(program, folder):
    """The program with what it loads from its own folder (its scripts, the help page), copied
    into folder for a user who may not reach the build tree; answers the copy's path."""
    os.makedirs(folder)
    source = os.path.dirname(program)
    for name in os.listdir(source):
        path = os.path.join(source, name)
        if os.path.isdir(path):
            shutil.copytree(path, os.path.join(folder, name))
        else:
            shutil.copy2(path, folder)
    return os.path.join(folder, os.path.basename(program))


def as_nobody(home):
    """The command line and environment that run the program as "nobody" on this display,
    with home made for it and its own."""
    os.makedirs(home)
    os.chown(home, NOBODY, NOBODY)
    key = os.path.join(home, "Xauthority")
    if os.environ.get("XAUTHORITY"):
        shutil.copy(os.environ["XAUTHORITY"], key)
        os.chown(key, NOBODY, NOBODY)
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
    folder = t.fresh_folder("work")
    document = os.path.join(folder, "scene.vanu")
    shutil.copy(EXAMPLE, document)

    app = t.start([t.program, document])
    win = t.wait_window("scene.vanu - Vanu")
    t.settle(win)
    make_folder_in_dialog(t, win, folder)
    docfiles.quit_program(t, app)

    prefix, env = [], {}
    program = t.program
    shared = None
    if os.geteuid() == 0:
        shared = shared_folder()
        program = program_copy(t.program, os.path.join(shared, "app"))
        prefix, env = as_nobody(os.path.join(shared, "home"))
        folder = os.path.join(shared, "work")
        os.makedirs(folder)
        os.chmod(folder, 0o777)
        document = os.path.join(folder, "scene.vanu")
        shutil.copy(EXAMPLE, document)
        os.chmod(document, 0o666)
    closed = os.path.join(folder, "closed")
    os.makedirs(closed)
    shutil.copy(EXAMPLE, os.path.join(closed, "inside.vanu"))
    os.chmod(closed, 0)
    try:
        app = t.start(prefix + [program, document], env=env)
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
        if shared is not None:
            shutil.rmtree(shared, ignore_errors=True)


e2e.run(main)

"""A document opened from a shared folder of mode 1777 (as /tmp is), whose name another user
(nobody) then turns into a link: once to a file of ours, once to a name where nothing is. Ctrl+S
is refused both times, since the system itself follows no such link, with the save alert that
names the file and says "Permission denied." as the command line does: the file the link leads
to keeps its bytes, nothing is made where the dangling one leads, and the shared folder holds
only the link. Then the program is started with that link to our file on its command line, as a
file manager or `./run.sh FILE.vanu` starts it: the window is titled with the link's name, not
its target's, and Ctrl+S is refused in the same words, the target unchanged. The links are
nobody's by lchown, so the test needs root; elsewhere it says so and is skipped. The folder is
made outside the build tree. With VANU_E2E_WINDOW_MANAGER=openbox the same runs under
openbox."""

import os
import shutil
import sys
import tempfile

import vanu_e2e as e2e
from save_alerts import expect_save_alert
from vector_documents import vector_layers

SKIPPED = 77
NOBODY = 65534
TITLE = "shared.vanu - Vanu"
VICTIM_BYTES = vector_layers("Root's own")     # a document, to be opened through the link


def plant(link, to):
    os.remove(link)
    os.symlink(to, link)
    os.lchown(link, NOBODY, NOBODY)


def expect_untouched(shared, document, victim, nowhere):
    with open(victim) as stream:
        if stream.read() != VICTIM_BYTES:
            raise e2e.Failure("Ctrl+S wrote through another user's link into %s" % victim)
    if os.path.lexists(nowhere):
        raise e2e.Failure("Ctrl+S made %s through a dangling link" % nowhere)
    if os.listdir(shared) != ["shared.vanu"] or not os.path.islink(document):
        raise e2e.Failure("the shared folder holds %s after Ctrl+S, not the link alone"
                          % os.listdir(shared))


def main(t):
    if os.geteuid() != 0:
        print("SKIPPED: planting another user's link needs root")
        sys.exit(SKIPPED)
    shared = tempfile.mkdtemp(prefix="vanu-shared-")
    try:
        os.chmod(shared, 0o1777)
        document = os.path.join(shared, "shared.vanu")
        with open(document, "w") as stream:
            stream.write(vector_layers("Drawing"))
        victim = os.path.join(t.out, "victim.vanu")
        with open(victim, "w") as stream:
            stream.write(VICTIM_BYTES)
        nowhere = os.path.join(t.out, "nowhere.vanu")
        if os.path.lexists(nowhere):
            os.remove(nowhere)

        app = t.start([t.program, document])
        win = t.wait_window(TITLE)
        t.wait_window("Tools")
        t.settle(win)
        for to in (victim, nowhere):
            plant(document, to)
            t.key(win, "ctrl+s")
            expect_save_alert(t, document, "Permission denied.", "save_alert_permission_denied")
            expect_untouched(shared, document, victim, nowhere)
            win = t.wait_window(TITLE)
        t.key(win, "ctrl+q")
        t.expect_exit(app)

        t.step("the planted link named on the command line")
        plant(document, victim)
        app = t.start([t.program, document])
        win = t.wait_window(TITLE)
        t.wait_window("Tools")
        t.settle(win)
        t.key(win, "ctrl+s")
        expect_save_alert(t, document, "Permission denied.", "save_alert_permission_denied")
        expect_untouched(shared, document, victim, nowhere)
        t.wait_window(TITLE)
        t.close(app)
    finally:
        shutil.rmtree(shared, ignore_errors=True)


e2e.run(main)

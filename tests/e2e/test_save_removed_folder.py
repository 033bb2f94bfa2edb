"""A document whose folder is removed while it is open, as a user does in a file manager: Ctrl+S
is refused, the second time as the first, with the save alert that names the file and says "No
such folder." as the command line does, and makes nothing; the window keeps its title. Once the
folder is back, Ctrl+S writes the document there and nothing beside it. With
VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox."""

import os
import shutil

import docfiles
import vanu_e2e as e2e
from save_alerts import expect_save_alert
from vector_documents import vector_layers

TITLE = "drawing.vanu - Vanu"


def main(t):
    work = t.fresh_folder("work")
    project = os.path.join(work, "project")
    os.makedirs(project)
    document = os.path.join(project, "drawing.vanu")
    with open(document, "w") as stream:
        stream.write(vector_layers("Drawing"))

    app = t.start([t.program, document])
    win = t.wait_window(TITLE)
    t.wait_window("Tools")
    t.settle(win)
    shutil.rmtree(project)
    for _ in range(2):
        t.key(win, "ctrl+s")
        expect_save_alert(t, document, "No such folder.", "save_alert_no_such_folder")
        docfiles.expect_names(work, [])
        win = t.wait_window(TITLE)

    os.makedirs(project)
    saved = t.save(win, document)
    if '"Drawing"' not in saved:
        raise e2e.Failure("Ctrl+S did not write the document into its folder again:\n"
                          + saved[:400])
    docfiles.expect_names(project, ["drawing.vanu"])
    t.close(app)


e2e.run(main)

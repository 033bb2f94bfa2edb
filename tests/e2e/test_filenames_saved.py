"""Names outside ASCII, saved as a new user saves them: a new document saved with Save As as
"été.vanu" (its full path typed into the dialog), then again as "Ελλάδα" typed alone, which the
dialog, opened in the document's folder, puts beside the first with ".vanu" added. The folder
then holds both names in UTF-8 (checked byte for byte), each save shows its name in the title,
and the Open dialog, which starts in that folder, lists both as they read (the interface font
has no Greek letters and shows a box for each); opening "été.vanu" from it by its typed name
shows that name in the title again."""

import os
import shutil

import docfiles
import vanu_e2e as e2e

LIST_AREA = (8, 30, 424, 130)     # the Open dialog's folder line and the top of its list


def main(t):
    folder = os.path.join(t.out, "names")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    app = t.start([t.program])
    win = t.wait_window("Untitled.vanu - Vanu")
    t.settle(win)

    win = docfiles.save_as(t, win, os.path.join(folder, "été.vanu"), "été.vanu - Vanu")
    docfiles.expect_names(folder, ["été.vanu"])
    if b"\xc3\xa9t\xc3\xa9.vanu" not in docfiles.names_in(folder):
        raise e2e.Failure("été.vanu was not written in UTF-8: %r" % docfiles.names_in(folder))

    win = docfiles.save_as(t, win, "Ελλάδα", "Ελλάδα.vanu - Vanu")
    docfiles.expect_names(folder, ["été.vanu", "Ελλάδα.vanu"])
    t.vanudoc("check", os.path.join(folder, "Ελλάδα.vanu"))

    t.key(win, "ctrl+o")
    dialog = t.wait_window("Open")
    t.compare(dialog, "filenames_saved_listing", crop=LIST_AREA)
    docfiles.type_name(t, dialog, "été.vanu")
    t.wait_window_gone("Open")
    t.wait_window("été.vanu - Vanu")
    t.close(app)


e2e.run(main)

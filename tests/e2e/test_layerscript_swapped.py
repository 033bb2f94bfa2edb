"""A document whose layer script is a link to one script file, opened and its scripts allowed
with Run Scripts; then the link is pointed at another script file. F5 (the preview) and Export
Animation read the document's scripts anew: each time the question comes back, naming the link
and the file it now points to, and with Keep Scripts Off the new script does not run; the
preview and the export still finish, and the Lua console says which script was held back. The
second F5 asks again; Run Scripts there runs the new script."""

import os
import shutil

import vanu_e2e as e2e
from standin_opener import StandinOpener

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "scripting", "layerscript_marker.vanu")
SCRIPT = ("local file = io.open([[%s]], 'a') file:write('%s ran\\n') file:close()\n"
          "function LayerScript(si) end\n")
QUESTION = "Vanu"
# The question's buttons sit at its right end: Run Scripts is the middle one, this far left of
# the window's right edge (the window is as wide as the paths it names).
RUN_SCRIPTS_FROM_RIGHT = 222
BUTTON_Y = 80
FILE_TITLE = (15, 7)
EXPORT_ITEM = (60, 221)     # "Export Animation..." in the open File menu
OK_BUTTON = (320, 378)


def marks(path):
    if not os.path.exists(path):
        return ""
    with open(path) as f:
        return f.read()


def answer(t, run):
    """The question about the scripts; Return keeps them off, the middle button runs them."""
    question = t.wait_window(QUESTION)
    t.settle(question)
    if run:
        _, _, width, _ = question.geometry()
        t.click(question, width - RUN_SCRIPTS_FROM_RIGHT, BUTTON_Y)
    else:
        t.key(question, "Return")
    t.wait_window_gone(QUESTION)


def main(t):
    work = os.path.join(t.out, "work")
    shutil.rmtree(work, ignore_errors=True)
    temp = os.path.join(work, "temp")
    os.makedirs(temp)
    marker = os.path.join(work, "marks.txt")
    for name in ("a", "b"):
        with open(os.path.join(work, name + ".lua"), "w") as f:
            f.write(SCRIPT % (marker, name))
    link = os.path.join(work, "link.lua")
    os.symlink(os.path.join(work, "a.lua"), link)
    with open(DOCUMENT) as f:
        text = f.read().replace("layerscript_marker.lua", "link.lua", 1)
    doc = os.path.join(work, "swapped.vanu")
    with open(doc, "w") as f:
        f.write(text)
    opener = StandinOpener(work)
    env = {"TEMP": temp, "PATH": opener.folder}

    app = t.start([t.program, doc], env=env)
    answer(t, run=True)
    win = t.wait_window("swapped.vanu - Vanu")
    t.wait_for(lambda: marks(marker) == "a ran\n", "a.lua to run once allowed")

    os.remove(link)
    os.symlink(os.path.join(work, "b.lua"), link)
    t.key(win, "F5")
    answer(t, run=False)
    t.wait_for(lambda: len(opener.opened()) == 1, "the preview to reach the player")
    console = t.wait_window("Lua Console")
    if marks(marker) != "a ran\n":
        raise e2e.Failure("b.lua ran without being allowed: %r" % marks(marker))
    t.close_box(console)
    t.wait_window_gone("Lua Console")

    t.click(win, *FILE_TITLE)
    t.settle(win)
    t.click(win, *EXPORT_ITEM)
    dialog = t.wait_window("Export Animation")
    t.settle(dialog)
    t.click(dialog, *OK_BUTTON)
    save = t.wait_window("Save As")
    t.settle(save)
    t.key(save, "ctrl+a")
    t.type(save, os.path.join(work, "frame.png"))
    t.key(save, "Return")
    answer(t, run=False)
    done = t.wait_window("swapped.vanu - done")
    if marks(marker) != "a ran\n":
        raise e2e.Failure("the export ran b.lua without it being allowed: %r" % marks(marker))
    t.close_box(done)
    t.wait_window_gone("swapped.vanu - done")

    t.key(win, "F5")
    answer(t, run=True)
    t.wait_for(lambda: len(opener.opened()) == 2, "the second preview to reach the player")
    if marks(marker) != "a ran\nb ran\n":
        raise e2e.Failure("allowed at last, b.lua did not run once: %r" % marks(marker))
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

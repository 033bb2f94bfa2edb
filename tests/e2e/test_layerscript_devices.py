"""Layer scripts that are no regular file: a link to /dev/zero, a named pipe nobody writes to,
and a folder, each named by a document as its layer script. `vanu -r ... -layerscripts yes`
renders the document and ends at once, with one line on standard error naming the script it did
not run. In the editor, Run Scripts in the question lets the window draw at once, and the Lua
Console opens with the line; F5 (the preview) reads the scripts again and gets as far as the
player, the console saying so once more."""

import os
import shutil
import subprocess

import vanu_e2e as e2e
from standin_opener import StandinOpener

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "scripting", "layerscript_marker.vanu")
QUESTION = "Vanu"
# The question's buttons sit at its right end: Run Scripts is the middle one, this far left of
# the window's right edge (the window is as wide as the longest line it shows).
RUN_SCRIPTS_FROM_RIGHT = 222
BUTTON_Y = 80
REFUSED = "Layer script not run, as it is not a regular file: "


def make_zero(path):
    os.symlink("/dev/zero", path)


def make_pipe(path):
    os.mkfifo(path)


def make_folder(path):
    os.makedirs(path)


CASES = [("zero", make_zero), ("pipe", make_pipe), ("folder", make_folder)]


def prepare(t, case, make):
    """A folder with a document whose layer script is the case's file; answers the document
    and the script's path."""
    folder = os.path.join(t.out, case)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    script = os.path.join(folder, case + ".lua")
    make(script)
    with open(DOCUMENT) as f:
        text = f.read().replace("layerscript_marker.lua", case + ".lua", 1)
    doc = os.path.join(folder, case + ".vanu")
    with open(doc, "w") as f:
        f.write(text)
    return doc, script


def render(t, doc, script):
    args = [t.program, "-r", doc, "-f", "png", "-o", os.path.splitext(doc)[0] + ".png",
            "-start", "1", "-end", "2", "-layerscripts", "yes"]
    try:
        done = subprocess.run(args, capture_output=True, text=True, timeout=e2e.LINE_SECONDS,
                              env=dict(os.environ, SDL_VIDEODRIVER="offscreen"))
    except subprocess.TimeoutExpired:
        raise e2e.Failure("%s: the render did not end within %g s" % (doc, e2e.LINE_SECONDS))
    if done.returncode != 0:
        raise e2e.Failure("%s: exit status %d\n%s" % (doc, done.returncode, done.stderr))
    if REFUSED + script not in done.stderr.splitlines():
        raise e2e.Failure("%s: no line %r on standard error:\n%s"
                          % (doc, REFUSED + script, done.stderr))


def run_scripts(t, case):
    question = t.wait_window(QUESTION)
    t.settle(question)
    t.screenshot(question, os.path.join(t.out, case + "-question.png"))
    _, _, width, _ = question.geometry()
    t.click(question, width - RUN_SCRIPTS_FROM_RIGHT, BUTTON_Y)
    t.wait_window_gone(QUESTION)


def edit(t, doc, case):
    work = os.path.dirname(doc)
    temp = os.path.join(work, "temp")
    os.makedirs(temp)
    opener = StandinOpener(work)
    app = t.start([t.program, doc], env={"TEMP": temp, "PATH": opener.folder})
    run_scripts(t, case)
    win = t.wait_window(case + ".vanu - Vanu")
    t.settle(win)
    console = t.wait_window("Lua Console")
    t.settle(console)
    t.screenshot(console, os.path.join(t.out, case + "-console.png"))
    t.close_box(console)
    t.wait_window_gone("Lua Console")

    t.key(win, "F5")
    t.wait_for(lambda: len(opener.opened()) == 1, "the preview to reach the player")
    console = t.wait_window("Lua Console")
    t.close_box(console)
    t.wait_window_gone("Lua Console")
    t.key(win, "ctrl+q")
    t.expect_exit(app)


def main(t):
    for case, make in CASES:
        doc, script = prepare(t, case, make)
        render(t, doc, script)
        edit(t, doc, case)


e2e.run(main)

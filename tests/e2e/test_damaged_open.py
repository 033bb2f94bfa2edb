"""Documents damaged as an interrupted write leaves them: examples/ball_path.vanu with three NUL
bytes at the start of the line after "### layers", and the same document with its layers
zero-filled to the end of the file. `vanudoc check` and `vanu -r` refuse each with the read
error and its line, and the render writes nothing. In the editor, File > Open of each shows the
read error alert with that line, the first time and the second; the untitled document stays, so
Ctrl+S then asks for a name instead of writing over the damaged file. Neither file changes."""

import os
import shutil

import docfiles
import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
HOSTILE = os.path.join(HERE, "..", "data", "hostile")
DAMAGED = ("nul_between_blocks.vanu", "zero_filled_tail.vanu")
MESSAGE = "Read error at line 18. In code file qe_tree\\lib_vanu\\vanudoc, line 8."


def refused_outside_the_editor(t, document, work):
    vanudoc = os.environ.get("VANUDOC") or os.path.join(
        os.path.dirname(t.program), "..", "tools", "vanudoc")
    done = t.run_tool([vanudoc, "check", document], check=False)
    if done.returncode != 1 or done.stdout.strip() != MESSAGE:
        raise e2e.Failure("vanudoc check %s gave %d: %s" % (document, done.returncode,
                                                              done.stdout + done.stderr))
    picture = os.path.join(work, "frame.png")
    done = t.run_tool([t.program, "-r", document, "-f", "png", "-o", picture, "-start", "1",
                       "-end", "1"], check=False)
    if done.returncode != 1 or "Error loading document: " + MESSAGE not in done.stdout:
        raise e2e.Failure("vanu -r %s gave %d: %s" % (document, done.returncode,
                                                       done.stdout + done.stderr))
    written = [name for name in os.listdir(work) if name.endswith(".png")]
    if written:
        raise e2e.Failure("vanu -r of a damaged document wrote %s" % written)


def main(t):
    t.start_asked_window_manager()
    work = os.path.join(t.out, "damaged")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    documents = []
    for leaf in DAMAGED:
        shutil.copy(os.path.join(HOSTILE, leaf), work)
        documents.append(os.path.join(work, leaf))
    before = {path: open(path, "rb").read() for path in documents}
    for document in documents:
        refused_outside_the_editor(t, document, work)

    app = t.start([t.program])
    win = t.wait_window("Untitled.vanu - Vanu")
    t.settle(win)
    for document in documents:
        t.key(win, "ctrl+o")
        dialog = t.wait_window("Open")
        docfiles.type_name(t, dialog, document)
        t.wait_window_gone("Open")
        alert = t.wait_window("Vanu")
        t.compare(alert, "damaged_open_alert")  # both name line 18
        t.key(alert, "Return")
        t.wait_window_gone("Vanu")
        win = t.wait_window("Untitled.vanu - Vanu")

    # Still the untitled document: saving asks for its name.
    t.key(win, "ctrl+s")
    dialog = t.wait_window("Save As")
    t.key(dialog, "Escape")
    t.wait_window_gone("Save As")
    for path, data in before.items():
        if open(path, "rb").read() != data:
            raise e2e.Failure("%s was written over" % path)
    t.close(app)


e2e.run(main)

"""Documents damaged as an interrupted write leaves them: examples/ball_path.vanu with three NUL
bytes at the start of the line after "### layers", the same document with its layers
zero-filled to the end of the file, and with one NUL inside its layer's quoted name. `vanudoc
check`, `vanudoc cat` and `vanu -r` refuse each with the read error and its line, and neither
the cat nor the render writes anything. In the editor, File > Open of each in turn shows the read
error alert with that line; the untitled document stays, so Ctrl+S then asks for a name
instead of writing over a damaged file. No file changes."""

import os
import shutil

import docfiles
import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
HOSTILE = os.path.join(HERE, "..", "data", "hostile")
# Each damaged document, the read error that names its line, and the alert's golden picture.
DAMAGED = (("nul_between_blocks.vanu", "Line 18 holds a NUL byte.", "damaged_open_alert"),
           ("zero_filled_tail.vanu", "Line 18 holds a NUL byte.", "damaged_open_alert"),
           ("nul_in_name.vanu", "Line 20 holds a NUL byte.", "damaged_open_name_alert"))


def refused_outside_the_editor(t, document, message, work):
    vanudoc = os.environ.get("VANUDOC") or os.path.join(
        os.path.dirname(t.program), "..", "tools", "vanudoc")
    done = t.run_tool([vanudoc, "check", document], check=False)
    if done.returncode != 1 or done.stdout.strip() != message:
        raise e2e.Failure("vanudoc check %s gave %d: %s" % (document, done.returncode,
                                                              done.stdout + done.stderr))
    done = t.run_tool([vanudoc, "cat", document], check=False)
    if done.returncode != 1 or done.stdout or done.stderr.strip() != message:
        raise e2e.Failure("vanudoc cat %s gave %d: %s" % (document, done.returncode,
                                                            done.stdout + done.stderr))
    picture = os.path.join(work, "frame.png")
    done = t.run_tool([t.program, "-r", document, "-f", "png", "-o", picture, "-start", "1",
                       "-end", "1"], check=False)
    if done.returncode != 1 or "Error loading document: " + message not in done.stdout:
        raise e2e.Failure("vanu -r %s gave %d: %s" % (document, done.returncode,
                                                       done.stdout + done.stderr))
    written = [name for name in os.listdir(work) if name.endswith(".png")]
    if written:
        raise e2e.Failure("vanu -r of a damaged document wrote %s" % written)


def main(t):
    work = os.path.join(t.out, "damaged")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    documents = []
    for leaf, message, golden in DAMAGED:
        shutil.copy(os.path.join(HOSTILE, leaf), work)
        documents.append((os.path.join(work, leaf), message, golden))
    before = {path: open(path, "rb").read() for path, _, _ in documents}
    for document, message, _ in documents:
        refused_outside_the_editor(t, document, message, work)
    if sorted(os.listdir(work)) != sorted(leaf for leaf, _, _ in DAMAGED):
        raise e2e.Failure("the refusals left files behind: %s" % sorted(os.listdir(work)))

    app = t.start([t.program])
    win = t.wait_window("Untitled.vanu - Vanu")
    t.settle(win)
    for document, _, golden in documents:
        t.key(win, "ctrl+o")
        dialog = t.wait_window("Open")
        docfiles.type_name(t, dialog, document)
        t.wait_window_gone("Open")
        alert = t.wait_window("Vanu")
        t.compare(alert, golden)  # the read error with the NUL's line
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

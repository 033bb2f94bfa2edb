"""Insert Text as a user meets it: Ctrl+T in the editing view of a vector layer opens the dialog,
which looks like its committed picture; the text typed over the selected field, then Return (OK),
becomes a filled shape of the layer (one fill for the text, as the dialog opens): the saved document holds them (vanudoc cat) and the
command-line renderer draws it."""

import os
import re
import shutil
import subprocess
import time

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "e2e_scripts", "square.vanu")


def vanudoc(t, *args):
    program = os.path.join(os.path.dirname(t.program), "..", "tools", "vanudoc")
    done = subprocess.run([program] + [str(a) for a in args], capture_output=True, text=True,
                          timeout=10)
    if done.returncode != 0:
        raise e2e.Failure("vanudoc %s failed (%d): %s"
                          % (" ".join(map(str, args)), done.returncode, done.stderr.strip()))
    return done.stdout


def save(t, win, path):
    before = os.stat(path).st_mtime_ns
    t.key(win, "ctrl+s")
    deadline = time.monotonic() + 5
    while os.stat(path).st_mtime_ns == before:
        if time.monotonic() > deadline:
            raise e2e.Failure("Ctrl+S did not write " + path)
        time.sleep(0.05)
    time.sleep(0.2)
    return vanudoc(t, "cat", path)


def render(t, document, name):
    """Frame 1 of the document as the command-line renderer writes it."""
    base = os.path.join(t.out, name + ".png")
    picture = os.path.join(t.out, name + "0001.png")
    if os.path.exists(picture):
        os.remove(picture)
    done = subprocess.run([t.program, "-r", document, "-f", "png", "-start", "1", "-end", "1",
                           "-o", base], capture_output=True, text=True, timeout=20)
    if done.returncode != 0 or not os.path.exists(picture):
        raise e2e.Failure("vanu -r failed (%d): %s" % (done.returncode, done.stderr.strip()))
    return picture


def shape_count(text):
    return sum(int(n) for n in re.findall(r"\bshapes (\d+)", text))


def main(t):
    # The dialog opens with the choices of the last run; this test starts from none.
    config = os.environ.get("XDG_CONFIG_HOME")
    if config:
        shutil.rmtree(config, ignore_errors=True)
        os.makedirs(config)
    document = os.path.join(t.out, "square.vanu")
    shutil.copy(DOCUMENT, document)
    app = t.start([t.program, document])
    win = t.wait_window("square.vanu - Vanu")
    t.move(win, 400, 300)
    t.settle(win)
    before = save(t, win, document)

    t.key(win, "ctrl+t")
    dialog = t.wait_window("Insert Text")
    t.settle(dialog)
    t.compare(dialog, "inserttext_dialog", tolerance=0.002, fuzz="10%")
    t.type(dialog, "Vanu")
    t.key(dialog, "Return")
    t.wait_window_gone("Insert Text")
    t.settle(win)
    after = save(t, win, document)
    added = shape_count(after) - shape_count(before)
    # "Create one fill" is on at first: the four letters are one filled shape.
    if added != 1:
        raise e2e.Failure("Insert Text \"Vanu\" made %d shapes, not 1:\n%s" % (added, after))
    if after.count("\n") < before.count("\n") + 40:
        raise e2e.Failure("the letters' points are not in the saved document")
    t.close(app)

    # Frame 1 rendered from the original and from the saved document: the letters are
    # the difference.
    original = render(t, DOCUMENT, "before")
    edited = render(t, document, "after")
    done = subprocess.run(["compare", "-metric", "AE", "-fuzz", "10%", original, edited,
                           os.path.join(t.out, "render-diff.png")],
                          capture_output=True, text=True, timeout=10)
    differing = int(float(done.stderr.split()[0]))
    if differing < 100:
        raise e2e.Failure("the rendered document shows no letters (%d pixels differ)"
                          % differing)

e2e.run(main)

"""The ".vanu" file type takes effect: once the editor has started with a data folder of its
own, the user's MIME database there (what file managers read) maps *.vanu to the program's type.
A command-line render with another fresh home writes none of it, and no settings either.
Skipped where update-mime-database (shared-mime-info) is not installed."""

import os
import shutil
import sys

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "e2e_scripts", "square.vanu")
TYPE_LINE = "application/x-vnd.qe_vanudoc:*.vanu"
SKIPPED = 77


def fresh_home(t, name):
    home = os.path.join(t.out, name)
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(home)
    return home, {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
                  "XDG_DATA_HOME": os.path.join(home, "data")}


def globs(home):
    try:
        with open(os.path.join(home, "data", "mime", "globs2")) as f:
            return f.read()
    except OSError:
        return ""


def everything_below(folder):
    found = []
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            found.append(os.path.relpath(os.path.join(root, name), folder))
    return sorted(found)


def main(t):
    if shutil.which("update-mime-database") is None:
        print("SKIPPED: update-mime-database is not installed (shared-mime-info)")
        sys.exit(SKIPPED)

    home, env = fresh_home(t, "editor-home")
    app = t.start([t.program], env=env)
    t.wait_window("Untitled.vanu - Vanu")
    t.wait_for(lambda: any(line.endswith(TYPE_LINE) for line in globs(home).splitlines()),
               "the user's MIME database to map *.vanu to the document type")
    t.close(app)

    home, env = fresh_home(t, "render-home")
    work = os.path.join(t.out, "render-work")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    document = os.path.join(work, "square.vanu")
    shutil.copy(DOCUMENT, document)
    render = t.start([t.program, "-r", document, "-f", "png", "-end", "1",
                      "-o", os.path.join(work, "out.png")], env=env)
    t.expect_exit(render, 0)
    if not os.path.exists(os.path.join(work, "out0001.png")):
        raise e2e.Failure("the render wrote no out0001.png: %s" % everything_below(work))
    if everything_below(home):
        raise e2e.Failure("vanu -r wrote into a fresh home: %s" % everything_below(home))


e2e.run(main)

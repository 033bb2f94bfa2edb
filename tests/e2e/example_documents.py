"""The program started on a copy of one of the shipped examples, as a user opens it."""

import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(HERE, "..", "..", "examples")


def open_example(t, name):
    """Copies examples/NAME into a fresh folder and starts the program on it; answers the
    program and its main window once the Tools window is up too."""
    doc = os.path.join(t.fresh_folder("work"), name)
    shutil.copy(os.path.join(EXAMPLES, name), doc)
    app = t.start([t.program, doc])
    win = t.wait_window(name + " - Vanu")
    t.wait_window("Tools")
    return app, win

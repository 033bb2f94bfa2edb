"""Keys copied in the Timeline survive a frame typed into its time field: a band over the
square's two translation keys (frames 1 and 3), Copy, 24 typed into the field and Return, Paste
puts them at 24 and 26; then 40 typed and Paste once more puts them at 40 and 42, as after a
click on the ruler. The document is then saved with Ctrl+S and its keys read from the file."""

import os
import re
import shutil

import vanu_e2e as e2e
from timeline_steps import type_frame

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
# In the Timeline: the band from right of the frame-3 key down, to left of the frame-1 key up,
# on the translation row only; the toolbar's Copy and Paste buttons.
BAND = ((72, 131), (40, 119))
COPY_BUTTON = (419, 10)
PASTE_BUTTON = (472, 10)
TYPED = ["24", "40"]
KEYS = [1, 3, 24, 26, 40, 42]


def translation_keys(text):
    """The frames of the first layer's translation keys in the document's text."""
    match = re.search(r"^\ttranslation\n\t\[\n\t\tkeys (\d+)\n((?:\t\t\t.*\n)*)", text, re.M)
    if match is None:
        raise e2e.Failure("no translation channel in:\n" + text)
    return [int(line.split()[0]) for line in match.group(2).splitlines()]


def main(t):
    work = t.fresh_folder("work")
    doc = os.path.join(work, "square.vanu")
    shutil.copy(DOCUMENT, doc)
    app = t.start([t.program, doc])
    win = t.wait_window("square.vanu - Vanu")
    timeline = t.wait_window("Timeline")
    t.wait_window("Tools")
    t.settle(win)
    t.settle(timeline)

    t.drag(timeline, *BAND[0], *BAND[1])
    t.click(timeline, *COPY_BUTTON)
    for typed in TYPED:
        t.step("Paste after %s typed into the time field" % typed)
        type_frame(t, timeline, typed)
        t.settle(timeline)
        t.click(timeline, *PASTE_BUTTON)
        t.settle(timeline)
    # Saved once: Ctrl+S is a key for the current tool as well, after which the panels are
    # rebuilt and the copy is gone.
    got = translation_keys(t.save(win, doc))
    if got != KEYS:
        raise e2e.Failure("after Copy and Paste at %s typed, the translation keys are at %s, "
                          "not %s" % (" and ".join(TYPED), got, KEYS))
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

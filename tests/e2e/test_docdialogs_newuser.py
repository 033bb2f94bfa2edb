"""Project Settings and Rescale Keyframes tried as a new user would, in the program's own window
on a copy of the example ball_path.vanu (160 x 120 at 24 fps, the ball keyed at frames 1, 7, 12,
18 and 24): File > Project Settings..., 640, Tab, 480, Tab, 30, Return; then Animation >
Rescale Keyframes..., "Rescale entire document" ticked, frames 1 to 24 onto 1 to 48, OK and Yes
in the warning; Ctrl+S. vanudoc shows the new size and rate in the saved file, and the keys at
frames 2, 14, 24, 36 and 48."""

import os
import re
import shutil

import vanu_e2e as e2e

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                       "ball_path.vanu")
# Menu titles and items in the main window, as the menus' golden pictures show them.
FILE_MENU = (22, 8)
PROJECT_SETTINGS_ITEM = (70, 131)
ANIMATION_MENU = (219, 8)
RESCALE_ITEM = (260, 131)
# The Rescale Keyframes dialog's box and fields, as its golden picture shows them.
WHOLE_DOCUMENT_BOX = (87, 17)
START_FIELDS = {"start": (137, 43), "new start": (137, 69), "end": (292, 43),
                "new end": (292, 69)}


def type_into(t, win, place, text):
    t.click(win, *place)
    t.key(win, "ctrl+a")
    t.type(win, text)


def translation_frames(text):
    """The frames of the first layer's translation keys in vanudoc's listing."""
    block = text.split("translation", 1)[1].split("]", 1)[0]
    return [int(key) for key in re.findall(r"^\s*(\d+) \d+ \S+ \S+ ", block, re.M)]


def main(t):
    document = os.path.join(t.out, "ball_path.vanu")
    shutil.copy(EXAMPLE, document)
    app = t.start([t.program, document])
    win = t.wait_window("ball_path.vanu - Vanu")
    t.settle(win)

    t.click(win, *FILE_MENU)
    t.settle(win)
    t.click(win, *PROJECT_SETTINGS_ITEM)
    dialog = t.wait_window("Project Settings")
    t.settle(dialog)
    t.type(dialog, "640")       # the width field opens focused, its text selected
    t.key(dialog, "Tab")
    t.type(dialog, "480")
    t.key(dialog, "Tab")
    t.type(dialog, "30")
    t.key(dialog, "Return")
    t.wait_window_gone("Project Settings")

    t.click(win, *ANIMATION_MENU)
    t.settle(win)
    t.click(win, *RESCALE_ITEM)
    dialog = t.wait_window("Rescale Keyframes")
    t.settle(dialog)
    t.click(dialog, *WHOLE_DOCUMENT_BOX)
    for name, value in (("start", "1"), ("new start", "1"), ("end", "24"), ("new end", "48")):
        type_into(t, dialog, START_FIELDS[name], value)
    t.key(dialog, "Return")
    warning = t.wait_window("Vanu")
    t.key(warning, "Return")    # Yes
    t.wait_window_gone("Rescale Keyframes")

    saved = t.save(win, document)
    if not re.search(r"^dimensions 640 480$", saved, re.M):
        raise e2e.Failure("the saved file is not 640 x 480:\n" + saved[:400])
    if not re.search(r"^fps 30$", saved, re.M):
        raise e2e.Failure("the saved file is not at 30 fps:\n" + saved[:400])
    frames = translation_frames(saved)
    if frames != [2, 14, 24, 36, 48]:
        raise e2e.Failure("the ball's keys are at %s, not 2, 14, 24, 36, 48:\n%s"
                          % (frames, saved))
    t.close(app)


e2e.run(main)

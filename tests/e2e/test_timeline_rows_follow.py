"""The Timeline's rows show what a command of the Actions window or of the Timeline changed, at
once: on examples/arm.vanu with a bone selected, a new action "walk" keyed at frame 12 is put
in as a reference at frame 6 of the main timeline, which shows its bar, named, on the bone
angle row and on the selected bone's. Rename... in the Actions window's menu calls it "stroll":
both bars read "stroll" straight away. The reference key copied with Alt+C and pasted with
Alt+V at frame 30 shows in both rows, though only the first one's key was copied."""

import vanu_e2e as e2e
from example_documents import open_example
from timeline_steps import type_frame

UPPER_BONE = (455, 380)            # in the main window: the upper arm bone
# In the Actions window: the New Action and Insert Reference buttons, the rows.
NEW_ACTION = (10, 8)
INSERT_REFERENCE = (38, 8)
MAINLINE_ROW = (40, 30)
ACTION_ROW = (40, 48)
RENAME_ITEM = (70, 102)            # of the menu a right click on the action's row opens
# In the Timeline: the bone angle row at frame 12 and the menu's Add Keyframe; the reference
# key at frame 6; the bone angle rows from frame 0 to 43.
ANGLE_AT_12 = (133, 73)
ADD_KEYFRAME = (190, 82)
REFERENCE_KEY = (85, 73)
ANGLE_ROWS = (30, 64, 350, 36)


def name_action(t, name):
    dialog = t.wait_window("Action Name")
    t.settle(dialog)
    t.key(dialog, "ctrl+a")
    t.type(dialog, name)
    t.key(dialog, "Return")
    t.wait_window_gone("Action Name")


def double_click(t, win, x, y):
    t.pause_past_double_click()
    t.move(win, x, y)
    t.xdotool("click", "--repeat", 2, "--delay", 80, 1)


def main(t):
    app, win = open_example(t, "arm.vanu")
    timeline = t.wait_window("Timeline")
    t.settle(win)
    t.settle(timeline)

    t.step("a bone selected and an action made and keyed")
    t.key(win, "z")
    t.click(win, *UPPER_BONE)
    t.settle(win)
    t.key(win, "ctrl+k")
    actions = t.wait_window("Actions")
    t.settle(actions)
    t.focus(actions)
    t.click(actions, *NEW_ACTION)
    name_action(t, "walk")
    t.settle(actions)
    t.click(timeline, *ANGLE_AT_12, button=3)
    t.settle(timeline)
    t.click(timeline, *ADD_KEYFRAME)
    t.settle(timeline)

    t.step("the action put in as a reference at frame 6 of the main timeline")
    double_click(t, actions, *MAINLINE_ROW)
    t.settle(actions)
    type_frame(t, timeline, "6")
    t.settle(timeline)
    t.pause_past_double_click()
    t.click(actions, *ACTION_ROW)
    t.settle(actions)
    t.click(actions, *INSERT_REFERENCE)
    t.compare(timeline, "timeline_rows_reference", crop=ANGLE_ROWS)

    t.step("the action renamed")
    t.pause_past_double_click()
    t.click(actions, *ACTION_ROW, button=3)
    t.settle(actions)
    t.click(actions, *RENAME_ITEM)
    name_action(t, "stroll")
    t.compare(timeline, "timeline_rows_renamed", crop=ANGLE_ROWS)

    t.step("the reference key copied and pasted at frame 30")
    t.click(timeline, *REFERENCE_KEY)
    t.settle(timeline)
    t.key(timeline, "alt+c")
    type_frame(t, timeline, "30")
    t.settle(timeline)
    t.key(timeline, "alt+v")
    t.compare(timeline, "timeline_rows_pasted", crop=ANGLE_ROWS)
    t.close(app)


e2e.run(main)

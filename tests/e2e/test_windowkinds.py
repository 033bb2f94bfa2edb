"""What a window manager learns of the program's windows, and the Copy Current Frame journey that
opens a question from a modal dialog, in the program's own windows on a copy of the example
ball_path.vanu (the ball keyed at frames 1, 7, 12, 18 and 24).

xprop shows each kind of window with its type and owner: the Layers and Tools windows are
utility windows belonging to the main window, the Copy Current Frame dialog and its warning are
modal dialogs (the warning belongs to the dialog) whose size cannot change, and the About box
is a popup belonging to the main window. Animation > Copy Current Frame..., frame 30, "Copy
entire document" ticked, Return asks the warning; "No" leaves the dialog open above the main
window (the stacking order of the screen) with the keyboard (Return typed without choosing a
window asks again), and after another "No" a click on its OK button asks again; "Yes" copies
the frame, and the saved file has a key at frame 30. The second time, frame 40: the warning's
close box answers as Escape does ("No"), the dialog's close box then cancels it, and the saved
file has no key at 40.

The Motif hints say that the dialogs and the tool windows neither minimise nor maximise, and
that the Tools window does not close. With VANU_E2E_WINDOW_MANAGER=openbox the same runs under
openbox, which also says which actions each dialog's frame allows: neither maximises, both
close."""

import os
import re
import shutil

import vanu_e2e as e2e

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                       "ball_path.vanu")
# Menu titles and items in the main window, as the menus' golden pictures show them.
ANIMATION_MENU = (219, 8)
COPY_FRAME_ITEM = (260, 146)
HELP_MENU = (457, 8)
ABOUT_ITEM = (495, 56)
# The Copy Current Frame dialog's box and OK button.
WHOLE_DOCUMENT_BOX = (73, 16)
OK_BUTTON = (168, 356)

MAXIMISE = ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT")
CLOSE = "_NET_WM_ACTION_CLOSE"
# _MOTIF_WM_HINTS: the flag that the functions are given, and three of them.
MOTIF_FUNCTIONS = 1
MOTIF_MINIMISE = 8
MOTIF_MAXIMISE = 16
MOTIF_CLOSE = 32


def prop(t, win, name):
    """The value xprop prints for one property of the window; None when it is not set."""
    out = t.run_tool(["xprop", "-id", win.id, name]).stdout
    if "not found" in out or "no such atom" in out:
        return None
    return out.split("=", 1)[1].strip() if "=" in out else out.split(":", 1)[1].strip()


def owner_of(t, win):
    value = prop(t, win, "WM_TRANSIENT_FOR")
    match = re.search(r"0x[0-9a-f]+", value or "")
    return int(match.group(0), 16) if match else None


def size_limits(t, win):
    """The minimum and the maximum size of WM_NORMAL_HINTS, as (w, h) pairs (None: not set)."""
    out = t.run_tool(["xprop", "-id", win.id, "WM_NORMAL_HINTS"]).stdout
    limits = []
    for which in ("minimum", "maximum"):
        match = re.search(which + r" size: (\d+) by (\d+)", out)
        limits.append((int(match.group(1)), int(match.group(2))) if match else None)
    return limits


def expect_kind(t, win, kind, owner, modal):
    """The window's type, owner and modal state as a window manager reads them."""
    found = prop(t, win, "_NET_WM_WINDOW_TYPE")
    if found != "_NET_WM_WINDOW_TYPE_" + kind:
        raise e2e.Failure("\"%s\" has the window type %s, not %s" % (win.name, found, kind))
    if owner_of(t, win) != int(owner.id):
        raise e2e.Failure("\"%s\" belongs to %s, not to \"%s\" (0x%x)" % (
            win.name, prop(t, win, "WM_TRANSIENT_FOR"), owner.name, int(owner.id)))
    state = prop(t, win, "_NET_WM_STATE") or ""
    if ("_NET_WM_STATE_MODAL" in state) != modal:
        raise e2e.Failure("\"%s\" has the state \"%s\"; modal should be %s"
                          % (win.name, state, modal))


def expect_fixed_size(t, win):
    _, _, width, height = win.geometry()
    minimum, maximum = size_limits(t, win)
    if minimum != (width, height) or maximum != (width, height):
        raise e2e.Failure("\"%s\" is %d x %d but may be sized from %s to %s"
                          % (win.name, width, height, minimum, maximum))


def expect_frame(t, win, closes):
    """The frame neither minimises nor maximises and closes or not, as the Motif hints that
    window managers read say it; under a window manager, the actions it allows agree. (Openbox
    keeps minimising for every dialog, which then goes with its owner, so only maximising and
    closing are asked of it.)"""
    hints = [int(v, 16) for v in (prop(t, win, "_MOTIF_WM_HINTS") or "").split(",")]
    if len(hints) != 5 or not hints[0] & MOTIF_FUNCTIONS:
        raise e2e.Failure("\"%s\" has no Motif functions: %s" % (win.name, hints))
    if hints[1] & (MOTIF_MINIMISE | MOTIF_MAXIMISE) or bool(hints[1] & MOTIF_CLOSE) != closes:
        raise e2e.Failure("\"%s\" has the Motif functions 0x%x" % (win.name, hints[1]))
    if not os.environ.get("VANU_E2E_WINDOW_MANAGER"):
        return
    t.wait_for(lambda: prop(t, win, "_NET_WM_ALLOWED_ACTIONS") is not None,
               "the window manager to set the actions of \"%s\"" % win.name)
    actions = prop(t, win, "_NET_WM_ALLOWED_ACTIONS")
    wrong = [action for action in MAXIMISE if action in actions]
    if (CLOSE in actions) != closes:
        wrong.append(CLOSE + (" missing" if closes else ""))
    if wrong:
        raise e2e.Failure("\"%s\" allows %s: %s" % (win.name, ", ".join(wrong), actions))


def stacking(t):
    """Top-level windows from the bottom of the screen's stack to the top."""
    if os.environ.get("VANU_E2E_WINDOW_MANAGER"):
        out = t.run_tool(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]).stdout
        return [int(value, 16) for value in re.findall(r"0x[0-9a-f]+", out)]
    out = t.run_tool(["xwininfo", "-root", "-children"]).stdout
    ids = [int(value, 16) for value in re.findall(r"^\s+(0x[0-9a-f]+)", out, re.M)]
    return list(reversed(ids))     # xwininfo lists the top first


def expect_above(t, upper, lower):
    order = stacking(t)
    if order.index(int(upper.id)) < order.index(int(lower.id)):
        raise e2e.Failure("\"%s\" is below \"%s\" in the stacking order %s"
                          % (upper.name, lower.name, [hex(i) for i in order]))


def translation_frames(text):
    """The frames of the first layer's translation keys in vanudoc's listing."""
    block = text.split("translation", 1)[1].split("]", 1)[0]
    return [int(key) for key in re.findall(r"^\s*(\d+) \d+ \S+ \S+ ", block, re.M)]


def open_copy_frame(t, win, frame):
    t.click(win, *ANIMATION_MENU)
    t.settle(win)
    t.click(win, *COPY_FRAME_ITEM)
    dialog = t.wait_window("Copy Current Frame")
    t.settle(dialog)
    t.type(dialog, str(frame))     # the frame field opens focused, its text selected
    t.click(dialog, *WHOLE_DOCUMENT_BOX)
    return dialog


def main(t):
    document = os.path.join(t.out, "ball_path.vanu")
    shutil.copy(EXAMPLE, document)
    app = t.start([t.program, document])
    win = t.wait_window("ball_path.vanu - Vanu")
    t.settle(win)

    t.step("the tool windows' properties")
    for name, closes in (("Layers", True), ("Tools", False)):
        tool = t.wait_window(name)
        expect_kind(t, tool, "UTILITY", win, False)
        hints = [int(v, 16) for v in (prop(t, tool, "_MOTIF_WM_HINTS") or "0").split(",")]
        if len(hints) != 5 or bool(hints[1] & MOTIF_CLOSE) != closes or hints[1] & (
                MOTIF_MINIMISE | MOTIF_MAXIMISE):
            raise e2e.Failure("\"%s\" has the Motif hints %s" % (name, hints))

    dialog = open_copy_frame(t, win, 30)
    t.step("the dialog's properties")
    expect_kind(t, dialog, "DIALOG", win, True)
    expect_fixed_size(t, dialog)
    expect_frame(t, dialog, True)
    t.key(dialog, "Return")
    warning = t.wait_window("Vanu")
    t.step("the warning's properties")
    expect_kind(t, warning, "DIALOG", dialog, True)
    expect_fixed_size(t, warning)
    expect_frame(t, warning, True)
    t.key(warning, "n")
    t.wait_window_gone("Vanu")
    dialog = t.wait_window("Copy Current Frame")
    t.step("the dialog to stay above the main window")
    expect_above(t, dialog, win)
    # Return typed where the keyboard is, without choosing a window: the dialog has it back.
    t.xdotool("key", "Return")
    warning = t.wait_window("Vanu")
    t.key(warning, "n")
    t.wait_window_gone("Vanu")
    dialog = t.wait_window("Copy Current Frame")
    t.click(dialog, *OK_BUTTON)    # reaches the dialog only when it is on top
    warning = t.wait_window("Vanu")
    t.key(warning, "y")
    t.wait_window_gone("Copy Current Frame")
    frames = translation_frames(t.save(win, document))
    if 30 not in frames:
        raise e2e.Failure("no key at frame 30 after Yes: the keys are at %s" % frames)

    dialog = open_copy_frame(t, win, 40)
    t.key(dialog, "Return")
    warning = t.wait_window("Vanu")
    t.close_box(warning)           # as Escape: "No", and the dialog stays
    t.wait_window_gone("Vanu")
    dialog = t.wait_window("Copy Current Frame")
    expect_above(t, dialog, win)
    t.close_box(dialog)            # as Cancel
    t.wait_window_gone("Copy Current Frame")
    frames = translation_frames(t.save(win, document))
    if 40 in frames:
        raise e2e.Failure("the close box copied the frame: the keys are at %s" % frames)

    t.click(win, *HELP_MENU)
    t.settle(win)
    t.click(win, *ABOUT_ITEM)
    about = t.wait_window("Vanu")
    t.step("the About box's properties")
    expect_kind(t, about, "POPUP_MENU", win, True)
    t.key(about, "Escape")
    t.wait_window_gone("Vanu")
    t.close(app)


e2e.run(main)

"""Where the program's windows open and what they show, on a 1600 x 1000 screen without a window
manager and under openbox, each reached from the main window's menus as a user reaches it:
- Scripts > Insert > Rectangle... and Oval... and Window > Actions: the window manager is given
  the whole title (WM_NAME and _NET_WM_NAME) and, under openbox, draws it whole (the title bar
  against its golden picture);
- the Actions window and File > Batch Export... open on the screen and clear of the Timeline
  and the other tool windows (geometry from the X server);
- File > Save As..., and Ctrl+S on the untitled document: while the dialog is open, the editing
  view shows the document as before it opened, wherever the dialog does not cover it."""

import os
import subprocess

import submenu_clicks
import vanu_e2e as e2e
import window_frames as frames

SCRIPTS_MENU = (291, 8)
INSERT_ITEM = (295, 41)
INSERT_X = 453               # Scripts > Insert's items
FIRST_INSERT_Y = 43
WINDOW_MENU = (400, 8)
ACTIONS_ITEM = (420, 116)
FILE_MENU = (22, 8)
SAVE_AS_ITEM = (50, 101)
BATCH_ITEM = (65, 236)
VIEW_AREA = (0, 48, 910, 633)     # of the editing view, in the main window
STROKE = ((336, 147), (536, 167))
# (how the window is opened, its title, the golden picture of its title bar)
TITLED = [("insert", 1, "Insert Rectangle", "title_insert_rectangle"),
          ("insert", 0, "Insert Oval", "title_insert_oval"),
          ("actions", None, "Actions", "title_actions")]


def open_window(t, main, how, index):
    if how == "insert":
        submenu_clicks.choose(t, main, SCRIPTS_MENU, INSERT_ITEM, INSERT_X, FIRST_INSERT_Y,
                              index)
    elif how == "actions":
        t.click(main, *WINDOW_MENU)
        t.click(main, *ACTIONS_ITEM)
    elif how == "batch":
        t.click(main, *FILE_MENU)
        t.click(main, *BATCH_ITEM)


def close_window(t, win, how):
    if how == "insert":
        t.key(win, "Escape")
    else:
        t.close_box(win)
    t.wait_window_gone(win.name)


def check_title(t, win, golden, managed):
    for prop in ("WM_NAME", "_NET_WM_NAME"):
        out = t.run_tool(["xprop", "-id", str(win.id), prop]).stdout
        if ('"%s"' % win.name) not in out:
            raise e2e.Failure("%s of \"%s\" is %s" % (prop, win.name, out.strip()))
    if managed:
        left, right, top, _ = frames.frame_extents(t, win.id)
        width = win.geometry()[2]
        t.compare(win, golden, tolerance=0.01, crop=(-left, -top, width + left + right, top))


def masked(t, path, rect, out):
    """The picture at path with rect (left, top, right, bottom, edges excluded) blacked out."""
    t.run_tool(["convert", path, "-fill", "black", "-draw",
                "rectangle %d,%d %d,%d" % (rect[0], rect[1], rect[2] - 1, rect[3] - 1), out])
    return out


def check_view_behind(t, main, before, dialog):
    """The view's picture now equals before, outside the dialog's frame."""
    mx, my, _, _ = main.geometry()
    d = frames.outer_rect(t, dialog.id)
    cover = (d[0] - mx - VIEW_AREA[0], d[1] - my - VIEW_AREA[1],
             d[2] - mx - VIEW_AREA[0], d[3] - my - VIEW_AREA[1])
    expected = masked(t, before, cover, os.path.join(t.out, "view-expected.png"))
    shot = t.settle(main, crop=VIEW_AREA)
    actual = masked(t, shot, cover, os.path.join(t.out, "view-during.png"))
    diff = os.path.join(t.out, "view-diff.png")
    count = e2e.differing_pixels(t, expected, actual, "10%", diff)
    allowed = 0.002 * VIEW_AREA[2] * VIEW_AREA[3]
    if count > allowed:
        raise e2e.Failure("with \"%s\" open, %d pixels of the view differ from the view "
                          "before (allowed %d); see %s and %s"
                          % (dialog.name, count, allowed, actual, diff))


def main(t):
    managed = t.start_asked_window_manager()
    config = os.environ["XDG_CONFIG_HOME"]
    for entry in os.listdir(config):
        subprocess.run(["rm", "-rf", os.path.join(config, entry)], check=False)
    app = t.start([t.program])
    main = t.wait_window("Untitled.vanu - Vanu")
    for name in frames.TOOL_WINDOWS:
        t.wait_window(name)
    t.settle(main)

    for how, index, title, golden in TITLED:
        t.step("the window \"%s\"" % title)
        open_window(t, main, how, index)
        win = t.wait_window(title)
        t.settle(win)
        check_title(t, win, golden, managed)
        if how == "actions":
            frames.expect_clear(t, win)
        close_window(t, win, how)

    open_window(t, main, "batch", None)
    batch = t.wait_window("Vanu Batch Export")
    t.settle(batch)
    frames.expect_clear(t, batch)
    close_window(t, batch, "batch")

    t.drag(main, *STROKE[0], *STROKE[1])
    before = os.path.join(t.out, "view-before.png")
    os.replace(t.settle(main, crop=VIEW_AREA), before)
    for opening in ("menu", "ctrl+s"):
        t.step("the view behind Save As opened by %s" % opening)
        if opening == "menu":
            t.click(main, *FILE_MENU)
            t.click(main, *SAVE_AS_ITEM)
        else:
            t.key(main, "ctrl+s")
        dialog = t.wait_window("Save As")
        t.settle(dialog)
        check_view_behind(t, main, before, dialog)
        t.key(dialog, "Escape")
        t.wait_window_gone("Save As")
    t.close(app)


e2e.run(main)

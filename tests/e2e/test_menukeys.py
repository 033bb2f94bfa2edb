"""Keys while a menu of the menu bar is open, as a user presses them: Escape closes the menu
and nothing else happens (the window looks as before the menu opened, the first time and the
second); a menu shortcut closes the menu and does its command: Ctrl+Z with the Edit menu open
takes back a paste, Ctrl+S with the File menu open saves (vanudoc cat of the saves)."""

import os
import shutil

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "e2e_scripts", "square.vanu")
FILE_TITLE, EDIT_TITLE = (18, 8), (52, 8)  # the first two titles of the menu bar
MENUS = (0, 0, 600, 340)    # the part of the window where the menus open


def shot(t, win, name):
    path = os.path.join(t.out, name + ".png")
    shutil.copy(t.settle(win, crop=MENUS), path)
    return path


def wait_picture(t, win, reference, same, what):
    """Waits until the menus' part of the window is (same) or is no longer (not same) the
    picture at reference."""
    def matches():
        now = t.settle(win, crop=MENUS)
        return (e2e.differing_pixels(t, reference, now, "10%", None) == 0) == same
    t.wait_for(matches, what)


def open_menu(t, win, title, closed):
    t.click(win, *title)
    wait_picture(t, win, closed, False, "the menu to open")


def main(t):
    document = os.path.join(t.out, "square.vanu")
    shutil.copy(DOCUMENT, document)
    app = t.start([t.program, document])
    win = t.wait_window("square.vanu - Vanu")
    t.focus(win)
    t.move(win, 400, 300)
    start = shot(t, win, "start")

    for title in (FILE_TITLE, EDIT_TITLE):
        open_menu(t, win, title, start)
        t.move(win, 400, 300)
        t.key(win, "Escape")
        wait_picture(t, win, start, True, "Escape to close the menu")

    t.key(win, "ctrl+a")
    before = t.save(win, document)
    t.key(win, "ctrl+c")
    t.key(win, "ctrl+v")
    pasted = t.save(win, document)
    if pasted == before:
        raise e2e.Failure("Ctrl+C and Ctrl+V left the saved document unchanged")

    # The paste lies on the square it copies: the picture is the same without it.
    closed = shot(t, win, "pasted")
    open_menu(t, win, EDIT_TITLE, closed)
    t.key(win, "ctrl+z")
    wait_picture(t, win, closed, True, "Ctrl+Z to close the Edit menu")
    open_menu(t, win, FILE_TITLE, closed)
    saved = t.save(win, document)
    if saved != before:
        raise e2e.Failure("Ctrl+Z with the Edit menu open did not take back the paste:\n%s\n"
                          "---\n%s" % (before, saved))
    wait_picture(t, win, closed, True, "Ctrl+S to close the File menu")
    t.close(app)


e2e.run(main)

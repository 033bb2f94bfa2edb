"""What the file tests do in the main window as a user does: File > Save As... with a name typed
into the dialog, File > Open... (Ctrl+O) with a name typed, and the names a folder holds as bytes,
the way the file system keeps them."""

import os

import vanu_e2e as e2e

FILE_MENU = (22, 8)
SAVE_AS_ITEM = (50, 101)


def open_save_as(t, win):
    t.click(win, *FILE_MENU)
    t.click(win, *SAVE_AS_ITEM)     # queued after the click that opens the menu
    return t.wait_window("Save As")


def type_name(t, dialog, name):
    """Replaces the name field's text with name and confirms it with Return."""
    t.key(dialog, "ctrl+a")
    t.type(dialog, name)
    t.key(dialog, "Return")


def save_as(t, win, name, title):
    """Save As... with name typed into the dialog; answers the main window under its new title."""
    dialog = open_save_as(t, win)
    type_name(t, dialog, name)
    t.wait_window_gone("Save As")
    return t.wait_window(title)


def names_in(folder):
    """The names in the folder as the bytes the file system holds."""
    return sorted(os.listdir(os.fsencode(folder)))


def expect_names(folder, names):
    wanted = sorted(name.encode("utf-8") for name in names)
    found = names_in(folder)
    if found != wanted:
        raise e2e.Failure("%s holds %r, not %r" % (folder, found, wanted))


def quit_program(t, app):
    """Ends the program, which the session then no longer watches, so another may start."""
    t.close(app)
    t.apps.remove(app)

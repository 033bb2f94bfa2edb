"""File > Export Animation as the export journeys drive it: the menu item, the dialog's last
frame and format popup, and its save dialog answered with a typed path. Places are in the
windows' own pixels."""

FILE_TITLE = (15, 7)
EXPORT_ITEM = (60, 221)     # "Export Animation..." in the open File menu
FORMAT_POPUP = (262, 47)
MENU_TOP = 63               # the first item of the menu that opens below the popup
ITEM_HEIGHT = 15
PNG_ITEM = 3                # JPEG, BMP, Targa, PNG, PSD, then AVI and QuickTime Movie, SWF
AVI_ITEM = 5
SWF_ITEM = 7
OK_BUTTON = (320, 378)
END_FIELD = (262, 18)


def open_export(t, win):
    """File > Export Animation...; answers its dialog, not yet settled."""
    t.click(win, *FILE_TITLE)
    t.settle(win)
    t.click(win, *EXPORT_ITEM)
    return t.wait_window("Export Animation")


def type_last_frame(t, dialog, last):
    t.click(dialog, *END_FIELD)
    t.key(dialog, "ctrl+a")
    t.type(dialog, str(last))


def choose_format(t, dialog, item):
    t.click(dialog, *FORMAT_POPUP)
    t.settle(dialog)
    t.click(dialog, FORMAT_POPUP[0], MENU_TOP + item * ITEM_HEIGHT)
    t.settle(dialog)


def export_to(t, dialog, path):
    """OK, then the save dialog answered with path typed into it."""
    t.click(dialog, *OK_BUTTON)
    save = t.wait_window("Save As")
    t.settle(save)
    t.key(save, "ctrl+a")
    t.type(save, path)
    t.key(save, "Return")


def start_export(t, win, path, item, first, last=None):
    """Export Animation to path. The first export of a session chooses the format item (and
    the last frame, when given); later ones keep the dialog's choices."""
    dialog = open_export(t, win)
    t.settle(dialog)
    if first:
        if last is not None:
            type_last_frame(t, dialog, last)
        choose_format(t, dialog, item)
    export_to(t, dialog, path)

"""The main window's submenus reached as a user reaches them: a click on the menu's title, the
pointer onto the submenu's item, along its row into the submenu, a click on the item."""

FILE_MENU = (22, 8)
IMPORT_ITEM = (60, 161)
IMPORT_X = 280                  # File > Import's items
FIRST_IMPORT_Y = 162
VIEW_MENU = (343, 8)
DIRECTION_ITEM = (150, 41)
DIRECTION_X = 601               # View > Direction's items
FIRST_DIRECTION_Y = 43
ITEM_HEIGHT = 15


def choose(t, win, title, item, submenu_x, first_y, index):
    # The input is queued in order: the pointer reaches the menu after it has opened.
    t.click(win, *title)
    t.move(win, *item)
    y = first_y + index * ITEM_HEIGHT
    t.move(win, submenu_x - 40, item[1])
    t.move(win, submenu_x, y)
    t.click(win, submenu_x, y)


def choose_import(t, win, index):
    choose(t, win, FILE_MENU, IMPORT_ITEM, IMPORT_X, FIRST_IMPORT_Y, index)


def choose_direction(t, win, index):
    choose(t, win, VIEW_MENU, DIRECTION_ITEM, DIRECTION_X, FIRST_DIRECTION_Y, index)

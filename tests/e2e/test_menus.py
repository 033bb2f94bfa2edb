"""Menus in a real window: a title of the menu bar clicked, the pointer moved into a submenu
and an item of it clicked; how the open menu and its submenu look; a Ctrl shortcut; a choice
from a show-checked popup-menu button; how checked items look."""

import re

import vanu_e2e as e2e

FILE_TITLE = (12, 8)
ROW = 15               # the line height of the small bold and regular fonts
OPEN_RECENT = 3        # File: New, Open..., -, Open Recent, -, Quit
STORYBOARD = 2         # Recent: walk-cycle, title-card, storyboard
VIEW_TITLE = (100, 8)
RULERS = 1             # View: Grid (checked, Ctrl+G), Rulers, Onion Skin (checked)
QUALITY_BUTTON = (360, 209)
FINAL = 2              # Quality: Draft, Medium, Final


def shown(t, app, title):
    """The frame (left, top, right, bottom) of the menu that the program says opened."""
    line = t.expect_line(app, r"^shown %s -?\d+ -?\d+ -?\d+ -?\d+$" % re.escape(title))
    return tuple(int(v) for v in line.split()[2:])


def item_point(frame, index):
    """A point well inside item index of a menu's first column."""
    return frame[0] + 30, frame[1] + 2 + index * ROW + ROW // 2


def main(t):
    app = t.start([t.program])
    t.expect_line(app, r"^ready$")
    win = t.wait_window("E2E Menus")
    t.settle(win)

    t.click(win, *FILE_TITLE)           # a quick click: the menu stays open
    file_menu = shown(t, app, "File")
    t.move(win, *item_point(file_menu, OPEN_RECENT))
    recent = shown(t, app, "Recent")
    t.move(win, *item_point(recent, 0))
    t.move(win, *item_point(recent, STORYBOARD))
    t.compare(win, "menus_open", tolerance=0.002, fuzz="10%")
    t.click(win, *item_point(recent, STORYBOARD))
    t.expect_line(app, r"^menu 113$")

    t.key(win, "ctrl+z")
    t.expect_line(app, r"^menu 201$")

    t.click(win, *VIEW_TITLE)
    view = shown(t, app, "View")
    t.move(win, *item_point(view, RULERS))
    t.compare(win, "menus_checked", tolerance=0.002, fuzz="10%", crop=(0, 0, 260, 80))
    t.click(win, 200, 250)             # outside: the menu closes and nothing is chosen

    t.click(win, *QUALITY_BUTTON)
    quality = shown(t, app, "Quality")
    t.click(win, *item_point(quality, FINAL))
    t.expect_line(app, r"^menu 403$")
    t.close(app)


e2e.run(main)

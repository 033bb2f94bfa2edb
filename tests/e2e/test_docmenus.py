"""The program's nine menus as a user meets them: each menu opened with a click on its title in
the menu bar looks like its committed picture (the Scripts menu holds the fixture menu scripts,
one submenu for their folder), a menu script runs from the Scripts menu, Ctrl+N opens a new
document, and Ctrl+Z after an edit made with Ctrl+A, Ctrl+C and Ctrl+V gives back the document
as it was saved before the edit (vanudoc cat of the saves before and after)."""

import os
import shutil
import subprocess

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")
DOCUMENT = os.path.join(DATA, "e2e_scripts", "square.vanu")
MENU_SCRIPTS = os.path.join(DATA, "e2e_menu_scripts")
TITLES = ["File", "Edit", "Draw", "Bone", "Animation", "Scripts", "View", "Window", "Help"]
BAR_ROWS = (3, 12)     # rows of the menu bar that the titles' letters cross
GAP = 6                # letters of one title are closer than this
MENUS = (0, 0, 600, 340)   # the part of the window where every menu opens


def program_folder(t):
    """The program beside a scripts folder of fixture menu scripts, as it is installed."""
    folder = os.path.join(t.out, "program")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    program = os.path.join(folder, "vanu")
    try:
        os.link(t.program, program)
    except OSError:
        shutil.copy2(t.program, program)
    shutil.copytree(MENU_SCRIPTS, os.path.join(folder, "scripts"))
    return program


def title_centres(t, win):
    """The x of each title's middle, from the dark columns of the menu bar's text."""
    shot = os.path.join(t.out, "bar.png")
    width = win.geometry()[2]
    t.screenshot(win, shot, crop=(0, BAR_ROWS[0], width, BAR_ROWS[1] - BAR_ROWS[0]))
    done = subprocess.run(["convert", shot, "-colorspace", "gray", "-threshold", "50%",
                           "-negate", "-scale", "%dx1!" % width, "txt:-"],
                          capture_output=True, text=True, timeout=e2e.STEP_SECONDS, check=True)
    dark = []
    for line in done.stdout.splitlines()[1:]:
        place, _, rest = line.partition(":")
        x = int(place.split(",")[0])
        value = rest.split("(")[1].split(")")[0].split(",")[0]
        if float(value.rstrip("%")) > 0:
            dark.append(x)
    runs = []
    for x in dark:
        if runs and x - runs[-1][1] < GAP:
            runs[-1][1] = x
        else:
            runs.append([x, x])
    runs = [run for run in runs if run[1] - run[0] >= 3]    # not the bar's outline
    if len(runs) != len(TITLES):
        raise e2e.Failure("found %d titles in the menu bar, not %d: %s"
                          % (len(runs), len(TITLES), runs))
    return [(left + right) // 2 for left, right in runs]


def close_menu(t, win):
    t.click(win, 700, 400)     # a click outside the menu closes it


def main(t):
    program = program_folder(t)
    document = os.path.join(t.out, "square.vanu")
    shutil.copy(DOCUMENT, document)
    app = t.start([program, document])
    win = t.wait_window("square.vanu - Vanu")
    t.move(win, 400, 300)
    t.settle(win)

    centres = title_centres(t, win)
    for name, x in zip(TITLES, centres):
        t.click(win, x, 8)
        t.compare(win, "docmenus_%s" % name.lower(), tolerance=0.002, fuzz="10%", crop=MENUS)
        close_menu(t, win)

    # A menu script from the Scripts menu: its first item, "Note Frame", above the submenu.
    scripts = centres[TITLES.index("Scripts")]
    t.click(win, scripts, 8)
    t.settle(win, crop=MENUS)
    t.click(win, scripts, 26)
    t.expect_line(app, r"^menu script ran at frame 0$")

    # The edit and its undo, each seen in a save. Selecting is no step of its own: the
    # document before the edit has its points selected.
    t.key(win, "ctrl+a")
    before = t.save(win, document)
    t.key(win, "ctrl+c")
    t.key(win, "ctrl+v")
    edited = t.save(win, document)
    if edited == before:
        raise e2e.Failure("Ctrl+A, Ctrl+C and Ctrl+V left the saved document unchanged")
    if edited.count("points 8") != 1:
        raise e2e.Failure("the pasted square is not in the saved document:\n" + edited)
    t.key(win, "ctrl+z")
    undone = t.save(win, document)
    if undone != before:
        raise e2e.Failure("Ctrl+Z did not give back the document:\n%s\n---\n%s"
                          % (before, undone))

    # Ctrl+N: the saved document goes without a question, a new one comes.
    t.key(win, "ctrl+n")
    t.wait_window("Untitled.vanu - Vanu")
    t.close(app)


e2e.run(main)

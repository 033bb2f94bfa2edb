"""The Installed Scripts dialog as a user opens it: Help > About Scripts... in the program's own
main window, beside a scripts folder of fixture tool and menu scripts (tests/data/installed_scripts).
The dialog lists the tools under the groups Draw, Fill and Other (the spacer shows nowhere, the
pencil with its icon) and the menu scripts under Effects and, after a bare separator, the one at the
top level of the menu, seen after scrolling down with the wheel; Escape closes it."""

import os
import shutil
import subprocess

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "data", "installed_scripts")
TITLES = ["File", "Edit", "Draw", "Bone", "Animation", "Scripts", "View", "Window", "Help"]
BAR_ROWS = (3, 12)     # rows of the menu bar that the titles' letters cross
GAP = 6                # letters of one title are closer than this
ABOUT_SCRIPTS_ROW = 3  # Help..., separator, About Vanu..., About Scripts...
MENU_TOP = 21          # the first row of the open menu: the bar, then a two-pixel margin
MENU_LINE = 13         # every row, separators too, is one bold line high


def program_folder(t):
    """The program beside the fixture scripts folder, as it is installed."""
    folder = os.path.join(t.out, "program")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    program = os.path.join(folder, "vanu")
    try:
        os.link(t.program, program)
    except OSError:
        shutil.copy2(t.program, program)
    shutil.copytree(SCRIPTS, os.path.join(folder, "scripts"))
    return program


def help_centre(t, win):
    """The x of the Help title's middle, from the dark columns of the menu bar's text."""
    shot = os.path.join(t.out, "bar.png")
    width = win.geometry()[2]
    t.screenshot(win, shot, crop=(0, BAR_ROWS[0], width, BAR_ROWS[1] - BAR_ROWS[0]))
    done = subprocess.run(["convert", shot, "-colorspace", "gray", "-threshold", "50%",
                           "-negate", "-scale", "%dx1!" % width, "txt:-"],
                          capture_output=True, text=True, timeout=e2e.STEP_SECONDS, check=True)
    dark = []
    for line in done.stdout.splitlines()[1:]:
        place, _, rest = line.partition(":")
        value = rest.split("(")[1].split(")")[0].split(",")[0]
        if float(value.rstrip("%")) > 0:
            dark.append(int(place.split(",")[0]))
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
    left, right = runs[TITLES.index("Help")]
    return (left + right) // 2


def main(t):
    # A placement saved by an earlier run would move the windows.
    config = os.environ["XDG_CONFIG_HOME"]
    for entry in os.listdir(config):
        shutil.rmtree(os.path.join(config, entry), ignore_errors=True)
    app = t.start([program_folder(t)])
    win = t.wait_window("Untitled.vanu - Vanu")
    t.move(win, 400, 300)
    t.settle(win)

    x = help_centre(t, win)
    t.click(win, x, 8)
    t.settle(win)
    t.click(win, x + 20, MENU_TOP + ABOUT_SCRIPTS_ROW * MENU_LINE + MENU_LINE // 2)
    dialog = t.wait_window("Installed Scripts")
    t.settle(dialog)
    t.compare(dialog, "installedscripts_open")

    # Further down, by the wheel: the menu scripts.
    t.scroll(dialog, 350, 150, -4)
    t.settle(dialog)
    t.compare(dialog, "installedscripts_menus")

    t.key(dialog, "Escape")
    t.wait_window_gone("Installed Scripts")
    t.close(app)


e2e.run(main)

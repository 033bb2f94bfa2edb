"""A menu script as a new user meets it: chosen from the Scripts menu of the program's main
window, the fixture script builds a closed four-point curve, fills it, binds it to the second
bone of a two-bone skeleton and keys that bone's angle a quarter turn further at frame 24. The
document is saved with Ctrl+S, and `vanu -r` renders frames 0 and 24 of it: the filled square
has turned with the bone about the bone's base."""

import glob
import os
import re
import shutil
import subprocess

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")
DOCUMENT = os.path.join(DATA, "e2e_scripts", "square.vanu")
MENU_SCRIPTS = os.path.join(DATA, "e2e_bone_scripts")
TITLES = ["File", "Edit", "Draw", "Bone", "Animation", "Scripts", "View", "Window", "Help"]
BAR_ROWS = (3, 12)
GAP = 6
MENUS = (0, 0, 600, 340)


def program_folder(t):
    """The program beside a scripts folder holding the fixture menu script."""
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


def scripts_title(t, win):
    """The x of the Scripts title's middle, from the dark columns of the menu bar's text."""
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
    runs = [run for run in runs if run[1] - run[0] >= 3]
    if len(runs) != len(TITLES):
        raise e2e.Failure("found %d titles in the menu bar, not %d" % (len(runs), len(TITLES)))
    left, right = runs[TITLES.index("Scripts")]
    return (left + right) // 2


def render(t, program, document, frame):
    """Frame of the document rendered by `vanu -r` to a PNG; its path."""
    out = os.path.join(t.out, "frame%d" % frame)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    done = subprocess.run([program, "-r", document, "-f", "png", "-start", str(frame),
                           "-end", str(frame), "-o", os.path.join(out, "f.png")],
                          capture_output=True, text=True, timeout=e2e.STEP_SECONDS)
    if done.returncode != 0:
        raise e2e.Failure("vanu -r failed (%d): %s %s"
                          % (done.returncode, done.stdout.strip(), done.stderr.strip()))
    pictures = sorted(glob.glob(os.path.join(out, "*.png")))
    if len(pictures) != 1:
        raise e2e.Failure("vanu -r wrote %s for frame %d" % (pictures, frame))
    return pictures[0]


def fill_centre(path):
    """The centre of the opaque white pixels, the default fill of a new shape, and their
    count; the document's own square is orange on a transparent ground."""
    done = subprocess.run(["convert", path, "txt:-"], capture_output=True, text=True,
                          timeout=e2e.STEP_SECONDS, check=True)
    xs = ys = count = 0
    for line in done.stdout.splitlines()[1:]:
        place, _, rest = line.partition(":")
        if "#FFFFFFFF" not in rest:
            continue
        x, y = (int(v) for v in place.split(","))
        xs += x
        ys += y
        count += 1
    if count == 0:
        raise e2e.Failure("no white pixels in " + path)
    return xs / count, ys / count, count


def main(t):
    program = program_folder(t)
    document = os.path.join(t.out, "arm.vanu")
    shutil.copy(DOCUMENT, document)
    app = t.start([program, document])
    win = t.wait_window("arm.vanu - Vanu")
    t.move(win, 400, 300)
    t.settle(win)

    x = scripts_title(t, win)
    t.click(win, x, 8)
    t.settle(win, crop=MENUS)
    t.click(win, x, 26)    # the folder's only script
    t.expect_line(app, r"^bound 4 points, shape 0, 2 bones$")
    t.save(win, document)
    t.close(app)

    before = fill_centre(render(t, program, document, 0))
    after = fill_centre(render(t, program, document, 24))
    # The square sits right of the lower bone's base at frame 0; a quarter turn
    # counter-clockwise carries it above the base: left and up in the picture.
    dx, dy = after[0] - before[0], after[1] - before[1]
    if not (dx < -10 and dy < -10):
        raise e2e.Failure("the square did not follow the bone: %s at frame 0, %s at frame 24"
                          % (before, after))
    if abs(after[2] - before[2]) > 0.2 * before[2]:
        raise e2e.Failure("the square changed its size: %s, %s" % (before, after))


e2e.run(main)

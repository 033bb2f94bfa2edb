"""A bone turned across the left of its base, as a user poses an arm: the two-bone arm of
tests/data/render/arm_dynamics.vanu at its last frame, 13, where the upper bone stands at 135
degrees; Shift+Right goes there, Z (Manipulate Bones) and a Shift-drag turn the upper bone 17
degrees counter-clockwise, a second one 30 degrees further, the pointer passing straight left of
the bone's base. Ctrl+S saves: the key at frame 13 is the turn made, about 182 degrees, not a
whole turn less; and `vanu -r` of frames 4, 7 and 10 shows the arm swinging counter-clockwise
from straight up towards the left, not the long way round below the base. With
VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox."""

import glob
import math
import os
import re
import shutil

import vanu_e2e as e2e
from document_frame import DocumentFrame

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "arm_dynamics.vanu")
WIDTH, HEIGHT = 160, 120
FRAME = 13
BASE = (0.0, -0.8)    # the upper bone's base, in document units
RADIUS = 0.3          # where the drags hold the bone, inside its 0.5 length
# The pointer's directions about the base, in degrees: each drag starts on the bone.
DRAGS = [(135, 152), (152, 182)]
START_ANGLE = math.pi / 2    # the upper bone at frame 1
KEY_TOLERANCE = 0.06         # radians: a pixel of the pointer at each end of two drags
# The arm's fill colour in the renders, and how far a pixel may be from it.
FILL = (51, 115, 204)
FILL_FUZZ = 40
NEAR_BASE = 0.35     # document units: the pixels of the upper bone alone
ANGLE_TOLERANCE = 8  # degrees


def at(direction):
    a = math.radians(direction)
    return BASE[0] + RADIUS * math.cos(a), BASE[1] + RADIUS * math.sin(a)


def upper_bone_keys(text):
    """The frames and values of the first bone's angle keys in the saved document: the bone's
    third channel, after its dynamics switch and its position."""
    bones = text[text.index("bones 2"):]
    channels = re.findall(r"\[\s*keys (\d+)\n((?:[ \t]*-?\d+ [^\n]*\n)*)\s*\]", bones)
    keys = {}
    for line in channels[2][1].strip().splitlines():
        fields = line.split()
        keys[int(fields[0])] = float(fields[-1])
    return keys


def render(t, document, frame):
    out = t.fresh_folder("frame%d" % frame)
    t.run_tool([t.program, "-r", document, "-f", "png", "-start", str(frame), "-end", str(frame),
                "-o", os.path.join(out, "f.png")])
    pictures = glob.glob(os.path.join(out, "*.png"))
    if len(pictures) != 1:
        raise e2e.Failure("vanu -r wrote %s for frame %d" % (pictures, frame))
    return pictures[0]


def upper_bone_direction(t, picture):
    """The direction, in degrees counter-clockwise from the right, from the base to the middle
    of the arm's fill pixels near the base."""
    done = t.run_tool(["convert", picture, "-depth", "8", "txt:-"])
    base_x = (BASE[0] + WIDTH / HEIGHT) / (2 * WIDTH / HEIGHT) * WIDTH
    base_y = (1 - BASE[1]) / 2 * HEIGHT
    reach = NEAR_BASE * HEIGHT / 2
    xs = ys = count = 0
    for line in done.stdout.splitlines()[1:]:
        place, _, rest = line.partition(":")
        colour = [int(v) for v in rest.split("(")[1].split(")")[0].split(",")[:3]]
        if max(abs(c - f) for c, f in zip(colour, FILL)) > FILL_FUZZ:
            continue
        x, y = (int(v) + 0.5 for v in place.split(","))
        if math.hypot(x - base_x, y - base_y) <= reach:
            xs, ys, count = xs + x, ys + y, count + 1
    if count < 20:
        raise e2e.Failure("%s shows only %d pixels of the arm near its base" % (picture, count))
    return math.degrees(math.atan2(base_y - ys / count, xs / count - base_x))


def main(t):
    document = os.path.join(t.out, "arm.vanu")
    shutil.copy(DOCUMENT, document)
    t.start([t.program, document])
    win = t.wait_window("arm.vanu - Vanu")
    t.settle(win)
    frame = DocumentFrame(t, win, WIDTH, HEIGHT)
    t.key(win, "shift+Right")
    t.key(win, "z")
    for start, end in DRAGS:
        x0, y0 = frame.pixel(*at(start))
        x1, y1 = frame.pixel(*at(end))
        t.xdotool("keydown", "shift")
        t.drag(win, x0, y0, x1, y1, steps=8)
        t.xdotool("keyup", "shift")
    keys = upper_bone_keys(t.save(win, document))

    turn = math.radians(DRAGS[-1][1] - DRAGS[0][0])
    expected = 3 * math.pi / 4 + turn
    if sorted(keys) != [1, FRAME] or abs(keys[FRAME] - expected) > KEY_TOLERANCE:
        raise e2e.Failure("the upper bone's angle keys are %s; frame %d should hold %.3f, "
                          "the 135 degrees it had and the %.0f degrees turned"
                          % (keys, FRAME, expected, math.degrees(turn)))
    # In between, the arm swings from straight up the shorter way to where it was posed.
    for shown in (4, 7, 10):
        share = (shown - 1) / (FRAME - 1)
        want = math.degrees(START_ANGLE + (expected - START_ANGLE) * share)
        got = upper_bone_direction(t, render(t, document, shown))
        if abs((got - want + 180) % 360 - 180) > ANGLE_TOLERANCE:
            raise e2e.Failure("at frame %d the upper arm points at %.1f degrees, not %.1f"
                              % (shown, got, want))


e2e.run(main)

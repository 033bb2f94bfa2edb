"""The editor on large drawings: the processor time the real editor's process spends on each
step of a user's journey over generated documents of one vector layer (5,000, 20,000 and 50,000
points, the last once more with its points saved selected), until the process is idle again.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/editor_steps.py --program build/app/vanu

The first table's steps: opening the document until the editing view is drawn, Select All
(Ctrl+A), one frame step (Right), choosing Translate Points (T), dragging all points, Ctrl+Z and
Ctrl+S. The second table's run opens the document with every other point saved selected and,
in Select Points (G), deletes those points, then drags a box over the left half of the drawing
and deletes what it selected, then deletes every blob but one (Ctrl+A and a Ctrl box round the
blob in the lower left corner), each deletion followed by Ctrl+Z. A deletion is checked by
saving (unmeasured) and counting the points left; an undo by saving every point back.

The editor runs with the SDL x11 driver and a home folder of its own; its processor time (user
and system, every thread) is read from /proc. A step that is not done within --limit seconds of
wall time ends the document's run and is reported as more than what it had used by then."""

import argparse
import os
import re
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import big_documents                    # noqa: E402
import vanu_e2e as e2e                  # noqa: E402
from document_frame import DocumentFrame    # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
IDLE_SECONDS = 1.0      # quiet for this long: the step is done
IDLE_TICKS = 2          # the most processor time that quiet allows (a caret, a timer)
POLL_SECONDS = 0.1
DOCUMENTS = [(5000, False), (20000, False), (50000, False), (50000, True)]
STEPS = ["open", "Select All", "frame step", "tool change", "move all", "Ctrl+Z", "Ctrl+S"]
SELECTION_STEPS = ["Delete every other", "Ctrl+Z", "box half", "Delete half", "Ctrl+Z",
                   "Delete all but one blob", "Ctrl+Z"]
MOTION_STEPS = 6            # the motion events of a drag, as the move of all points has
POINT_RECORD = re.compile(r"(\]\n\t\t-?\d+\n\t\t)(true|false)(\n)")
POINT_COUNT = re.compile(r"^\s*points (\d+)\s*$", re.M)


class TooLong(Exception):
    pass


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as stream:
        fields = stream.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])     # utime and stime


def wait_idle(app, limit):
    """The process's processor ticks once it has been quiet for IDLE_SECONDS."""
    pid = app.process.pid
    deadline = time.monotonic() + limit
    history = [(time.monotonic(), cpu_ticks(pid))]
    while True:
        time.sleep(POLL_SECONDS)
        if app.process.poll() is not None:
            raise e2e.Failure("the editor exited with %d" % app.process.returncode)
        now, ticks = time.monotonic(), cpu_ticks(pid)
        history.append((now, ticks))
        while len(history) > 1 and history[1][0] <= now - IDLE_SECONDS:
            history.pop(0)
        if history[0][0] <= now - IDLE_SECONDS and ticks - history[0][1] <= IDLE_TICKS:
            return history[0][1]
        if now > deadline:
            raise TooLong(ticks)


def every_other_selected(points):
    """The blob document with its points 0, 2, 4 ... saved selected."""
    flags = []

    def flag(match):
        flags.append(len(flags) % 2 == 0)
        return match.group(1) + ("true" if flags[-1] else "false") + match.group(3)
    text = POINT_RECORD.sub(flag, big_documents.blob_document(points, True))
    if len(flags) != points:
        raise e2e.Failure("found %d of the %d point records" % (len(flags), points))
    return text


def saved_points(t, win, path, limit):
    before = e2e.file_state(path)
    t.key(win, "ctrl+s")
    t.wait_replaced(path, before, timeout=limit)
    with open(path) as stream:
        counts = POINT_COUNT.findall(stream.read())
    if len(counts) != 1:
        raise e2e.Failure("%s holds %d point lists" % (path, len(counts)))
    return int(counts[0])


def unmeasured(app, limit, what):
    """Waits for the end of what is not measured; too long is a failure of the run."""
    try:
        return wait_idle(app, limit)
    except TooLong:
        raise e2e.Failure("%s took more than %g s" % (what or "a step", limit))


def run_steps(t, program, path, steps, limit, measure_open):
    """Starts the editor on the document and runs steps, a list of (name, or None for a step
    that is not measured; action (win, frame, app); check (win) or None); answers the processor
    ticks of the measured ones, the first step too long negated, the steps after it left out."""
    t.step("the editor on %s" % path)
    app = t.start([program, path])
    pid = app.process.pid
    times = []
    begin = 0
    try:
        win = t.wait_window("%s - Vanu" % os.path.basename(path), timeout=limit)
        if measure_open:
            times.append(wait_idle(app, limit) - begin)
        else:
            unmeasured(app, limit, "opening")
        _, _, width, height = win.geometry()
        t.move(win, width // 2, height // 2)
        frame = DocumentFrame(t, win, big_documents.FRAME_WIDTH, big_documents.FRAME_HEIGHT)
        for name, action, check in steps:
            begin = cpu_ticks(pid)
            action(win, frame, app)
            if name is None:
                unmeasured(app, limit, "getting ready")
            else:
                times.append(wait_idle(app, limit) - begin)
            if check is not None:
                check(win)
                unmeasured(app, limit, "the check after " + name)
    except TooLong as stopped:
        times.append(-(stopped.args[0] - begin))
    except e2e.Failure as failure:
        print("the run on %s stopped: %s" % (path, failure), file=sys.stderr, flush=True)
    finally:
        app.kill()
        t.apps.remove(app)
    return times


def key(t, keys):
    return lambda win, frame, app: t.key(win, keys)


def journey_steps(t, path):
    """The steps of the first table after the opening."""
    saved = []

    def drag_all(win, frame, app):
        _, _, width, height = win.geometry()
        t.drag(win, width // 2, height // 2, width // 2 + 60, height // 2 + 30,
               steps=MOTION_STEPS)

    def save(win, frame, app):
        saved.append(e2e.file_state(path))
        t.key(win, "ctrl+s")

    def written(win):
        if e2e.file_state(path) == saved[-1]:
            raise e2e.Failure("Ctrl+S left %s as it was" % path)
    return [("Select All", key(t, "ctrl+a"), None), ("frame step", key(t, "Right"), None),
            ("tool change", key(t, "t"), None), ("move all", drag_all, None),
            ("Ctrl+Z", key(t, "ctrl+z"), None), ("Ctrl+S", save, written)]


def selection_steps(t, path, points, limit):
    """The steps of the second table, on the document with every other point selected: each
    deletion and each undo is checked by saving and counting the points."""
    columns, rows, step_x, step_y = big_documents.blob_grid(points)
    left, bottom = -big_documents.WIDTH / 2, -big_documents.HEIGHT / 2
    outside = 0.3 * min(step_x, step_y) + 0.02      # beyond the blobs, inside the frame
    middle = left + step_x * (columns // 2)         # between two columns of blobs
    blobs = big_documents.blob_sizes(points)
    half = sum(size for b, size in enumerate(blobs) if b % columns < columns // 2)
    column = rows * big_documents.CORNERS           # the points of a column of blobs

    def drag(x0, y0, x1, y1, held=None):
        def action(win, frame, app):
            if held:
                t.xdotool("keydown", held)
            t.drag(win, *frame.pixel(x0, y0), *frame.pixel(x1, y1), steps=MOTION_STEPS)
            if held:
                # Held until the editor is done: one that reads the modifiers as they are
                # when it takes the pointer's events, not as they were when they came, would
                # see the key released before it reached the release of the button.
                unmeasured(app, limit, "the drag with %s held" % held)
                t.xdotool("keyup", held)
        return action

    def left_over(low, high, what):
        def check(win):
            have = saved_points(t, win, path, limit)
            if not low <= have <= high:
                raise e2e.Failure("after %s %d points are saved, not %d to %d"
                                  % (what, have, low, high))
        return check

    undone = left_over(points, points, "Ctrl+Z")
    return [
        (None, key(t, "g"), None),
        ("Delete every other", key(t, "Delete"),
         left_over(points // 2, points // 2, "deleting every other point")),
        ("Ctrl+Z", key(t, "ctrl+z"), undone),
        ("box half", drag(left - outside, -bottom + outside, middle, bottom - outside), None),
        ("Delete half", key(t, "Delete"),
         left_over(points - half - column, points - half + column, "deleting the left half")),
        ("Ctrl+Z", key(t, "ctrl+z"), undone),
        (None, key(t, "ctrl+a"), None),
        # Ctrl takes the blob in the lower left corner out: the box ends between it and its
        # neighbours.
        (None, drag(left - outside, bottom - outside, left + step_x, bottom + step_y, "ctrl"),
         None),
        ("Delete all but one blob", key(t, "Delete"),
         left_over(1, 3 * blobs[0], "deleting every blob but one")),
        ("Ctrl+Z", key(t, "ctrl+z"), undone),
    ]


def cell(ticks):
    if ticks is None:
        return "-"
    if ticks < 0:
        return "> %.1f s" % (-ticks / TICKS)
    return "%.2f s" % (ticks / TICKS)


def print_row(label, times, columns):
    times = times + [None] * (len(columns) - len(times))
    print("| %s | %s |" % (label, " | ".join(cell(ticks) for ticks in times)), flush=True)


def print_head(title, columns):
    print(title)
    print("| points | " + " | ".join(columns) + " |")
    print("|---" * (len(columns) + 1) + "|")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--limit", type=float, default=300, help="wall seconds a step may take")
    parser.add_argument("--points", help="comma-separated counts instead of the usual ones")
    parser.add_argument("--only", choices=["journey", "deletions"], help="one table alone")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("no DISPLAY: run under xvfb-run")
    documents = DOCUMENTS
    if args.points:
        documents = [(int(n), False) for n in args.points.split(",")]
    home = tempfile.mkdtemp(prefix="vanu-editor-steps-")
    for folder in ("config", "data", "tmp"):
        os.makedirs(os.path.join(home, folder))
    os.environ.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                      XDG_DATA_HOME=os.path.join(home, "data"), TMPDIR=os.path.join(home, "tmp"))
    program = os.path.abspath(args.program)
    t = e2e.Session(program, "", os.path.join(home, "out"), "editor_steps")
    t.key_repeat(False)
    if args.only != "deletions":
        print_head("processor time of the editor's process per step, until it is idle again",
                   STEPS)
        for points, selected in documents:
            path = os.path.join(t.out, "blobs-%d%s.vanu" % (points, "-selected" * selected))
            big_documents.write_blob_document(path, points, selected)
            times = run_steps(t, program, path, journey_steps(t, path), args.limit, True)
            print_row("%d%s" % (points, " selected" * selected), times, STEPS)
    if args.only != "journey":
        print_head("\nthe same for selections and deletions, every other point saved selected",
                   SELECTION_STEPS)
        for points in sorted(set(points for points, _ in documents)):
            path = os.path.join(t.out, "blobs-%d-every-other.vanu" % points)
            with open(path, "w") as stream:
                stream.write(every_other_selected(points))
            times = run_steps(t, program, path, selection_steps(t, path, points, args.limit),
                              args.limit, False)
            print_row("%d" % points, times, SELECTION_STEPS)


if __name__ == "__main__":
    main()

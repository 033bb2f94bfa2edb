"""The editor on large drawings: the processor time the real editor's process spends on each
step of a user's journey over generated documents of one vector layer (5,000, 20,000 and 50,000
points, the last once more with its points saved selected), until the process is idle again.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/editor_steps.py --program build/app/vanu

The steps: opening the document until the editing view is drawn, Select All (Ctrl+A), one frame
step (Right), choosing Translate Points (T), dragging all points, Ctrl+Z and Ctrl+S. The editor
runs with the SDL x11 driver and a home folder of its own; its processor time (user and system,
every thread) is read from /proc. A step that is not done within --limit seconds of wall time
ends the document's run and is reported as more than what it had used by then."""

import argparse
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import big_documents                    # noqa: E402
import vanu_e2e as e2e                  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
IDLE_SECONDS = 1.0      # quiet for this long: the step is done
IDLE_TICKS = 2          # the most processor time that quiet allows (a caret, a timer)
POLL_SECONDS = 0.1
DOCUMENTS = [(5000, False), (20000, False), (50000, False), (50000, True)]
STEPS = ["open", "Select All", "frame step", "tool change", "move all", "Ctrl+Z", "Ctrl+S"]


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


def run_document(t, program, points, selected, limit, out):
    path = os.path.join(out, "blobs-%d%s.vanu" % (points, "-selected" if selected else ""))
    big_documents.write_blob_document(path, points, selected)
    t.step("the editor on %s" % path)
    app = t.start([program, path])
    pid = app.process.pid
    times = {}
    try:
        win = t.wait_window("%s - Vanu" % os.path.basename(path), timeout=limit)
        begin = 0
        end = wait_idle(app, limit)
        times["open"] = end - begin
        _, _, width, height = win.geometry()
        cx, cy = width // 2, height // 2
        actions = [
            ("Select All", lambda: t.key(win, "ctrl+a")),
            ("frame step", lambda: t.key(win, "Right")),
            ("tool change", lambda: t.key(win, "t")),
            ("move all", lambda: t.drag(win, cx, cy, cx + 60, cy + 30, steps=6)),
            ("Ctrl+Z", lambda: t.key(win, "ctrl+z")),
            ("Ctrl+S", lambda: t.key(win, "ctrl+s")),
        ]
        t.move(win, cx, cy)
        for name, action in actions:
            begin = cpu_ticks(pid)
            before = e2e.file_state(path)
            action()
            end = wait_idle(app, limit)
            if name == "Ctrl+S" and e2e.file_state(path) == before:
                raise e2e.Failure("Ctrl+S left %s as it was" % path)
            times[name] = end - begin
    except TooLong as stopped:
        times[STEPS[len(times)]] = -(stopped.args[0] - begin)
    finally:
        app.kill()
        t.apps.remove(app)
    return times


def cell(ticks):
    if ticks is None:
        return "-"
    if ticks < 0:
        return "> %.1f s" % (-ticks / TICKS)
    return "%.2f s" % (ticks / TICKS)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--limit", type=float, default=300, help="wall seconds a step may take")
    parser.add_argument("--points", help="comma-separated counts instead of the usual ones")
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
    t = e2e.Session(os.path.abspath(args.program), "", os.path.join(home, "out"), "editor_steps")
    t.key_repeat(False)
    print("processor time of the editor's process per step, until it is idle again")
    print("| points | " + " | ".join(STEPS) + " |")
    print("|---" * (len(STEPS) + 1) + "|")
    for points, selected in documents:
        times = run_document(t, os.path.abspath(args.program), points, selected, args.limit,
                             t.out)
        label = "%d%s" % (points, " selected" if selected else "")
        print("| %s | %s |" % (label, " | ".join(cell(times.get(s)) for s in STEPS)), flush=True)


if __name__ == "__main__":
    main()

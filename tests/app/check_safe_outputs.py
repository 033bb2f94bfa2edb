#!/usr/bin/env python3
"""Runs "vanu -r" as a render farm would, onto full disks, with signals and
beside a render in another PID namespace, and checks that no output the user
had is lost and no cut or temporary file is left behind.

    check_safe_outputs.py VANU PROJECT_FOLDER WORK_FOLDER

A full disk is a small tmpfs that the script mounts, and a PID namespace is
made with unshare; both need root, and without it those checks are skipped
with a word.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import time

from PIL import Image

VANU, PROJECT, WORK = sys.argv[1:4]
FACTOR = float(os.environ.get("VANU_TEST_TIME_FACTOR", "1"))
HANG_GUARD = 120 * FACTOR   # seconds; only a hang takes this long
POLL = 0.002

failures = []


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


def document(name, width, height, last, grain):
    """The square test document at another size, range and noise grain."""
    with open(os.path.join(PROJECT, "tests/data/render/square.vanu"), newline="") as f:
        text = f.read()
    text = re.sub(r"dimensions \d+ \d+", "dimensions %d %d" % (width, height), text)
    text = re.sub(r"frame_range \d+ \d+", "frame_range 1 %d" % last, text)
    text = re.sub(r"noise_grain \d+", "noise_grain %d" % grain, text)
    path = os.path.join(WORK, name)
    with open(path, "w", newline="") as f:
        f.write(text)
    return path


def start(arguments, errors=False):
    """With errors, standard error is kept for finish to give."""
    return subprocess.Popen([VANU, "-r"] + arguments, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE if errors else subprocess.DEVNULL, text=True)


def finish(process, errors=False):
    try:
        out, err = process.communicate(timeout=HANG_GUARD)
    except subprocess.TimeoutExpired:
        process.kill()
        out, err = process.communicate()
        fail("vanu %s did not end" % process.args[2:])
    return (process.returncode, out, err) if errors else (process.returncode, out)


def wait_until(condition, what):
    limit = time.monotonic() + HANG_GUARD
    while not condition():
        if time.monotonic() > limit:
            fail("waited in vain for " + what)
            return False
        time.sleep(POLL)
    return True


def listing(folder):
    return sorted(os.listdir(folder))


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def reads_in_pillow(path):
    try:
        with Image.open(path) as picture:
            picture.load()
        return True
    except Exception:
        return False


class FullDisk:
    """A tmpfs at folder holding only an old output file and a filler that
    takes every byte left."""

    def __init__(self, folder, old_name):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        self.mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", folder],
                                      stderr=subprocess.DEVNULL).returncode == 0
        if not self.mounted:
            return
        self.old = os.path.join(folder, old_name)
        with open(self.old, "wb") as f:
            f.write(b"old bytes")
        try:
            with open(os.path.join(folder, "filler"), "wb") as f:
                while True:
                    f.write(b"\0" * 4096)
                    f.flush()
        except OSError:
            pass

    def close(self):
        if self.mounted:
            subprocess.run(["umount", self.folder])


def check_full_disks(doc):
    if os.geteuid() != 0:
        print("SKIP: full disks need root to mount a tmpfs")
        return
    # A movie may already fail as it is created, when its header does not fit.
    movie = "Error creating output movie."
    # One frame is rendered by one worker, three by several.
    one = ["-start", "1", "-end", "1"]
    cases = [
        ("png", [], "x.png", "x0001.png", "x0001.png", None),
        ("png", one, "x.png", "x0001.png", "x0001.png", None),
        ("psd", [], "x.psd", "x0001.psd", "x0001.psd", None),
        ("psd", one, "x.psd", "x0001.psd", "x0001.psd", None),
        ("qt", [], "x.mov", "x.mov", "x.mov", movie),
        ("swf", [], "x.swf", "x.swf", "x.swf", None),
    ]
    for index, (word, frames, output, old_name, failed, or_said) in enumerate(cases):
        disk = FullDisk(os.path.join(WORK, "full-%d-%s" % (index, word)), old_name)
        try:
            if not disk.mounted:
                print("SKIP: no tmpfs could be mounted")
                return
            before = listing(disk.folder)
            status, out, err = finish(start([doc, "-f", word, "-o",
                                             os.path.join(disk.folder, output)] + frames,
                                            errors=True), errors=True)
            said = {"Error writing file: %s" % os.path.join(disk.folder, failed), or_said}
            if status != 1 or not said & set(out.splitlines()):
                fail("%s %s onto a full disk: status %d, said %r" % (word, frames, status, out))
            if err != "The disk is full.\n":
                fail("%s %s onto a full disk gave the cause %r" % (word, frames, err))
            if read_bytes(disk.old) != b"old bytes":
                fail("%s %s onto a full disk: the old %s lost its bytes" % (word, frames, old_name))
            if listing(disk.folder) != before:
                fail("%s %s onto a full disk left %s" % (word, frames, listing(disk.folder)))
        finally:
            disk.close()


STOPPED = re.compile(r"^Stopped by (SIG[A-Z]+) at frame (\d+): (\d+) of (\d+) frames written\.$")


def check_stop(doc, signal_number, frames):
    name = signal.Signals(signal_number).name
    out_folder = os.path.join(WORK, "stop-" + name)
    os.makedirs(out_folder)
    process = start([doc, "-f", "png", "-o", os.path.join(out_folder, "x.png")])
    finals = re.compile(r"^x\d{4}\.png$")
    if wait_until(lambda: any(finals.match(n) for n in os.listdir(out_folder)),
                  "the first picture of the render stopped by " + name):
        process.send_signal(signal_number)
    status, out = finish(process)
    if status != 128 + signal_number:
        fail("%s: exit status %d" % (name, status))
    lines = out.splitlines()
    said = STOPPED.match(lines[-1]) if lines else None
    if said is None or said.group(1) != name or int(said.group(4)) != frames:
        fail("%s: last line %r" % (name, lines[-1:] if lines else out))
        return
    written = int(said.group(3))
    expected = ["x%04d.png" % n for n in range(1, written + 1)]
    if listing(out_folder) != expected:
        fail("%s: %d frames said written, the folder holds %s" % (name, written,
                                                                    listing(out_folder)))
    if int(said.group(2)) != written + 1:
        fail("%s: stopped at frame %s after %d frames" % (name, said.group(2), written))
    if not 0 < written < frames:
        fail("%s: %d of %d frames written" % (name, written, frames))
    for leaf in listing(out_folder):
        if not reads_in_pillow(os.path.join(out_folder, leaf)):
            fail("%s: %s does not read in Pillow" % (name, leaf))


def picture_state(path):
    status = os.stat(path)
    return status.st_ino, status.st_size, status.st_mtime_ns


def check_stop_while_writing(doc):
    """One frame, so one worker: the signal comes while the frame's file is
    being written, and the picture that was there stays."""
    out_folder = os.path.join(WORK, "stop-one")
    os.makedirs(out_folder)
    old = os.path.join(out_folder, "x0001.png")
    Image.new("RGB", (8, 8), (10, 20, 30)).save(old)
    old_bytes = read_bytes(old)
    old_state = picture_state(old)
    process = start([doc, "-f", "png", "-o", os.path.join(out_folder, "x.png"), "-start", "1",
                     "-end", "1"])
    if wait_until(lambda: listing(out_folder) != ["x0001.png"]
                  or picture_state(old) != old_state, "the large frame's file to be written"):
        process.send_signal(signal.SIGINT)
    status, out = finish(process)
    if status != 128 + signal.SIGINT:
        fail("stop while writing: exit status %d, said %r" % (status, out))
    if out.splitlines()[-1:] != ["Stopped by SIGINT at frame 1: 0 of 1 frames written."]:
        fail("stop while writing: said %r" % out)
    if read_bytes(old) != old_bytes:
        fail("stop while writing: the earlier x0001.png lost its bytes")
    if listing(out_folder) != ["x0001.png"]:
        fail("stop while writing left %s" % listing(out_folder))


def check_other_namespace(doc):
    """A render in another PID namespace (a container of the same user) into the folder of a
    movie render that is under way: the movie's temporary is no leftover to it, whatever the
    movie render's process id means there, and the movie is written whole."""
    if os.geteuid() != 0:
        print("SKIP: a PID namespace needs root")
        return
    if subprocess.run(["unshare", "--pid", "--fork", "true"],
                      stderr=subprocess.DEVNULL).returncode != 0:
        print("SKIP: no PID namespace can be made here")
        return
    folder = os.path.join(WORK, "namespaces")
    os.makedirs(folder)
    movie = start([doc, "-f", "qt", "-o", os.path.join(folder, "x.mov")])
    temporary = re.compile(r"^x\.mov\.save-")
    if wait_until(lambda: any(temporary.match(n) for n in listing(folder)),
                  "the movie render's temporary"):
        movie.send_signal(signal.SIGSTOP)     # held in the middle of its frames
        if not any(temporary.match(n) for n in listing(folder)):
            fail("the movie render ended before the other render could start")
        other = subprocess.run(["unshare", "--pid", "--fork", VANU, "-r", doc, "-f", "png",
                                "-start", "1", "-end", "1", "-o", os.path.join(folder, "y.png")],
                               capture_output=True, text=True, timeout=HANG_GUARD)
        if other.returncode != 0:
            fail("the render in another namespace: status %d, said %r"
                 % (other.returncode, other.stdout + other.stderr))
        movie.send_signal(signal.SIGCONT)
    status, out = finish(movie)
    if status != 0:
        fail("the movie render beside another namespace's: status %d, said %r" % (status, out))
    if listing(folder) != ["x.mov", "y0001.png"]:
        fail("beside another namespace's render the folder holds %s" % listing(folder))


def main():
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(os.path.join(WORK, "home"))
    os.environ.update(HOME=os.path.join(WORK, "home"),
                      XDG_CONFIG_HOME=os.path.join(WORK, "home/config"),
                      XDG_DATA_HOME=os.path.join(WORK, "home/data"))
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
        os.environ.pop(name, None)

    # Noise grain makes every picture too large for the small disk and slow
    # enough to encode that a signal lands in the middle of the render.
    check_full_disks(document("noisy.vanu", 320, 240, 3, 24))
    long_render = document("long.vanu", 960, 720, 400, 24)
    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        check_stop(long_render, number, 400)
    check_stop_while_writing(document("large.vanu", 4000, 4000, 1, 24))
    check_other_namespace(document("movie.vanu", 320, 240, 100, 24))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

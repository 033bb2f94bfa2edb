"""The preview movie as a user meets it: F5 on a long document shows the progress box, a click
on it cancels; no player is started, the partly written movie stays closed under the preview's
name and reads, and the user's own QuickTime choices are in the settings file when the program
ends. F5 on a short document runs to the end and starts the player with the movie's absolute
path as its one argument. Then, in the same session, the player's opener ends with an error,
and then there is none on PATH: each F5 shows the alert that names the movie and what failed,
the same alert as an export's movie gets."""

import glob
import os
import shutil
import subprocess

import vanu_e2e as e2e
from standin_opener import StandinOpener

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
LONG_FRAMES = 20000
FIRST_FRAMES_BYTES = 16384   # more than the movie's header and its first frame
PREVIEW = ".vanu_preview.mov"
# The user's own choices: 'rle ' (as its integer), 32 bits, quality index 4.
USER_KEYS = {"qtCodec": "1919706400", "qtDepth": "32", "qtQuality": "4"}


def settings_file():
    config = os.environ.get("XDG_CONFIG_HOME", os.path.join(os.environ["HOME"], ".config"))
    return os.path.join(config, "Pale Cinder", "Vanu", "Vanu.user.settings")


def write_keys(path, keys):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="") as f:
        for key, value in keys.items():
            f.write('"%s"\t"%s"\r\n' % (key, value))


def read_keys(path):
    keys = {}
    with open(path, newline="") as f:
        for line in f:
            parts = line.rstrip("\r\n").split("\t")
            if len(parts) == 2:
                keys[parts[0].strip('"')] = parts[1].strip('"')
    return keys


def document(folder, name, size, frames):
    with open(DOCUMENT) as f:
        text = f.read()
    text = text.replace("dimensions 64 48", "dimensions %d %d" % size, 1)
    text = text.replace("frame_range 1 3", "frame_range 1 %d" % frames, 1)
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(text)
    return path


def frame_count(path):
    done = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                           "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", path],
                          capture_output=True, text=True, timeout=e2e.STEP_SECONDS)
    return done.stdout.strip()


def written(temp):
    """How many bytes of the preview movie are written beside its final name."""
    partial = [p for p in glob.glob(os.path.join(temp, ".vanu_preview*"))
               if os.path.basename(p) != PREVIEW]
    return sum(os.path.getsize(p) for p in partial if os.path.exists(p))


def alert_says(t, name):
    """The alert over the main window, as an export's movie shows it (without the path's line,
    which names the test's folder); Return closes it."""
    alert = t.wait_window("Vanu")
    t.compare(alert, name, crop=(0, 0, 360, 24))
    t.compare(alert, name + "_reason", crop=(0, 44, 360, 20))
    t.key(alert, "Return")
    t.wait_window_gone("Vanu")


def main(t):
    work = os.path.join(t.out, "work")
    shutil.rmtree(work, ignore_errors=True)
    temp = os.path.join(work, "temp")
    os.makedirs(temp)
    opener = StandinOpener(work)
    # Nothing but the stand-in on PATH, so that without it there is no opener at all.
    env = {"TEMP": temp, "PATH": opener.folder}
    write_keys(settings_file(), USER_KEYS)
    movie = os.path.join(temp, PREVIEW)

    long_doc = document(work, "long.vanu", (1280, 960), LONG_FRAMES)
    app = t.start([t.program, long_doc], env=env)
    win = t.wait_window("long.vanu - Vanu")
    t.settle(win)
    t.key(win, "F5")
    # The movie is being written beside its final name while the box shows.
    # A frame or more written: the cancelled movie has something to play.
    t.wait_for(lambda: written(temp) >= FIRST_FRAMES_BYTES, "the preview to write its first frames")
    _, _, width, height = win.geometry()
    t.click(win, width // 2, height // 2)
    t.wait_for(lambda: os.path.exists(movie), "the cancelled movie to take the preview's name")
    leftover = [p for p in os.listdir(temp) if p != PREVIEW]
    if leftover:
        raise e2e.Failure("files left beside the preview: %s" % leftover)
    count = frame_count(movie)
    if not count.isdigit() or not 0 < int(count) < LONG_FRAMES:
        raise e2e.Failure("the cancelled movie holds %r frames of %d" % (count, LONG_FRAMES))
    t.key(win, "ctrl+q")
    t.expect_exit(app)
    # Once the program has gone it can start nothing more.
    if opener.opened():
        raise e2e.Failure("a cancelled preview started the player: %s" % opener.opened())
    keys = read_keys(settings_file())
    for key, value in USER_KEYS.items():
        if keys.get(key) != value:
            raise e2e.Failure("%s is %r after the cancelled preview, not the user's %r"
                              % (key, keys.get(key), value))

    # Run to its end, the preview opens in the player by its absolute path.
    os.remove(movie)
    short_doc = document(work, "short.vanu", (64, 48), 3)
    app = t.start([t.program, short_doc], env=env)
    win = t.wait_window("short.vanu - Vanu")
    t.settle(win)
    t.key(win, "F5")
    t.wait_for(lambda: opener.opened(), "the player to be started")
    if opener.opened() != [movie]:
        raise e2e.Failure("the player was started with %s, not [%r]" % (opener.opened(), movie))
    if frame_count(movie) != "3":
        raise e2e.Failure("the finished preview holds %r frames, not 3" % frame_count(movie))

    opener.exit_with(1)
    t.key(win, "F5")
    alert_says(t, "export_player_error")
    opener.remove()
    t.key(win, "F5")
    alert_says(t, "export_player_missing")
    if len(opener.opened()) != 2 or set(opener.opened()) != {movie}:
        raise e2e.Failure("the player was started with %s, not twice with %r" % (opener.opened(), movie))
    t.key(win, "ctrl+q")
    t.expect_exit(app, 0)


e2e.run(main)

"""The bytes written for a movie with sound: a 100-frame QuickTime movie with a 5 s soundtrack
rendered by `vanu -r`, and the 100-frame AVI movie with 5 s of sound that the movie writer's test
writes (MovieWriterSound, beside a silent one), each counted under strace over every write,
pwrite64 and pwritev call, by the file written (a temporary counts for the file it is made for).

    python3 bench/movie_sound_writes.py --program build/app/vanu --core-tests build/tests/core_tests

Needs strace and ffmpeg (for the soundtrack). The renders run with a home folder of their own."""

import argparse
import collections
import os
import re
import shutil
import subprocess
import tempfile

FRAMES = 100
FPS = 20
CALL = re.compile(r"^\d+\s+(write|pwrite64|pwritev)\((\d+)<([^>]*)>.*\)\s+=\s+(\d+)$")
TEMPORARY = re.compile(r"(\.save-[0-9a-f]{12}-\d+-[A-Za-z0-9]{6})+")


def document(folder, sound):
    """The square test document over 100 frames at 20 a second, at 320 x 240, with the
    soundtrack."""
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "tests", "data", "render", "square.vanu"),
              newline="") as stream:
        text = stream.read()
    text = re.sub(r"dimensions \d+ \d+", "dimensions 320 240", text)
    text = re.sub(r"frame_range \d+ \d+", "frame_range 1 %d" % FRAMES, text)
    text = re.sub(r"fps \d+", "fps %d" % FPS, text)
    text = text.replace("stereo_separation -1",
                        "stereo_separation -1\r\nsoundtrack \"%s\"" % sound)
    path = os.path.join(folder, "sound.vanu")
    with open(path, "w", newline="") as stream:
        stream.write(text)
    return path


def written(command, env, log):
    """Bytes written by the command and its threads, by file (temporaries counted for their
    target), and by call. The test's own verdict does not matter here."""
    subprocess.run(["strace", "-f", "-y", "-qq", "-e", "trace=write,pwrite64,pwritev", "-o", log]
                   + command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    by_file = collections.Counter()
    by_call = collections.Counter()
    with open(log) as stream:
        for line in stream:
            match = CALL.match(line.strip())
            if not match:
                continue
            call, _, path, count = match.groups()
            path = TEMPORARY.sub("", path.replace(" (deleted)", ""))
            by_file[os.path.basename(path)] += int(count)
            by_call[(os.path.basename(path), call)] += int(count)
    return by_file, by_call


def report(title, target, by_file, by_call, size):
    print("%s: %s is %d bytes; written to it: %d bytes (%s)" % (
        title, target, size, by_file[target], ", ".join(
            "%s %d" % (call, count) for (name, call), count in sorted(by_call.items())
            if name == target)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--core-tests", required=True)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="vanu-movie-sound-")
    try:
        env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_DATA_HOME=os.path.join(work, "data"))
        sound = os.path.join(work, "tone.wav")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                        "sine=frequency=440:sample_rate=44100:duration=5", "-ac", "2",
                        "-c:a", "pcm_s16le", sound], check=True)
        movie = os.path.join(work, "sound.mov")
        by_file, by_call = written([args.program, "-r", "-f", "qt", "-o", movie,
                                    document(work, sound)], env, os.path.join(work, "qt.log"))
        report("QuickTime from vanu -r", "sound.mov", by_file, by_call, os.path.getsize(movie))

        by_file, by_call = written(
            [args.core_tests, "--gtest_filter=Formats/MovieWriterSound.*/Avi"], env,
            os.path.join(work, "avi.log"))
        print("AVI through the movie writer: movie.avi written %d bytes (%s); its silent twin "
              "silent.avi %d bytes" % (by_file["movie.avi"], ", ".join(
                  "%s %d" % (call, count) for (name, call), count in sorted(by_call.items())
                  if name == "movie.avi"), by_file["silent.avi"]))
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()

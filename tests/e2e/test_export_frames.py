"""Export Animation from wherever the editor stands: the frame typed into the Timeline's time
field, then File > Export Animation of the whole range. Every frame written is the frame that
"vanu -r" renders of the same document, not the editor's pose repeated: PNG pictures from a
middle frame, then in the same session an AVI movie from the last frame (each movie frame
decoded by ffmpeg against the renderer's BMP picture of that frame), PNG pictures from the
last frame of a document with particles, which step from frame to frame, and from a middle
frame of an arm whose forearm swings by its bone dynamics. The reference renders on one core,
as the export's workers must each step through every frame to match it."""

import os
import subprocess

from PIL import Image, ImageChops, ImageStat

import vanu_e2e as e2e
from avi_compression import confirm_compression
from export_steps import AVI_ITEM, PNG_ITEM, choose_format, export_to, open_export
from export_steps import type_last_frame
from standin_opener import StandinOpener
from timeline_steps import type_frame

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
ARM = os.path.join(HERE, "..", "data", "render", "arm_dynamics.vanu")
SIZE = (160, 120)
LAST = 24
MIDDLE = 12
PARTICLES = ('layer_type 6\n{\n\tname "Particles"\n\tnum_particles 4\n'
             '\tpreview_particles 4\n}\n')
# (document, [(frame the editor stands on, format)]) in one session each.
JOURNEYS = [("square", [(MIDDLE, "png"), (LAST, "avi")]),
            ("particles", [(LAST, "png")]),
            ("arm", [(MIDDLE, "png")])]
# A decoded movie frame's mean difference from its own picture, in levels of 255: the codec's
# loss stays well below it; the square a few frames off is well above it.
MOVIE_MEAN_LIMIT = 3.0


def write_document(path, name):
    """The square moving across the frame over frames 1 to LAST, at SIZE (over particles for
    "particles"), or for "arm" the arm, at SIZE already, swinging on until LAST."""
    if name == "arm":
        with open(ARM) as source:
            text = source.read().replace("frame_range 1 13", "frame_range 1 %d" % LAST, 1)
        with open(path, "w") as out:
            out.write(text)
        return
    with open(DOCUMENT) as source:
        text = source.read()
    text = text.replace("dimensions 64 48", "dimensions %d %d" % SIZE, 1)
    text = text.replace("frame_range 1 3", "frame_range 1 %d" % LAST, 1)
    text = text.replace("\t\t\t3 1 0.1 0.5 0.4 0 0\n", "\t\t\t%d 1 0.1 0.5 0.4 0 0\n" % LAST, 1)
    if name == "particles":
        text = text.rstrip("\n") + "\n" + PARTICLES
    with open(path, "w") as out:
        out.write(text)


def render_reference(t, doc, folder, form):
    """vanu -r of the document on one core."""
    os.makedirs(folder)
    one_core = str(min(os.sched_getaffinity(0)))
    subprocess.run(["taskset", "-c", one_core, t.program, "-r", doc, "-f", form,
                    "-o", os.path.join(folder, "f." + form)],
                   check=True, capture_output=True, timeout=e2e.LINE_SECONDS)


def frame_path(folder, stem, n, extension):
    return os.path.join(folder, "%s%04d.%s" % (stem, n, extension))


def check_pictures(folder, reference, label):
    for n in range(1, LAST + 1):
        with Image.open(frame_path(folder, "f", n, "png")) as got, \
                Image.open(frame_path(reference, "f", n, "png")) as want:
            if got.convert("RGBA").tobytes() != want.convert("RGBA").tobytes():
                raise e2e.Failure("%s: picture %d differs from vanu -r's" % (label, n))


def check_movie(t, movie, reference, label):
    frames = os.path.join(os.path.dirname(movie), "decoded")
    os.makedirs(frames)
    subprocess.run(["ffmpeg", "-v", "error", "-i", movie, os.path.join(frames, "f%04d.png")],
                   check=True, capture_output=True, timeout=e2e.LINE_SECONDS)
    count = len(os.listdir(frames))
    if count != LAST:
        raise e2e.Failure("%s: ffmpeg decoded %d frames, not %d" % (label, count, LAST))
    for n in range(1, LAST + 1):
        with Image.open(frame_path(frames, "f", n, "png")) as got, \
                Image.open(frame_path(reference, "f", n, "bmp")) as want:
            diff = ImageChops.difference(got.convert("RGB"), want.convert("RGB"))
            mean = sum(ImageStat.Stat(diff).mean) / 3
            if mean > MOVIE_MEAN_LIMIT:
                raise e2e.Failure("%s: movie frame %d differs from vanu -r's picture by %.2f "
                                  "levels on average" % (label, n, mean))


def export(t, win, timeline, name, frame, form, first, opener):
    label = "%s from frame %d to %s" % (name, frame, form)
    t.step(label)
    type_frame(t, timeline, str(frame))
    t.settle(win)
    dialog = open_export(t, win)
    t.settle(dialog)
    type_last_frame(t, dialog, LAST)
    if first or form == "avi":
        choose_format(t, dialog, PNG_ITEM if form == "png" else AVI_ITEM)
    folder = os.path.join(t.out, "work", "%s-%d-%s" % (name, frame, form))
    os.makedirs(folder)
    path = os.path.join(folder, "f.png" if form == "png" else "f.avi")
    export_to(t, dialog, path)
    if form == "avi":
        confirm_compression(t)
    done = t.wait_window("%s.vanu - done" % name)
    t.close_box(done)
    t.wait_window_gone("%s.vanu - done" % name)
    reference = os.path.join(t.out, "work", name + "-ref-" + ("png" if form == "png" else "bmp"))
    if form == "png":
        check_pictures(folder, reference, label)
    else:
        t.wait_for(lambda: path in opener.opened(), "the player to be started with " + path)
        check_movie(t, path, reference, label)


def main(t):
    work = t.fresh_folder("work")
    opener = StandinOpener(work)
    for name, exports in JOURNEYS:
        doc = os.path.join(work, name + ".vanu")
        write_document(doc, name)
        for form in ("png", "bmp"):
            render_reference(t, doc, os.path.join(work, name + "-ref-" + form), form)
        app = t.start([t.program, doc], env={"PATH": opener.folder})
        win = t.wait_window("%s.vanu - Vanu" % name)
        timeline = t.wait_window("Timeline")
        t.wait_window("Tools")
        t.settle(win)
        for index, (frame, form) in enumerate(exports):
            export(t, win, timeline, name, frame, form, index == 0, opener)
        t.key(win, "ctrl+q")
        t.expect_exit(app)


e2e.run(main)

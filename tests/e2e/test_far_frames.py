"""A document whose frame range ends at the largest int, with a particle layer, in the editor:
Shift+Right goes to the last frame a document can have (frame 1,000,000) at once instead of
stopping the program, Shift+Left back to frame 0, and Shift+Right again to the last; the status
line says which frame is shown."""

import os
import shutil

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
PARTICLES = ('layer_type 6\n{\n\tname "Particles"\n\tnum_particles 2\n'
             '\tpreview_particles 2\n}\n')
FRAME_CROP = (760, 703, 150, 16)   # "Frame: N" at the right end of the status line


def main(t):
    work = os.path.join(t.out, "work")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with open(DOCUMENT) as f:
        text = f.read().replace("frame_range 1 3", "frame_range 1 2147483647", 1)
    doc = os.path.join(work, "far.vanu")
    with open(doc, "w") as f:
        f.write(text.rstrip("\n") + "\n" + PARTICLES)
    app = t.start([t.program, doc])
    win = t.wait_window("far.vanu - Vanu")
    t.wait_window("Tools")
    t.settle(win)
    for key, golden in (("shift+Right", "far_frames_last"), ("shift+Left", "far_frames_first"),
                        ("shift+Right", "far_frames_last")):
        t.key(win, key)
        t.compare(win, golden, crop=FRAME_CROP)
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

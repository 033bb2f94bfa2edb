"""Frames far beyond any animation typed into the Timeline's time field of a document whose frame
range ends at the largest int, with a particle layer: "99999999999" and Return go to frame
100,000, the farthest a typed time reaches, which the status line and the field then show;
Shift+Left goes back to frame 0, and "-5000000" (the field takes no minus) to 100,000 again. Then
the arrow keys at the document's own last frame: Shift+Right goes to frame 1,000,000, Right
stays there, Left goes one back."""

import os

import vanu_e2e as e2e
from timeline_steps import type_frame

HERE = os.path.dirname(os.path.abspath(__file__))
DOCUMENT = os.path.join(HERE, "..", "data", "render", "square.vanu")
PARTICLES = ('layer_type 6\n{\n\tname "Particles"\n\tnum_particles 2\n'
             '\tpreview_particles 2\n}\n')
FRAME_CROP = (760, 703, 150, 16)   # "Frame: N" at the right end of the status line
FIELD_CROP = (0, 0, 200, 22)       # the time field and its label


def main(t):
    work = t.fresh_folder("work")
    with open(DOCUMENT) as f:
        text = f.read().replace("frame_range 1 3", "frame_range 1 2147483647", 1)
    doc = os.path.join(work, "far.vanu")
    with open(doc, "w") as f:
        f.write(text.rstrip("\n") + "\n" + PARTICLES)
    app = t.start([t.program, doc])
    alert = t.wait_window("Vanu")     # the held frame range, which the far_frames test shows
    t.key(alert, "Return")
    t.wait_window_gone("Vanu")
    win = t.wait_window("far.vanu - Vanu")
    timeline = t.wait_window("Timeline")
    t.wait_window("Tools")
    t.settle(win)

    type_frame(t, timeline, "99999999999")
    t.compare(win, "typed_far_frame_held", crop=FRAME_CROP)
    t.compare(timeline, "typed_far_frame_field", crop=FIELD_CROP)
    t.key(win, "shift+Left")
    t.compare(win, "far_frames_first", crop=FRAME_CROP)
    type_frame(t, timeline, "-5000000")
    t.compare(win, "typed_far_frame_held", crop=FRAME_CROP)
    t.compare(timeline, "typed_far_frame_field", crop=FIELD_CROP)

    for key, golden in (("shift+Right", "far_frames_last"), ("Right", "far_frames_last"),
                        ("Left", "far_frames_one_before_last")):
        t.key(win, key)
        t.compare(win, golden, crop=FRAME_CROP)
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

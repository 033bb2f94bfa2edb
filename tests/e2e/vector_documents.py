"""The small documents the drawing journeys start from: 320 x 240, frames 1 to 24 at 24 fps, and
empty vector layers of the names given, the first at the bottom."""

HEAD = """application/x-vnd.qe_vanudoc
version 14

### static values
dimensions 320 240
frame_range 1 24
fps 24

### layers
"""


def vector_layers(*names):
    return HEAD + "".join('layer_type 1\n{\n\tname "%s"\n}\n' % name for name in names)

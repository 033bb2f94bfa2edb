"""The small documents the drawing journeys start from: 320 x 240, frames 1 to 24 at 24 fps, and
empty vector layers of the names given, the first at the bottom."""

import os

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


def _channel(indent, values):
    pad = "\t" * indent
    return "%s[\n%s\tkeys 1\n%s\t\t0 1 0 0 %s\n%s]\n" % (pad, pad, pad, values, pad)


def filled_squares(*squares):
    """A document of one vector layer "Shapes" whose mesh holds a closed four-point curve and
    its filled shape for each square given as (name, x, y, half side, (r, g, b)), in layer
    units (one unit is half the frame height) and colours of 0 to 255; no outline."""
    points = []
    curves = []
    shapes = []
    for curve, (name, x, y, half, colour) in enumerate(squares):
        corners = [(x - half, y - half), (x + half, y - half), (x + half, y + half),
                   (x - half, y + half)]
        for index, (px, py) in enumerate(corners):
            points.append(_channel(3, "%g %g" % (px, py)) + _channel(3, "-1")
                          + "\t\t\t-1\n\t\t\tfalse\n\t\t\t1\n\t\t\t\t%d %d\n" % (curve, index))
        base = 4 * curve
        curves.append("\t\t\t4 true\n" + "".join(
            "\t\t\t\t%d 1\n" % (base + i) + _channel(4, "0") for i in range(4)))
        fill = " ".join("%g" % (c / 255) for c in colour) + " 1"
        shapes.append('\t\t\t"%s" false true false true\n\t\t\t\t4\n' % name
                      + "".join("\t\t\t\t\t%d %d\n" % (curve, i) for i in range(4))
                      + '\t\t\t\t""\n\t\t\t\t\ttrue\n' + _channel(5, fill)
                      + "\t\t\t\t\ttrue 0.004\n\t\t\t\t\ttrue\n" + _channel(5, "0 0 0 1")
                      + '\t\t\t\t\t""\n\t\t\t\t\tfalse\n\t\t\t\t\t6.283185\n\t\t\t\t\t0.25\n'
                      + "\t\t\t\t\ttrue\n\t\t\t\t\t-1\n\t\t\t\t\t-1\n\t\t\t\t\t-1\n"
                      + '\t\t\t\t""\n\t\t\t\t""\n')
    mesh = ("\tmesh\n\t[\n\t\tpoints %d\n" % len(points) + "".join(points)
            + "\t\tcurves %d\n" % len(curves) + "".join(curves)
            + "\t\tshapes %d\n" % len(shapes) + "".join(shapes) + "\t\tgroups 0\n\t]\n")
    return HEAD + 'layer_type 1\n{\n\tname "Shapes"\n' + mesh + "}\n"


def open_square(t, folder, text, *windows):
    """Writes text as square.vanu into a fresh folder of that name, starts the program on it and
    waits for its main window and the other windows named, and for the main window's picture to
    come to rest. Answers the document's path, the process, the main window and the others."""
    document = os.path.join(t.fresh_folder(folder), "square.vanu")
    with open(document, "w") as stream:
        stream.write(text)
    app = t.start([t.program, document])
    win = t.wait_window("square.vanu - Vanu")
    others = [t.wait_window(name) for name in windows]
    t.settle(win)
    return (document, app, win) + tuple(others)

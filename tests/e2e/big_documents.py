"""Generated documents of one vector layer holding many points, for the journeys and the editor
benchmark that open large drawings: 1920 x 1080, one frame, closed six-sided blobs on a grid, each
with a shape of its own (a fill and an outline). The blobs share the points out so that the layer
holds exactly the number asked for; with selected, every point is saved selected."""

import math

FRAME_WIDTH, FRAME_HEIGHT = 1920, 1080  # pixels
HEAD = """application/x-vnd.qe_vanudoc
version 14

dimensions %d %d
frame_range 1 24
back_color 255 255 255 255

layer_type 1
{
\tname "Blobs"
\tmesh
\t[
""" % (FRAME_WIDTH, FRAME_HEIGHT)
CORNERS = 6             # points of a blob, the last blob takes what is left over
WIDTH, HEIGHT = 3.2, 1.8    # the part of the frame the grid covers, in document units


def _channel(indent, value):
    return "%s[\n%s\tkeys 1\n%s\t\t0 1 0 0 %s\n%s]\n" % (indent, indent, indent, value, indent)


def blob_sizes(points):
    """The points of each blob, in the order of the blobs."""
    blobs = max(1, points // CORNERS)
    sizes = [CORNERS] * blobs
    sizes[-1] += points - CORNERS * blobs
    return sizes


def blob_grid(points):
    """The columns and rows of the blobs, and the distances between their centres in document
    units: blob b lies in column b % columns and row b // columns, row 0 at the bottom."""
    blobs = len(blob_sizes(points))
    columns = max(1, int(math.sqrt(blobs * WIDTH / HEIGHT)))
    rows = (blobs + columns - 1) // columns
    return columns, rows, WIDTH / columns, HEIGHT / rows


def blob_document(points, selected=False):
    """The document text of one vector layer "Blobs" of the given number of points (3 or more)."""
    sizes = blob_sizes(points)
    columns, _, step_x, step_y = blob_grid(points)
    radius = 0.4 * min(step_x, step_y)
    point_text, curve_text, shape_text = [], [], []
    first = 0
    for blob, size in enumerate(sizes):
        cx = -WIDTH / 2 + step_x * (blob % columns + 0.5)
        cy = -HEIGHT / 2 + step_y * (blob // columns + 0.5)
        curve_text.append("\t\t%d true\n" % size)
        for k in range(size):
            angle = 2 * math.pi * k / size
            point_text.append(_channel("\t\t", "%.6f %.6f" % (cx + radius * math.cos(angle),
                                                            cy + radius * math.sin(angle))))
            point_text.append(_channel("\t\t", "-1"))
            point_text.append("\t\t-1\n\t\t%s\n\t\t0\n" % ("true" if selected else "false"))
            curve_text.append("\t\t\t%d 1\n" % (first + k) + _channel("\t\t\t", "0"))
        first += size
        shape_text.append("\t\t\"s%d\" false true true true\n\t\t\t%d\n" % (blob, size))
        shape_text.extend("\t\t\t\t%d %d\n" % (blob, k) for k in range(size))
        shape_text.append("\t\t\t\"\"\n\t\t\t\ttrue\n" + _channel("\t\t\t\t", "0.4 0.6 0.8 1")
                          + "\t\t\t\ttrue 0.004\n\t\t\t\ttrue\n" + _channel("\t\t\t\t", "0 0 0 1")
                          + "\t\t\t\t\"\"\n\t\t\t\tfalse\n\t\t\t\t6.283185\n\t\t\t\t0.25\n"
                          "\t\t\t\ttrue\n\t\t\t\t-1\n\t\t\t\t-1\n\t\t\t\t-1\n\t\t\t\"\"\n\t\t\t\"\"\n")
    return (HEAD + "\t\tpoints %d\n" % points + "".join(point_text)
            + "\t\tcurves %d\n" % len(sizes) + "".join(curve_text)
            + "\t\tshapes %d\n" % len(sizes) + "".join(shape_text) + "\t\tgroups 0\n\t]\n}\n")


def write_blob_document(path, points, selected=False):
    with open(path, "w") as stream:
        stream.write(blob_document(points, selected))

#!/usr/bin/env python3
"""A small reference rasteriser of SWF movies, on the tags yaswfp reads.

    swf_raster.py MOVIE FRAME PNG MIN_OVERLAP

Draws which pixels frame FRAME (0-based) of the movie covers and compares them
with the pixels of PNG (a render of the same frame; covered where its alpha
is at least 128) as intersection over union, which must reach MIN_OVERLAP.
Prints "overlap IOU SWFPIXELS PNGPIXELS"; exit status 1 below the overlap.

What it draws: DefineShape3 straight and quadratic edges (each quadratic cut
into 16 lines), fill style 1 on the right of an edge and fill style 0 on its
left as seen on the screen (y down), filled where the winding of that style's
edges is positive, so that a wrongly oriented outline fills nothing; line
styles as bands of their width (at least a pixel) around the edges; sprites
at their first frame; the matrices of PlaceObject2 and of the sprites' own
items composed. Pixels are sampled at their centres; a fill or line whose
alpha is 0 after the item's alpha multiplier covers nothing.
"""

import math
import sys

sys.path.insert(0, "/usr/lib/python3/dist-packages")
from PIL import Image  # noqa: E402
from yaswfp import swfparser  # noqa: E402

CURVE_STEPS = 16


def signed(value, bits):
    if bits == 0:
        return 0
    return value - (1 << bits) if value >= (1 << (bits - 1)) else value


def matrix_of(m):
    """(a, b, c, d, tx, ty): x' = a x + c y + tx, y' = b x + d y + ty, twips."""
    if m is None:
        return (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)
    a = d = 1.0
    b = c = 0.0
    if m.HasScale:
        a = signed(m.ScaleX, m.NScaleBits) / 65536.0
        d = signed(m.ScaleY, m.NScaleBits) / 65536.0
    if m.HasRotate:
        b = signed(m.RotateSkew0, m.NRotateBits) / 65536.0
        c = signed(m.RotateSkew1, m.NRotateBits) / 65536.0
    return (a, b, c, d, float(signed(m.TranslateX, m.NTranslateBits)),
            float(signed(m.TranslateY, m.NTranslateBits)))


def compose(outer, inner):
    a1, b1, c1, d1, x1, y1 = outer
    a2, b2, c2, d2, x2, y2 = inner
    return (a1 * a2 + c1 * b2, b1 * a2 + d1 * b2, a1 * c2 + c1 * d2, b1 * c2 + d1 * d2,
            a1 * x2 + c1 * y2 + x1, b1 * x2 + d1 * y2 + y1)


def apply(m, x, y):
    a, b, c, d, tx, ty = m
    return (a * x + c * y + tx, b * x + d * y + ty)


def shape_edges(shape):
    """Lines (x0, y0, x1, y1, fill0, fill1, line) in twips, curves flattened."""
    edges = []
    x = y = 0
    fill0 = fill1 = line = 0
    for record in shape.ShapeRecords:
        name = type(record).__name__
        if name == "StyleChangeRecord":
            if record.StateMoveTo:
                x, y = record.MoveDeltaX, record.MoveDeltaY
            if record.StateFillStyle0:
                fill0 = record.FillStyle0
            if record.StateFillStyle1:
                fill1 = record.FillStyle1
            if record.StateLineStyle:
                line = record.LineStyle
        elif name == "StraightEdgeRecord":
            dx = getattr(record, "DeltaX", 0) or 0
            dy = getattr(record, "DeltaY", 0) or 0
            if not record.GeneralLineFlag:
                if record.VertLineFlag:
                    dx = 0
                else:
                    dy = 0
            edges.append((x, y, x + dx, y + dy, fill0, fill1, line))
            x, y = x + dx, y + dy
        elif name == "CurvedEdgeRecord":
            cx, cy = x + record.ControlDeltaX, y + record.ControlDeltaY
            ax, ay = cx + record.AnchorDeltaX, cy + record.AnchorDeltaY
            px, py = x, y
            for i in range(1, CURVE_STEPS + 1):
                t = i / CURVE_STEPS
                u = 1 - t
                qx = u * u * x + 2 * u * t * cx + t * t * ax
                qy = u * u * y + 2 * u * t * cy + t * t * ay
                edges.append((px, py, qx, qy, fill0, fill1, line))
                px, py = qx, qy
            x, y = ax, ay
    return edges


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.covered = [bytearray(width) for _ in range(height)]

    def fill(self, segments):
        """segments: (x0, y0, x1, y1) in pixels, oriented so that the filled
        side is on the right on the screen."""
        for row in range(self.height):
            yc = row + 0.5
            crossings = []
            for x0, y0, x1, y1 in segments:
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    x = x0 + (yc - y0) * (x1 - x0) / (y1 - y0)
                    crossings.append((x, 1 if y1 < y0 else -1))
            if not crossings:
                continue
            crossings.sort()
            winding = 0
            line = self.covered[row]
            for i, (x, sign) in enumerate(crossings):
                winding += sign
                if winding > 0 and i + 1 < len(crossings):
                    start = max(0, int(math.ceil(x - 0.5)))
                    end = min(self.width, int(math.ceil(crossings[i + 1][0] - 0.5)))
                    for px in range(start, end):
                        line[px] = 1

    def stroke(self, segments, width):
        half = max(width, 1.0) / 2.0
        for x0, y0, x1, y1 in segments:
            left = max(0, int(min(x0, x1) - half) - 1)
            right = min(self.width - 1, int(max(x0, x1) + half) + 1)
            top = max(0, int(min(y0, y1) - half) - 1)
            bottom = min(self.height - 1, int(max(y0, y1) + half) + 1)
            dx, dy = x1 - x0, y1 - y0
            length2 = dx * dx + dy * dy
            for py in range(top, bottom + 1):
                for px in range(left, right + 1):
                    cx, cy = px + 0.5, py + 0.5
                    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((cx - x0) * dx
                                                                   + (cy - y0) * dy) / length2))
                    ex, ey = x0 + t * dx - cx, y0 + t * dy - cy
                    if ex * ex + ey * ey <= half * half:
                        self.covered[py][px] = 1


def fill_alpha(style):
    if style.FillStyleType == 0:
        return style.Color[3]
    return 255


def draw_shape(canvas, tag, matrix, alpha_mult):
    shape = tag.Shapes
    fills = shape.FillStyles.FillStyles
    lines = shape.LineStyles.LineStyles
    edges = shape_edges(shape)
    scale = math.sqrt(abs(matrix[0] * matrix[3] - matrix[1] * matrix[2]))

    def pixels(x, y):
        px, py = apply(matrix, x, y)
        return px / 20.0, py / 20.0

    for index, style in enumerate(fills, start=1):
        if fill_alpha(style) * alpha_mult <= 0:
            continue
        segments = []
        for x0, y0, x1, y1, f0, f1, _ in edges:
            a, b = pixels(x0, y0), pixels(x1, y1)
            if f1 == index:
                segments.append((a[0], a[1], b[0], b[1]))
            if f0 == index:
                segments.append((b[0], b[1], a[0], a[1]))
        # The matrix may mirror: then the right side on the screen is the left.
        if matrix[0] * matrix[3] - matrix[1] * matrix[2] < 0:
            segments = [(x1, y1, x0, y0) for x0, y0, x1, y1 in segments]
        canvas.fill(segments)
    for index, style in enumerate(lines, start=1):
        if style.Color[3] * alpha_mult <= 0:
            continue
        segments = []
        for x0, y0, x1, y1, _, _, line in edges:
            if line == index:
                a, b = pixels(x0, y0), pixels(x1, y1)
                segments.append((a[0], a[1], b[0], b[1]))
        canvas.stroke(segments, style.Width * scale / 20.0)


def alpha_of(tag):
    cx = getattr(tag, "ColorTransform", None)
    if cx is None or not cx.HasMultTerms:
        return 1.0
    return signed(cx.AlphaMultTerm, cx.NBits) / 256.0


def first_frame_items(tags):
    items = {}
    for tag in tags:
        if tag.name == "ShowFrame":
            break
        if tag.name == "PlaceObject2" and tag.PlaceFlagHasCharacter:
            items[tag.Depth] = (tag.CharacterId, matrix_of(getattr(tag, "Matrix", None)),
                                alpha_of(tag))
        elif tag.name == "RemoveObject2":
            items.pop(tag.Depth, None)
    return items


def draw(canvas, dictionary, character, matrix, alpha):
    tag = dictionary.get(character)
    if tag is None:
        return
    if tag.name == "DefineShape3":
        draw_shape(canvas, tag, matrix, alpha)
    elif tag.name == "DefineSprite":
        for depth in sorted(tag.items):
            sub, sub_matrix, sub_alpha = tag.items[depth]
            draw(canvas, dictionary, sub, compose(matrix, sub_matrix), alpha * sub_alpha)


def main():
    path, frame, png, minimum = sys.argv[1], int(sys.argv[2]), sys.argv[3], float(sys.argv[4])
    movie = swfparser.parsefile(path)
    rect = movie.header.FrameSize
    width, height = rect[1] // 20, rect[3] // 20
    dictionary = {}
    display = {}
    shown = 0
    for tag in movie.tags:
        if tag.name == "DefineShape3":
            dictionary[tag.ShapeId] = tag
        elif tag.name == "DefineSprite":
            tag.items = first_frame_items(tag.ControlTags)
            dictionary[tag.CharacterID] = tag
        elif tag.name == "PlaceObject2":
            if tag.PlaceFlagHasCharacter:
                display[tag.Depth] = [tag.CharacterId, matrix_of(getattr(tag, "Matrix", None)),
                                      alpha_of(tag)]
            elif tag.Depth in display and tag.PlaceFlagHasMatrix:
                display[tag.Depth][1] = matrix_of(tag.Matrix)
        elif tag.name == "RemoveObject2":
            display.pop(tag.Depth, None)
        elif tag.name == "ShowFrame":
            if shown == frame:
                break
            shown += 1
    canvas = Canvas(width, height)
    for depth in sorted(display):
        character, matrix, alpha = display[depth]
        draw(canvas, dictionary, character, matrix, alpha)

    image = Image.open(png).convert("RGBA")
    if image.size != (width, height):
        print("the picture is %dx%d, the movie %dx%d" % (image.size + (width, height)))
        return 1
    alpha = image.getchannel("A").load()
    both = either = swf_count = png_count = 0
    for y in range(height):
        row = canvas.covered[y]
        for x in range(width):
            a = row[x] == 1
            b = alpha[x, y] >= 128
            swf_count += a
            png_count += b
            both += a and b
            either += a or b
    overlap = both / either if either else 1.0
    print("overlap\t%.4f\t%d\t%d" % (overlap, swf_count, png_count))
    return 0 if overlap >= minimum else 1


if __name__ == "__main__":
    sys.exit(main())

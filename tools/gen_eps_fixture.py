#!/usr/bin/env python3
"""Writes tests/data/eps/drawing.eps, an Illustrator-style EPS drawing, and
drawing.expected, what importing it must give; also no_setup.eps and
one_spot.eps, two small files of edge cases, and small.eps, a smaller drawing
of the same style with its small.expected, and five files that carry it beside binary parts which
hold NUL bytes and bytes that read as drawing operators: a DOS EPS header with
a TIFF preview after the PostScript (small_tiff.eps), one with a WMF preview
before it (small_wmf.eps), one with a binary tail that holds a lone "B"
(small_tail.eps), a %%BeginBinary section before the drawing
(small_binary.eps) and a binary %%BeginData section after its first path
(small_data.eps, with LF line ends). Each must import as small.eps does.

The drawing has a header with the bounding box and the CMYK process-colour
comments, a prolog whose procedure bodies look like drawing operators, a setup
section, and a layer of a few hundred paths: filled, stroked and both, closed
on their start point or left for the paint to close, built from line-to,
curve-to and the quadratic v and y segments, with CMYK, grey and RGB colours,
compound paths, guides ended with n and two-point paths that make no shape.

The expected file is worked out here from the import rules alone: every path
is one curve of the mesh; a move-to adds no point, a line-to one, each curve
segment two (its midpoint and its end); closing a path whose end lies on its
start welds the two into one point. A closed curve has as many edges as
points, an open one a point fewer. Colours are converted with float32
arithmetic as the importer does (1 - c) * (1 - k) * 255, truncated; the values
are picked away from whole numbers so that the rounding cannot matter.

Usage: tools/gen_eps_fixture.py [output folder]
"""
import io
import math
import os
import random
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PATHS = 320
SMALL_PATHS = 24


def f32(x):
	return struct.unpack("f", struct.pack("f", x))[0]


def byte_of(component):
	v = f32(f32(component) * 255.0)
	if not v > 0.0:
		return 0
	return 255 if v > 255.0 else int(v)


def safe(value):
	"""True when value * 255 lies well away from a whole number."""
	scaled = value * 255.0
	frac = scaled - int(scaled)
	return 0.02 < frac < 0.98 or value <= 0.0 or value >= 1.0


class Colour:
	"""One paint colour: the operator text and the bytes it must give."""

	def __init__(self, rng, stroke):
		kind = rng.choice(["cmyk", "cmyk", "grey", "rgb", "custom"])
		while True:
			if kind in ("cmyk", "custom"):
				values = [round(rng.random(), 3) for _ in range(4)]
				c, m, y, k = [f32(v) for v in values]
				keep = f32(1.0 - k)
				rgb = [f32(f32(1.0 - v) * keep) for v in (c, m, y)]
				text = " ".join("%.3f" % v for v in values)
				op = "k" if kind == "cmyk" else None
				if kind == "custom":
					text += " (Spot %d) 0" % rng.randrange(100)
					op = "x"
			elif kind == "grey":
				g = round(rng.random(), 3)
				rgb = [f32(g)] * 3
				text, op = "%.3f" % g, "g"
			else:
				values = [round(rng.random(), 3) for _ in range(3)]
				rgb = [f32(v) for v in values]
				text, op = " ".join("%.3f" % v for v in values), "Xa"
			if all(safe(v) for v in rgb):
				break
		self.bytes = [byte_of(v) for v in rgb]
		if stroke:
			op = op.upper()
		self.line = "%s %s" % (text, op)


class Path:
	"""One sub-path: its operator lines and its points once imported."""

	def __init__(self, rng, closes_on_start):
		cx, cy = rng.uniform(40, 570), rng.uniform(40, 750)
		radius = rng.uniform(5, 35)
		corners = rng.randrange(3, 8)
		start = (round(cx + radius, 2), round(cy, 2))
		self.lines = ["%.2f %.2f m" % start]
		self.points = 0
		for i in range(1, corners):
			angle = 6.283185307 * i / corners
			end = (round(cx + radius * math.cos(angle), 2), round(cy + radius * math.sin(angle), 2))
			self.add_segment(rng, end, radius)
		if closes_on_start:
			self.add_segment(rng, start, radius)
			self.points -= 1	# the end is welded into the start
		self.points += 1	# the start itself

	def add_segment(self, rng, end, radius):
		kind = rng.choice(["l", "L", "c", "C", "v", "y"])
		if kind in ("l", "L"):
			self.lines.append("%.2f %.2f %s" % (end[0], end[1], kind))
			self.points += 1
			return
		bend = radius * 0.3
		a = (round(end[0] + bend, 2), round(end[1] - bend, 2))
		if kind in ("c", "C"):
			b = (round(end[0] - bend, 2), round(end[1] + bend, 2))
			self.lines.append("%.2f %.2f %.2f %.2f %.2f %.2f %s" % (a + b + end + (kind,)))
		else:
			self.lines.append("%.2f %.2f %.2f %.2f %s" % (a + end + (kind,)))
		self.points += 2


PROLOG = """%%BeginProlog
%%BeginResource: procset Adobe_cmykcolor 1.1 0
userdict /Adobe_cmykcolor 12 dict dup begin put
/k { 4 copy 1 sub neg 0 0 0 1 k } def
/K { 0 0 0 1 K } def
/g { 0.5 g } def
0 0 m 100 0 l 100 100 l f
end
%%EndResource
%%BeginResource: procset Adobe_Illustrator_AI5 1.3 0
userdict /Adobe_Illustrator_AI5 40 dict dup begin put
/m { moveto } def /l { lineto } def /c { curveto } def
/f { closepath fill } def /s { closepath stroke } def
(strings ( with ) parens and 100 200 m inside) pop
end
%%EndResource
%%EndProlog
%%BeginSetup
Adobe_cmykcolor /initialize get exec
Adobe_Illustrator_AI5 /initialize get exec
0 0 m 50 0 l 50 50 l f
%%EndSetup
"""

HEADER = """%!PS-Adobe-3.0 EPSF-3.0
%%Creator: tools/gen_eps_fixture.py
%%Title: (drawing.eps)
%%CreationDate: (1/1/2000) (0:00 AM)
%%BoundingBox: 0 0 612 792
%%HiResBoundingBox: 0 0 612 792
%%DocumentProcessColors: Cyan Magenta Yellow Black
%%DocumentSuppliedResources: procset Adobe_level2_AI5 1.2 0
%%+ procset Adobe_cmykcolor 1.1 0
%%+ procset Adobe_Illustrator_AI5 1.3 0
%AI5_FileFormat 3
%%EndComments
"""

TRAILER = """%AI5_EndLayer--
%%PageTrailer
gsave annotatepage grestore showpage
%%Trailer
Adobe_Illustrator_AI5 /terminate get exec
Adobe_cmykcolor /terminate get exec
%%EOF
"""


def generate(paths=PATHS, seed=20240611, title="drawing.eps"):
	rng = random.Random(seed)
	body = []
	shapes = []	# (fill bytes, line bytes, has fill, has outline, edges)
	points = 0
	curves = 0
	body.append("%AI5_BeginLayer")
	body.append("1 1 1 1 0 0 1 255 79 79 0 50 Lb")
	body.append("(Layer 1) Ln")
	fill = line = [0, 0, 0]
	painted = 0
	while painted < paths:
		choice = rng.random()
		body.append("0 O 0 R 0 J 0 j %.1f w 4 M []0 d" % rng.choice([0.5, 1, 2, 4]))
		fill_colour = Colour(rng, False)
		line_colour = Colour(rng, True)
		body.append(fill_colour.line)
		body.append(line_colour.line)
		fill, line = fill_colour.bytes, line_colour.bytes
		if choice < 0.08:
			# A compound path of two sub-paths, painted once each.
			body.append("*u")
			edges = 0
			paint = rng.choice(["f", "F", "b", "B"])
			for _ in range(2):
				path = Path(rng, rng.random() < 0.5)
				body.extend(path.lines)
				body.append(paint)
				points += path.points
				curves += 1
				edges += path.points
			body.append("*U")
			shapes.append((fill, line, True, paint in "bB", edges))
			painted += 1
		elif choice < 0.12:
			# A guide: closed on its start and ended without paint.
			path = Path(rng, True)
			body.extend(path.lines)
			body.append("n")
			points += path.points
			curves += 1
		elif choice < 0.15:
			# Two points only: painted, but no shape results.
			body.append("%.2f %.2f m" % (rng.uniform(0, 612), rng.uniform(0, 792)))
			body.append("%.2f %.2f l" % (rng.uniform(0, 612), rng.uniform(0, 792)))
			body.append(rng.choice(["f", "s"]))
			points += 2
			curves += 1
		else:
			paint = rng.choice(["f", "F", "s", "S", "b", "B"])
			filled = paint in "fFbB"
			closes = rng.random() < 0.5
			# Only a fill welds an end lying on the start; a stroke stays open.
			path = Path(rng, closes and filled)
			if closes and not filled:
				path.add_segment(rng, tuple(float(v) for v in path.lines[0].split()[:2]), 10)
			body.extend(path.lines)
			body.append(paint)
			points += path.points
			curves += 1
			edges = path.points if filled else path.points - 1
			shapes.append((fill, line, filled, paint in "sSbB", edges))
			painted += 1
	header = HEADER.replace("(drawing.eps)", "(%s)" % title)
	eps = header + PROLOG + "\n".join(body) + "\n" + TRAILER
	expected = ["points %d curves %d shapes %d" % (points, curves, len(shapes))]
	for fill, line, has_fill, has_outline, edges in shapes:
		expected.append("%d %d %d %d %d %d %d %d %d" % (tuple(fill) + tuple(line)
			+ (int(has_fill), int(has_outline), edges)))
	return eps, "\n".join(expected) + "\n"


# A prolog and then a drawing with no setup section: drawing never resumes,
# so nothing is imported.
NO_SETUP = """%!PS-Adobe-3.0 EPSF-3.0
%%BoundingBox: 0 0 100 100
%%EndComments
%%BeginProlog
/m { moveto } def
%%EndProlog
0.5 g
10 10 m
90 10 l
90 90 l
f
%%EOF
"""

# A box of zero size and a drawing whose points all lie on one spot.
ONE_SPOT = """%!PS-Adobe-3.0 EPSF-3.0
%%BoundingBox: 50 50 50 50
%%EndComments
%%BeginProlog
%%EndProlog
%%BeginSetup
%%EndSetup
2 w
0 0 1 0 K
50 50 m
50 50 l
50 50 l
50 50 l
S
%%EOF
"""


# Byte runs that a reader taking binary bytes for PostScript lines would obey:
# a lone paint operator, a path that makes a shape, a prolog that would turn
# the drawing off, a compound path left open and a string that is never closed.
TRAPS = [b"\0\0\0\0", b"\r\nB\r\n", b"\n0 0 m\n300 0 l\n300 300 l\nf\n",
	b"\n%%BeginProlog\n", b"\n*u\n", b"\n(unclosed\n", b"\0 F\0"]


def binary(rng, size, magic=b""):
	"""size bytes of noise after magic, NULs and the traps among them."""
	data = bytearray(magic + bytes(rng.getrandbits(8) for _ in range(size - len(magic))))
	for i, trap in enumerate(TRAPS):
		at = (i + 1) * size // (len(TRAPS) + 1)
		data[at:at + len(trap)] = trap
	return bytes(data)


def dos_eps(parts, postscript):
	"""The DOS EPS header and the parts in their order; parts name their kind
	("ps", "wmf", "tiff" or "tail") and bytes, the PostScript's being given."""
	offsets = {}
	body = io.BytesIO()
	for kind, data in parts:
		data = postscript if kind == "ps" else data
		offsets[kind] = (30 + body.tell(), len(data))
		body.write(data)
	words = [offsets.get(kind, (0, 0)) for kind in ("ps", "wmf", "tiff")]
	header = b"\xc5\xd0\xd3\xc6" + b"".join(struct.pack("<II", *w) for w in words)
	return header + struct.pack("<H", 0xFFFF) + body.getvalue()


def binary_variants(eps):
	"""The five files of the small drawing with binary parts, by name."""
	rng = random.Random(87)
	crlf = eps.replace("\n", "\r\n").encode("latin-1")
	lf = eps.encode("latin-1")
	tiff = binary(rng, 3000, b"II*\0")
	wmf = binary(rng, 2000, b"\xd7\xcd\xc6\x9a")
	tail = binary(rng, 4000)
	section = binary(rng, 800)
	setup_end = b"%%EndSetup\r\n"
	before = crlf.index(setup_end) + len(setup_end)
	binary_section = (b"%%BeginBinary: " + str(len(section)).encode() + b"\r\n" + section
		+ b"\r\n%%EndBinary\r\n")
	# After the first painted path: its paint operator ends the line.
	lines = lf.split(b"\n")
	first_paint = next(i for i, line in enumerate(lines) if line in (b"f", b"F", b"s", b"S",
		b"b", b"B"))
	data_section = [b"%%BeginData: " + str(len(section)).encode() + b" Binary Bytes",
		section, b"%%EndData"]
	return {
		"small_tiff.eps": dos_eps([("ps", None), ("tiff", tiff)], crlf),
		"small_wmf.eps": dos_eps([("wmf", wmf), ("ps", None)], crlf),
		"small_tail.eps": dos_eps([("ps", None), ("tail", tail)], crlf),
		"small_binary.eps": crlf[:before] + binary_section + crlf[before:],
		"small_data.eps": b"\n".join(lines[:first_paint + 1] + data_section
			+ lines[first_paint + 1:]),
	}


def write(folder, name, text, newline):
	with open(os.path.join(folder, name), "w", newline=newline) as out:
		out.write(text)


def main():
	folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "tests", "data", "eps")
	os.makedirs(folder, exist_ok=True)
	eps, expected = generate()
	write(folder, "drawing.eps", eps, "\r\n")
	write(folder, "drawing.expected", expected, "\n")
	write(folder, "no_setup.eps", NO_SETUP, "\n")
	write(folder, "one_spot.eps", ONE_SPOT, "\n")
	small, small_expected = generate(SMALL_PATHS, 87, "small.eps")
	write(folder, "small.eps", small, "\r\n")
	write(folder, "small.expected", small_expected, "\n")
	for name, data in binary_variants(small).items():
		with open(os.path.join(folder, name), "wb") as out:
			out.write(data)


if __name__ == "__main__":
	main()

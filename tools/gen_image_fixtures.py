#!/usr/bin/env python3
"""Writes the small image fixtures of tests/data/images/.

BMP, GIF, Targa and PNG files are written here byte by byte with the standard
library only; the JPEG files come from tools/jpeg_fixture_writer.c, which this
script compiles against the system libjpeg. The pixel values are chosen so the
tests can state the expected colours by hand; see the comment of each file.

Usage: tools/gen_image_fixtures.py [output folder]
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The 3 x 2 picture shared by several formats, top row first, as (r, g, b).
RGB_3X2 = [
	[(255, 0, 0), (0, 255, 0), (0, 0, 255)],
	[(10, 20, 30), (40, 50, 60), (70, 80, 90)],
]


def palette_entry(i):
	"""Colour i of the 256-entry maps of the 8-bit BMP fixtures."""
	return (i, 255 - i, (i * 7) & 255)


# ---- BMP ----

def bmp_rows(rows, bits):
	"""Pixel data bottom-up, each row padded to a multiple of 4 bytes."""
	out = b""
	for row in reversed(rows):
		if bits == 24:
			data = b"".join(bytes((b, g, r)) for (r, g, b) in row)
		else:
			data = bytes(row)
		data += b"\0" * ((4 - len(data) % 4) % 4)
		out += data
	return out


def bmp(rows, bits, header_size, colors_used=0, map_entries=0, compression=0):
	width, height = len(rows[0]), len(rows)
	if header_size == 12:
		info = struct.pack("<IHHHH", 12, width, height, 1, bits)
		entry = lambda c: bytes((c[2], c[1], c[0]))
	else:
		info = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, bits,
			compression, 0, 2835, 2835, colors_used, 0)
		info += b"\0" * (header_size - len(info))
		entry = lambda c: bytes((c[2], c[1], c[0], 0))
	cmap = b"".join(entry(palette_entry(i)) for i in range(map_entries))
	pixels = bmp_rows(rows, bits)
	offset = 14 + len(info) + len(cmap)
	head = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
	return head + info + cmap + pixels


# ---- GIF ----

def lzw_encode(indices, min_size):
	"""GIF LZW with the code width rule of the decoder: a code is one bit wider
	once the decoder's table reaches the current power of two."""
	clear, end = 1 << min_size, (1 << min_size) + 1
	codes = []
	size, next_code = min_size + 1, end + 1
	table = {bytes((i,)): i for i in range(clear)}
	codes.append((clear, size))
	w = bytes((indices[0],))
	for k in indices[1:]:
		wk = w + bytes((k,))
		if wk in table:
			w = wk
			continue
		codes.append((table[w], size))
		if next_code < 4096:
			table[wk] = next_code
			next_code += 1
			if next_code > (1 << size) and size < 12:
				size += 1
		else:
			codes.append((clear, size))
			size, next_code = min_size + 1, end + 1
			table = {bytes((i,)): i for i in range(clear)}
		w = bytes((k,))
	codes.append((table[w], size))
	codes.append((end, size))
	return pack_codes(codes)


def lzw_literals(indices, min_size):
	"""Literal codes only (a valid stream without string codes), no end code."""
	clear, end = 1 << min_size, (1 << min_size) + 1
	codes = [(clear, min_size + 1)]
	size, max_code = min_size + 1, end + 1
	for n, k in enumerate(indices):
		codes.append((k, size))
		if n > 0:
			max_code += 1
			if max_code >= (1 << size) and size < 12:
				size += 1
	return pack_codes(codes)


def pack_codes(codes):
	acc, bits, out = 0, 0, bytearray()
	for code, size in codes:
		acc |= code << bits
		bits += size
		while bits >= 8:
			out.append(acc & 255)
			acc >>= 8
			bits -= 8
	if bits:
		out.append(acc & 255)
	return bytes(out)


def sub_blocks(data, terminate=True):
	out = b""
	for i in range(0, len(data), 255):
		chunk = data[i:i + 255]
		out += bytes((len(chunk),)) + chunk
	return out + (b"\0" if terminate else b"")


def gif_colour_map(colours, bits):
	entries = list(colours) + [(0, 0, 0)] * ((2 << bits) - len(colours))
	return b"".join(bytes(c) for c in entries)


def gif(width, height, stored_indices, colours, map_bits, interlaced=False,
		local_colours=None, data=None, trailer=True, extension=True):
	out = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80 | map_bits, 0, 0)
	out += gif_colour_map(colours, map_bits)
	if extension:
		out += b"!\xf9" + sub_blocks(b"\x00\x00\x00\x00")	# graphic control
	flags = (0x40 if interlaced else 0)
	if local_colours is not None:
		flags |= 0x80 | map_bits
	out += b"," + struct.pack("<HHHHB", 0, 0, width, height, flags)
	if local_colours is not None:
		out += gif_colour_map(local_colours, map_bits)
	min_size = max(2, map_bits + 1)
	out += bytes((min_size,))
	out += data if data is not None else sub_blocks(lzw_encode(stored_indices, min_size))
	return out + (b";" if trailer else b"")


def interlace_order(height):
	rows = []
	for start, step in ((0, 8), (4, 8), (2, 4), (1, 2)):
		rows += list(range(start, height, step))
	return rows


# ---- Targa ----

def tga_header(image_type, width, height, bits, descriptor, cmap_type=0, cmap_len=0,
		cmap_bits=0, id_len=0):
	return struct.pack("<BBBHHBHHHHBB", id_len, cmap_type, image_type, 0, cmap_len,
		cmap_bits, 0, 0, width, height, bits, descriptor)


def tga_pixel(value, bits):
	if bits == 24:
		r, g, b = value
		return bytes((b, g, r))
	if bits == 32:
		r, g, b = value
		return bytes((b, g, r, 17))	# alpha 17: the reader must ignore it
	if bits == 16:
		return struct.pack("<H", value)
	return bytes((value,))


def tga_raw(rows, bits, top_down, right_to_left=False):
	ordered = rows if top_down else list(reversed(rows))
	if right_to_left:
		ordered = [list(reversed(row)) for row in ordered]
	return b"".join(tga_pixel(p, bits) for row in ordered for p in row)


def rgb555(r5, g5, b5, top=0):
	return top << 15 | r5 << 10 | g5 << 5 | b5


# ---- PNG ----

def png_chunk(kind, data):
	body = kind + data
	return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(width, height, depth, colour_type, rows, plte=None, trns=None, interlaced=False):
	"""rows: one list of samples per row (every channel of every pixel in order)."""
	channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]

	def pack_row(samples):
		if depth == 16:
			return b"".join(struct.pack(">H", s) for s in samples)
		if depth == 8:
			return bytes(samples)
		acc, bits, out = 0, 0, bytearray()
		for s in samples:
			acc = acc << depth | s
			bits += depth
			if bits == 8:
				out.append(acc)
				acc, bits = 0, 0
		if bits:
			out.append(acc << (8 - bits))
		return bytes(out)

	raw = b""
	if not interlaced:
		for row in rows:
			raw += b"\0" + pack_row(row)
	else:
		passes = ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4),
			(1, 0, 2, 2), (0, 1, 1, 2))
		for x0, y0, dx, dy in passes:
			for y in range(y0, height, dy):
				xs = range(x0, width, dx)
				if not xs:
					continue
				samples = []
				for x in xs:
					samples += rows[y][x * channels:(x + 1) * channels]
				raw += b"\0" + pack_row(samples)
	ihdr = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 1 if interlaced else 0)
	out = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr)
	if plte is not None:
		out += png_chunk(b"PLTE", b"".join(bytes(c) for c in plte))
	if trns is not None:
		out += png_chunk(b"tRNS", trns)
	out += png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b"")
	return out


def flat(rows):
	return [[s for px in row for s in px] for row in rows]


# ---- the fixtures ----

def fixtures():
	files = {}
	idx8 = [[1, 2, 3], [200, 254, 255]]
	# BMP: 24 and 8 bits with the OS/2 (12), Windows (40) and OS/2 2.x (64) headers.
	files["bmp24_os2.bmp"] = bmp(RGB_3X2, 24, 12)
	files["bmp24_win.bmp"] = bmp(RGB_3X2, 24, 40)
	files["bmp24_os2v2.bmp"] = bmp(RGB_3X2, 24, 64)
	files["bmp8_os2.bmp"] = bmp(idx8, 8, 12, map_entries=256)
	files["bmp8_win.bmp"] = bmp(idx8, 8, 40, map_entries=256)
	# Four colours used, so index 200 lies outside the map: must be refused.
	files["bmp8_badindex.bmp"] = bmp(idx8, 8, 40, colors_used=4, map_entries=4)

	# GIF: 4 x 3 with a 4-colour global map, pixel (x, y) = index (x + y) % 4, and
	# runs long enough that the LZW stream uses string codes.
	colours4 = [(0, 0, 0), (255, 0, 0), (0, 255, 0), (0, 0, 255)]
	plain = [(x + y) % 4 for y in range(3) for x in range(4)]
	files["gif_plain.gif"] = gif(4, 3, plain, colours4, 1)
	runs = [1] * 20 + [2] * 7 + [1] * 5 + [3] * 8	# 8 x 5, rows of repeated colours
	files["gif_runs.gif"] = gif(8, 5, runs, colours4, 1)
	# Local map replacing the global one: index i of the local map is colour 3 - i.
	files["gif_localmap.gif"] = gif(4, 3, plain, colours4, 1, local_colours=colours4[::-1])
	# Interlaced 2 x 10: display row n has index n, colour (16n, 255 - 16n, n).
	colours16 = [(16 * i, 255 - 16 * i, i) for i in range(16)]
	stored = [n for n in interlace_order(10) for _ in range(2)]
	files["gif_interlaced.gif"] = gif(2, 10, stored, colours16, 3, interlaced=True)
	# 4 x 4 of index 3 whose data end after 6 pixels: the file stops right after the
	# last data byte, without an end code, block terminator or trailer. Map entry 0
	# is (1, 2, 3), the colour the missing pixels take.
	short_map = [(1, 2, 3), (255, 0, 0), (0, 255, 0), (0, 0, 255)]
	data = sub_blocks(lzw_literals([3] * 6, 2), terminate=False)
	files["gif_truncated.gif"] = gif(4, 4, None, short_map, 1, data=data, trailer=False)
	# 4 x 2 whose codes (3 bits) are clear, 1, end, then seven codes of 3 in the
	# same sub-block. Two of those already sit in the decoder's bit buffer when
	# it reads the end code; none of them is a pixel: the image is one red pixel
	# and then map entry 0, (1, 2, 3).
	after_end = pack_codes([(4, 3), (1, 3), (5, 3)] + [(3, 3)] * 7)
	files["gif_after_end.gif"] = gif(4, 2, None, short_map, 1, data=sub_blocks(after_end))
	# The same with the end code right after the clear code: no pixel at all.
	clear_end = pack_codes([(4, 3), (5, 3)] + [(3, 3)] * 8)
	files["gif_clear_end.gif"] = gif(4, 2, None, short_map, 1, data=sub_blocks(clear_end))

	# Targa: the 3 x 2 picture in 24 and 32 bits, top-down and bottom-up.
	files["tga24_topdown.tga"] = tga_header(2, 3, 2, 24, 0x20) + tga_raw(RGB_3X2, 24, True)
	files["tga24_bottomup.tga"] = tga_header(2, 3, 2, 24, 0) + tga_raw(RGB_3X2, 24, False)
	files["tga32_bottomup.tga"] = tga_header(2, 3, 2, 32, 8) + tga_raw(RGB_3X2, 32, False)
	# The 3 x 2 picture in 32 bits from each of the four corners: descriptor bit
	# 0x20 puts the first stored row at the top, bit 0x10 the first pixel of a
	# row at its right end (8 attribute bits besides).
	for name, descriptor in (("bottomleft", 0x08), ("bottomright", 0x18), ("topleft", 0x28),
			("topright", 0x38)):
		files["tga32_%s.tga" % name] = tga_header(2, 3, 2, 32, descriptor) + tga_raw(RGB_3X2,
			32, descriptor & 0x20 != 0, descriptor & 0x10 != 0)
	# 16 bits, bottom-up, 5-bit values; the top bit of one pixel is set and ignored.
	rows16 = [[rgb555(31, 0, 0), rgb555(0, 31, 0), rgb555(0, 0, 31, top=1)],
		[rgb555(1, 2, 3), rgb555(16, 8, 4), rgb555(31, 31, 31)]]
	files["tga16_bottomup.tga"] = tga_header(2, 3, 2, 16, 0) + tga_raw(rows16, 16, False)
	grey = [[0, 100, 255], [7, 8, 9]]
	files["tga8_grey.tga"] = tga_header(3, 3, 2, 8, 0x20) + tga_raw(grey, 8, True)
	# Colour-mapped with a 5-byte identification field and a 4-entry 24-bit map.
	cmap4 = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (9, 8, 7)]
	cmap_bytes = b"".join(bytes((b, g, r)) for (r, g, b) in cmap4)
	mapped = [[3, 2, 1], [0, 1, 2]]
	files["tga8_mapped.tga"] = (tga_header(1, 3, 2, 8, 0x20, 1, 4, 24, id_len=5) + b"hello"
		+ cmap_bytes + tga_raw(mapped, 8, True))
	files["tga8_badindex.tga"] = (tga_header(1, 3, 2, 8, 0x20, 1, 4, 24) + cmap_bytes
		+ tga_raw([[3, 2, 1], [0, 7, 2]], 8, True))
	# Run-length 24 bits, top-down 4 x 2: A A A B / B B C D as a run of 3 A, a run
	# of 3 B crossing the row boundary and a raw packet of C, D.
	a, b, c, d = (1, 2, 3), (40, 50, 60), (200, 100, 0), (7, 7, 7)
	rle = (bytes((0x82,)) + tga_pixel(a, 24) + bytes((0x82,)) + tga_pixel(b, 24)
		+ bytes((0x01,)) + tga_pixel(c, 24) + tga_pixel(d, 24))
	files["tga24_rle.tga"] = tga_header(10, 4, 2, 24, 0x20) + rle
	# Run-length grey, bottom-up 3 x 2: stored rows [5 5 5] then [6 7 8].
	files["tga8_rle_grey.tga"] = (tga_header(11, 3, 2, 8, 0)
		+ bytes((0x82, 5, 0x02, 6, 7, 8)))
	# Run-length colour-mapped, top-down 3 x 2: [1 1 1] [1 3 3].
	files["tga8_rle_mapped.tga"] = (tga_header(9, 3, 2, 8, 0x20, 1, 4, 24) + cmap_bytes
		+ bytes((0x83, 1, 0x81, 3)))

	# PNG, one per colour type and the depths that need their own expansion.
	files["png_grey1.png"] = png(8, 2, 1, 0, [[1, 0] * 4, [0, 1] * 4])
	files["png_grey8_trns.png"] = png(3, 1, 8, 0, [[0, 100, 255]], trns=struct.pack(">H", 100))
	files["png_grey16.png"] = png(2, 1, 16, 0, [[0x12FF, 0xFFFF]])
	files["png_greyalpha8.png"] = png(2, 1, 8, 4, [[50, 128, 200, 0]])
	files["png_rgb8.png"] = png(3, 2, 8, 2, flat(RGB_3X2))
	files["png_rgb8_trns.png"] = png(3, 2, 8, 2, flat(RGB_3X2), trns=struct.pack(">HHH", 0, 255, 0))
	files["png_rgba16.png"] = png(2, 1, 16, 6,
		[[0x1100, 0x2200, 0x3300, 0x8000, 0xFFFF, 0x0000, 0x0000, 0xFFFF]])
	plte = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (9, 8, 7)]
	files["png_palette2_trns.png"] = png(4, 1, 2, 3, [[0, 1, 2, 3]], plte=plte, trns=bytes((0, 128)))
	# Adam7-interlaced RGBA 5 x 5: pixel (x, y) = (50x, 50y, 100, 255 - 10x).
	inter = [[s for x in range(5) for s in (50 * x, 50 * y, 100, 255 - 10 * x)] for y in range(5)]
	files["png_rgba8_interlaced.png"] = png(5, 5, 8, 6, inter, interlaced=True)

	# The picture of the image layer render tests: 320 x 240 RGBA in four
	# quadrants (top left red, top right green, bottom left blue, bottom right
	# yellow) with a fully transparent band across rows 110 to 129.
	quadrants = [[(220, 40, 40), (40, 180, 60)], [(40, 60, 200), (240, 200, 40)]]
	picture = []
	for y in range(240):
		row = []
		for x in range(320):
			r, g, b = quadrants[y // 120][x // 160]
			row += [r, g, b, 0 if 110 <= y < 130 else 255]
		picture.append(row)
	files["picture_320x240.png"] = png(320, 240, 8, 6, picture)
	return files


def write_jpegs(out_dir):
	source = os.path.join(ROOT, "tools", "jpeg_fixture_writer.c")
	with tempfile.TemporaryDirectory() as tmp:
		exe = os.path.join(tmp, "jpeg_fixture_writer")
		subprocess.run(["cc", "-O1", "-o", exe, source, "-ljpeg"], check=True)
		subprocess.run([exe, out_dir], check=True)


def main():
	out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "tests", "data", "images")
	os.makedirs(out_dir, exist_ok=True)
	for name, data in sorted(fixtures().items()):
		with open(os.path.join(out_dir, name), "wb") as f:
			f.write(data)
	write_jpegs(out_dir)


if __name__ == "__main__":
	main()

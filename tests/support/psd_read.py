#!/usr/bin/env python3
"""A strict reader of layered 8-bit RGB PSD files, independent of the writer
under test, for the writer's tests. Prints one line per item, fields separated
by tabs:

    size    W   H
    layer   index   name    blend-key   opacity   top,left,bottom,right
    pixels  index   AARRGGBB words of the layer, row by row, in hex
    merged  white | not-white

Every length in the file is checked against what it counts; the first
inconsistency is printed to stderr and the exit status is 1.
"""
import struct
import sys


class Bad(Exception):
    pass


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, count):
        if self.pos + count > len(self.data):
            raise Bad("file ends at %d, wanted %d bytes more" % (len(self.data), count))
        chunk = self.data[self.pos:self.pos + count]
        self.pos += count
        return chunk

    def u8(self):
        return self.take(1)[0]

    def u16(self):
        return struct.unpack(">H", self.take(2))[0]

    def s16(self):
        return struct.unpack(">h", self.take(2))[0]

    def u32(self):
        return struct.unpack(">I", self.take(4))[0]


def unpack_row(packed, width):
    out = bytearray()
    i = 0
    while i < len(packed):
        header = packed[i]
        i += 1
        if header < 128:
            count = header + 1
            if i + count > len(packed):
                raise Bad("literal packet runs past its row")
            out += packed[i:i + count]
            i += count
        elif header > 128:
            if i >= len(packed):
                raise Bad("run packet without its byte")
            out += bytes([packed[i]]) * (257 - header)
            i += 1
        else:
            raise Bad("no-op header 128 in a row")
    if len(out) != width:
        raise Bad("row unpacks to %d bytes, not %d" % (len(out), width))
    return bytes(out)


def read_packed_rows(reader, rows, width):
    counts = [reader.u16() for _ in range(rows)]
    return [unpack_row(reader.take(count), width) for count in counts]


def read_layer_record(reader, width, height):
    top, left, bottom, right = struct.unpack(">iiii", reader.take(16))
    if (top, left, bottom, right) != (0, 0, height, width):
        raise Bad("layer rectangle is not the document")
    channel_count = reader.u16()
    channels = [(reader.s16(), reader.u32()) for _ in range(channel_count)]
    if reader.take(4) != b"8BIM":
        raise Bad("blend signature missing")
    key = reader.take(4).decode("latin-1")
    opacity = reader.u8()
    reader.take(3)  # clipping, flags, filler
    extra_length = reader.u32()
    extra_end = reader.pos + extra_length
    if reader.u32() != 0 or reader.u32() != 0:
        raise Bad("unexpected mask or blending-range data")
    name_length = reader.u8()
    name = reader.take(name_length).decode("latin-1")
    padding = reader.take((4 - (name_length + 1) % 4) % 4)
    if padding.strip(b"\0"):
        raise Bad("name padding is not zero")
    if reader.pos != extra_end:
        raise Bad("extra data length %d does not match its contents" % extra_length)
    return {"name": name, "key": key, "opacity": opacity, "channels": channels,
            "rect": (top, left, bottom, right)}


def read_channel(reader, length, width, height):
    start = reader.pos
    if reader.u16() != 1:
        raise Bad("channel is not PackBits")
    rows = read_packed_rows(reader, height, width)
    if reader.pos - start != length:
        raise Bad("channel length %d, data %d" % (length, reader.pos - start))
    return b"".join(rows)


def parse(data):
    reader = Reader(data)
    if reader.take(4) != b"8BPS" or reader.u16() != 1:
        raise Bad("not a version 1 PSD")
    reader.take(6)
    channels, height, width, depth, mode = struct.unpack(">HIIHH", reader.take(14))
    if (channels, depth, mode) != (3, 8, 3):
        raise Bad("not 8-bit RGB with 3 channels")
    if reader.u32() != 0 or reader.u32() != 0:
        raise Bad("unexpected colour mode data or resources")
    section_length = reader.u32()
    section_end = reader.pos + section_length
    layer_info_length = reader.u32()
    if reader.pos + layer_info_length != section_end:
        raise Bad("layer info does not end with the section")
    count = reader.s16()
    if count < 0:
        raise Bad("negative layer count")
    records = [read_layer_record(reader, width, height) for _ in range(count)]
    pixels = []
    for record in records:
        planes = {}
        for channel_id, length in record["channels"]:
            planes[channel_id] = read_channel(reader, length, width, height)
        if sorted(planes) != [-1, 0, 1, 2]:
            raise Bad("layer lacks a channel")
        words = ["%02X%02X%02X%02X" % (planes[-1][i], planes[0][i], planes[1][i], planes[2][i])
                 for i in range(width * height)]
        pixels.append(words)
    if reader.u32() != 0:
        raise Bad("global layer mask information is not empty")
    if reader.pos != section_end:
        raise Bad("layer section length %d, contents %d" % (section_length, reader.pos - 38))
    if reader.u16() != 1:
        raise Bad("merged image is not PackBits")
    merged = read_packed_rows(reader, 3 * height, width)
    if reader.pos != len(data):
        raise Bad("%d bytes after the merged image" % (len(data) - reader.pos))
    white = all(byte == 255 for row in merged for byte in row)
    return width, height, records, pixels, white


def main():
    with open(sys.argv[1], "rb") as stream:
        data = stream.read()
    try:
        width, height, records, pixels, white = parse(data)
    except Bad as error:
        sys.stderr.write("error: %s\n" % error)
        return 1
    print("size\t%d\t%d" % (width, height))
    for index, record in enumerate(records):
        print("layer\t%d\t%s\t%s\t%d\t%d,%d,%d,%d" % ((index, record["name"], record["key"],
              record["opacity"]) + record["rect"]))
    for index, words in enumerate(pixels):
        print("pixels\t%d\t%s" % (index, " ".join(words)))
    print("merged\t%s" % ("white" if white else "not-white"))
    return 0


if __name__ == "__main__":
    sys.exit(main())

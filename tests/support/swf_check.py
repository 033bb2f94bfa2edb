#!/usr/bin/env python3
"""Checks an SWF file with parsers that are not ours and reports what it holds.

    swf_check.py FILE [--removed-every-frame] [--node-tools DIR]

The file is read by Debian's yaswfp twice: its command line (`swfparser -e`,
under `timeout`, as it hangs on some truncated files) must get through it,
and its library gives the tags that are checked here. With --node-tools, the
folder where the npm packages swf-parser and swf-types are installed, the
file is parsed by them too and their header and tag counts must agree.

Checked: the signature, the version (6 or later), FileLength, that every tag
parses, FrameCount = the ShowFrame tags, every character placed is defined
first, depths within 1..65535, DefineBitsLossless2 payloads inflating to
width x height x 4, DefineBitsJPEG2 payloads opening with Pillow at their
size, and an MP3 sound stream that ffprobe reads. With --removed-every-frame
every item placed in frame k must be removed before frame k + 1 is shown.

Output, one line per fact, fields split by tabs:
    header  SIGNATURE VERSION FILELENGTH XMAX YMAX FRAMERATE FRAMECOUNT
    background  R G B
    frame   K                           (a ShowFrame at the top level)
    place   FRAME DEPTH CHARACTER A B C D TX TY ALPHAMULT
    move    FRAME DEPTH
    remove  FRAME DEPTH
    shape   ID FILLS LINES RECORDS LINEWIDTHS(comma-separated) XMIN XMAX YMIN YMAX
    fill    SHAPEID TYPE R G B A         (solid: the colour; others: -)
    gradient SHAPEID TYPE R,G,B,A ...    (one field per entry)
    sprite  ID FRAMECOUNT LABEL PLACES
    bitmap  ID KIND WIDTH HEIGHT
    sound   RATECODE STEREO BLOCKS CODEC
    node    FRAMECOUNT TAGS
Exit status 0 when every check passes; 1 with the failures on standard output.
A and D are the scale terms, B and C the rotate-skew terms, as 16.16 values.
"""

import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, "/usr/lib/python3/dist-packages")
from yaswfp import swfparser  # noqa: E402

TIMEOUT = "60"


def signed(value, bits):
    if bits == 0:
        return 0
    return value - (1 << bits) if value >= (1 << (bits - 1)) else value


def matrix_terms(matrix):
    """A, B, C, D as 16.16 integers and TX, TY in twips."""
    a = d = 65536
    b = c = 0
    if matrix.HasScale:
        a = signed(matrix.ScaleX, matrix.NScaleBits)
        d = signed(matrix.ScaleY, matrix.NScaleBits)
    if matrix.HasRotate:
        b = signed(matrix.RotateSkew0, matrix.NRotateBits)
        c = signed(matrix.RotateSkew1, matrix.NRotateBits)
    tx = signed(matrix.TranslateX, matrix.NTranslateBits)
    ty = signed(matrix.TranslateY, matrix.NTranslateBits)
    return a, b, c, d, tx, ty


def alpha_mult(tag):
    cx = getattr(tag, "ColorTransform", None)
    if cx is None or not cx.HasMultTerms:
        return "-"
    return str(signed(cx.AlphaMultTerm, cx.NBits))


def run_cli(path, failures):
    try:
        result = subprocess.run(["timeout", TIMEOUT, "swfparser", "-e", path],
                                capture_output=True, text=True)
    except FileNotFoundError:
        failures.append("swfparser is not installed")
        return
    if result.returncode != 0:
        failures.append("swfparser -e failed (%d): %s" % (result.returncode,
                                                         result.stderr.strip()[-400:]))
    elif "FailingObject" in result.stdout:
        failures.append("swfparser -e: a tag did not parse")


def raw_file(path):
    with open(path, "rb") as f:
        data = f.read()
    return data


def check_header(data, failures):
    if data[:3] != b"CWS":
        failures.append("signature %r, not CWS" % data[:3])
    if len(data) < 8 or data[3] < 6:
        failures.append("version below 6")
    length = int.from_bytes(data[4:8], "little")
    try:
        body = zlib.decompress(data[8:])
    except zlib.error as error:
        failures.append("the body does not inflate: %s" % error)
        return length
    if len(body) + 8 != length:
        failures.append("FileLength %d, inflated %d" % (length, len(body) + 8))
    return length


def check_bitmap(tag, raw, lines, failures):
    """raw: the tag's body without the character id."""
    if tag.name == "DefineBitsLossless2":
        cid = int.from_bytes(raw[0:2], "little")
        fmt = raw[2]
        width = int.from_bytes(raw[3:5], "little")
        height = int.from_bytes(raw[5:7], "little")
        try:
            pixels = zlib.decompress(raw[7:])
        except zlib.error:
            failures.append("Lossless2 %d does not inflate" % cid)
            return
        if fmt != 5 or len(pixels) != width * height * 4:
            failures.append("Lossless2 %d: format %d, %d bytes for %dx%d"
                            % (cid, fmt, len(pixels), width, height))
        lines.append(["bitmap", cid, "lossless2", width, height])
    else:
        cid = int.from_bytes(raw[0:2], "little")
        from PIL import Image
        try:
            image = Image.open(io.BytesIO(raw[2:]))
            image.load()
        except Exception as error:  # noqa: BLE001 - any failure to open counts
            failures.append("JPEG2 %d does not open: %s" % (cid, error))
            return
        if image.format != "JPEG" or image.info.get("progressive"):
            failures.append("JPEG2 %d is not a baseline JPEG" % cid)
        lines.append(["bitmap", cid, "jpeg2", image.size[0], image.size[1]])


def raw_tags(body, start):
    """(code, payload) of every tag from offset start of the inflated body."""
    tags = []
    at = start
    while at + 2 <= len(body):
        header = int.from_bytes(body[at:at + 2], "little")
        code, length = header >> 6, header & 0x3F
        at += 2
        if length == 0x3F:
            length = int.from_bytes(body[at:at + 4], "little")
            at += 4
        tags.append((code, body[at:at + length]))
        at += length
        if code == 0:
            break
    return tags


def check_sound(raw_list, lines, failures):
    head = [payload for code, payload in raw_list if code == 45]
    blocks = [payload for code, payload in raw_list if code == 19]
    if not head:
        if blocks:
            failures.append("sound blocks without a head")
        return
    byte = head[0][1]
    if byte >> 4 != 2:
        failures.append("the stream is not MP3")
    mp3 = b"".join(block[4:] for block in blocks)
    codec = "-"
    with tempfile.NamedTemporaryFile(suffix=".mp3", delete=False) as f:
        f.write(mp3)
        name = f.name
    try:
        result = subprocess.run(["timeout", TIMEOUT, "ffprobe", "-v", "error", "-show_entries",
                                 "stream=codec_name,sample_rate,channels", "-of", "json", name],
                                capture_output=True, text=True)
        streams = json.loads(result.stdout or "{}").get("streams", [])
        if streams:
            codec = streams[0].get("codec_name", "-")
    except (FileNotFoundError, ValueError):
        pass
    finally:
        os.unlink(name)
    if codec != "mp3":
        failures.append("ffprobe does not see an MP3 stream in the blocks")
    lines.append(["sound", (byte >> 2) & 3, byte & 1, len(blocks), codec])


def check_tags(parsed, removed_every_frame, lines, failures):
    defined = set()
    frame = 0
    live = {}
    placed_in = {}
    show_frames = 0
    for tag in parsed.tags:
        name = tag.name
        if type(tag).__name__ == "FailingObject":
            failures.append("%s does not parse" % name)
            continue
        if name == "SetBackgroundColor":
            lines.append(["background"] + list(tag.BackgroundColor))
        elif name == "DefineShape3":
            shape = tag.Shapes
            fills = shape.FillStyles.FillStyles
            widths = [str(line.Width) for line in shape.LineStyles.LineStyles]
            lines.append(["shape", tag.ShapeId, len(fills), len(widths),
                          len(shape.ShapeRecords), ",".join(widths) or "-"]
                         + list(SHAPE_BOUNDS.get(tag.ShapeId, ("-",) * 4)))
            for fill in fills:
                if fill.FillStyleType == 0:
                    lines.append(["fill", tag.ShapeId, 0] + list(fill.Color))
                else:
                    lines.append(["fill", tag.ShapeId, fill.FillStyleType, "-", "-", "-", "-"])
                if fill.FillStyleType in (0x10, 0x12):
                    records = fill.Gradient.GradientRecords
                    lines.append(["gradient", tag.ShapeId, fill.FillStyleType]
                                 + [",".join(str(c) for c in r.Color) for r in records])
                if fill.FillStyleType in (0x40, 0x41, 0x42, 0x43) and fill.BitmapId not in defined:
                    failures.append("shape %d fills with undefined bitmap %d"
                                    % (tag.ShapeId, fill.BitmapId))
            defined.add(tag.ShapeId)
        elif name == "DefineSprite":
            labels = [t.Name for t in tag.ControlTags if t.name == "FrameLabel"]
            places = [t for t in tag.ControlTags if t.name == "PlaceObject2"]
            for t in places:
                if t.PlaceFlagHasCharacter and t.CharacterId not in defined:
                    failures.append("sprite %d places undefined %d" % (tag.CharacterID,
                                                                       t.CharacterId))
            shown = sum(1 for t in tag.ControlTags if t.name == "ShowFrame")
            if shown != tag.FrameCount:
                failures.append("sprite %d: FrameCount %d, %d ShowFrame"
                                % (tag.CharacterID, tag.FrameCount, shown))
            lines.append(["sprite", tag.CharacterID, tag.FrameCount,
                          labels[0] if labels else "-", len(places)])
            defined.add(tag.CharacterID)
        elif name in ("DefineBitsJPEG2", "DefineBitsLossless2"):
            pass  # checked on the raw tags
        elif name == "PlaceObject2":
            depth = tag.Depth
            if not 1 <= depth <= 65535:
                failures.append("depth %d out of range" % depth)
            if tag.PlaceFlagHasCharacter:
                if tag.CharacterId not in defined:
                    failures.append("frame %d places undefined character %d"
                                    % (frame, tag.CharacterId))
                if depth in live:
                    failures.append("frame %d places on occupied depth %d" % (frame, depth))
                live[depth] = tag.CharacterId
                placed_in[depth] = frame
                terms = matrix_terms(tag.Matrix) if tag.PlaceFlagHasMatrix else (
                    65536, 0, 0, 65536, 0, 0)
                lines.append(["place", frame, depth, tag.CharacterId] + list(terms)
                             + [alpha_mult(tag)])
            else:
                lines.append(["move", frame, depth])
        elif name == "RemoveObject2":
            if tag.Depth not in live:
                failures.append("frame %d removes empty depth %d" % (frame, tag.Depth))
            live.pop(tag.Depth, None)
            placed_in.pop(tag.Depth, None)
            lines.append(["remove", frame, tag.Depth])
        elif name == "ShowFrame":
            if removed_every_frame:
                for depth, when in placed_in.items():
                    if when < frame:
                        failures.append("depth %d of frame %d still on in frame %d"
                                        % (depth, when, frame))
            lines.append(["frame", frame])
            show_frames += 1
            frame += 1
        if name in ("DefineBitsJPEG2", "DefineBitsLossless2"):
            defined.add(tag.CharacterID if hasattr(tag, "CharacterID") else -1)
    return show_frames


# Shape id to its bounds in twips, read from the raw tags: yaswfp reads the
# RECT fields as unsigned numbers.
SHAPE_BOUNDS = {}


def read_rect(payload, at):
    bits = "".join(format(b, "08b") for b in payload[at:at + 18])
    n = int(bits[0:5], 2)
    return tuple(signed(int(bits[5 + i * n:5 + (i + 1) * n], 2), n) for i in range(4))


def bitmap_ids(raw_list):
    return [int.from_bytes(payload[0:2], "little") for code, payload in raw_list
            if code in (21, 36)]


def run_node(path, tools, failures):
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "swf_check_node.mjs")
    env = dict(os.environ, NODE_PATH=os.path.join(tools, "node_modules"))
    result = subprocess.run(["timeout", TIMEOUT, "node", script, path, tools],
                            capture_output=True, text=True, env=env)
    if result.returncode != 0:
        failures.append("swf-parser: %s" % (result.stdout + result.stderr).strip()[-400:])
        return None
    return json.loads(result.stdout)


def main():
    args = sys.argv[1:]
    removed_every_frame = "--removed-every-frame" in args
    tools = None
    if "--node-tools" in args:
        tools = args[args.index("--node-tools") + 1]
    path = args[0]
    failures = []
    lines = []
    run_cli(path, failures)
    data = raw_file(path)
    length = check_header(data, failures)
    try:
        parsed = swfparser.parsefile(path)
    except Exception as error:  # noqa: BLE001 - the parser's own failure is the report
        failures.append("yaswfp: %s" % error)
        print("\n".join(failures))
        return 1
    header = parsed.header
    rect = header.FrameSize
    lines.append(["header", header.Signature, header.Version, length, rect[1], rect[3],
                  header.FrameRate, header.FrameCount])
    body = zlib.decompress(data[8:]) if data[:3] == b"CWS" else data[8:]
    rect_bits = body[0] >> 3
    start = (5 + 4 * rect_bits + 7) // 8 + 4
    raw_list = raw_tags(body, start)
    for code, payload in raw_list:
        if code in (21, 36):
            check_bitmap(type("T", (), {"name": "DefineBitsJPEG2" if code == 21
                                        else "DefineBitsLossless2"})(), payload, lines, failures)
    check_sound(raw_list, lines, failures)
    # The bitmaps count as defined where they come in the tag order: yaswfp
    # does not read Lossless2, so its ids come from the raw tags.
    for code, payload in raw_list:
        if code == 32:
            SHAPE_BOUNDS[int.from_bytes(payload[0:2], "little")] = read_rect(payload, 2)
    ids = iter(bitmap_ids(raw_list))
    for tag in parsed.tags:
        if tag.name in ("DefineBitsJPEG2", "DefineBitsLossless2"):
            tag.CharacterID = next(ids, -1)
    shows = check_tags(parsed, removed_every_frame, lines, failures)
    if shows != header.FrameCount:
        failures.append("FrameCount %d, %d ShowFrame tags" % (header.FrameCount, shows))
    if tools is not None:
        node = run_node(path, tools, failures)
        if node is not None:
            if node["frameCount"] != header.FrameCount or node["showFrames"] != shows:
                failures.append("swf-parser: frame count %d, %d ShowFrame"
                                % (node["frameCount"], node["showFrames"]))
            if node["version"] != header.Version or node["xMax"] != rect[1] \
                    or node["frameRate"] != header.FrameRate:
                failures.append("swf-parser reads another header: %s" % node)
            if node["tags"] != len(raw_list) - 1:
                failures.append("swf-parser: %d tags, %d here" % (node["tags"],
                                                                  len(raw_list) - 1))
            lines.append(["node", node["frameCount"], node["tags"]])
    for line in lines:
        print("\t".join(str(field) for field in line))
    if failures:
        print("\n".join("FAIL\t" + failure for failure in failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

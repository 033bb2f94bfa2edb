#!/usr/bin/env bash
# Runs the built program the way a user does, with no display and no video
# driver named: "vanu -r" must render, report and exit with its status.
#   check_headless_render.sh VANU PROJECT_FOLDER WORK_FOLDER
set -u
vanu=$1
project=$2
work=$3
rm -rf "$work"
mkdir -p "$work/home" "$work/out"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
doc="$project/tests/data/render/square.vanu"
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3	# faster than a version-manager shim

fail() {
	echo "FAIL: $*"
	exit 1
}

# "PNG W H" from the file's own header, read without the program's code.
png_size() {
	"$python" - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read(24)
if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
    print("not-png")
else:
    print("PNG %d %d" % struct.unpack(">II", data[16:24]))
PY
}

"$vanu" -r "$doc" -f png -o "$work/out/x.png" -start 1 -end 3 -v >"$work/stdout" 2>"$work/stderr"
status=$?
[ "$status" -eq 0 ] || fail "render status $status: $(cat "$work/stdout")"
[ "$(sed -n 1p "$work/stdout")" = "Frame 1 (1/3)" ] || fail "first line: $(sed -n 1p "$work/stdout")"
timed=$(grep -cE $'^Frame [23] \\([23]/3\\)\t[0-9]+\\.[0-9]{2} secs/frame\t[0-9]+\\.[0-9]{2} secs remaining$' \
	"$work/stdout")
[ "$timed" -eq 2 ] || fail "timed lines: $(cat "$work/stdout")"
[ "$(tail -n 1 "$work/stdout")" = "Done!" ] || fail "last line: $(tail -n 1 "$work/stdout")"
for n in 0001 0002 0003; do
	size=$(png_size "$work/out/x$n.png")
	[ "$size" = "PNG 64 48" ] || fail "x$n.png: $size"
done
[ ! -e "$work/out/x0004.png" ] || fail "a fourth frame was written"

"$vanu" -r >"$work/stdout" 2>/dev/null
status=$?
[ "$status" -eq 2 ] || fail "no input: status $status"
[ "$(cat "$work/stdout")" = "No input file specified." ] || fail "no input: $(cat "$work/stdout")"

"$vanu" -r "$work/missing.vanu" >"$work/stdout" 2>/dev/null
status=$?
[ "$status" -eq 1 ] || fail "missing input: status $status"

"$vanu" -r "$doc" -f png -o "$work/none/x.png" >"$work/stdout" 2>/dev/null
status=$?
[ "$status" -eq 1 ] || fail "unwritable output: status $status"
[ "$(cat "$work/stdout")" = "Error writing file: $work/none/x0001.png" ] \
	|| fail "unwritable output: $(cat "$work/stdout")"
echo "ok"

#!/usr/bin/env bash
# Renders old documents with the built program: "vanu -r" converts a file of
# version 8 to 10 on opening, renders its whole frame range and reports every
# frame; an old file that cannot be converted fails with the reader's message.
#   check_legacy_render.sh VANU PROJECT_FOLDER WORK_FOLDER
set -u
vanu=$1
project=$2
work=$3
rm -rf "$work"
mkdir -p "$work/home" "$work/out"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
	echo "FAIL: $*"
	exit 1
}

# The version 8 fixture's keys end at frame 24.
"$vanu" -r "$project/tests/data/legacy/version8.vanu" -f png -o "$work/out/v.png" -v \
	>"$work/stdout" 2>"$work/stderr"
status=$?
[ "$status" -eq 0 ] || fail "render status $status: $(cat "$work/stdout" "$work/stderr")"
[ "$(sed -n 1p "$work/stdout")" = "Frame 1 (1/24)" ] || fail "first line: $(sed -n 1p "$work/stdout")"
for n in $(seq 2 24); do
	grep -qE "^Frame $n \\($n/24\\)"$'\t' "$work/stdout" || fail "no line for frame $n"
done
[ "$(grep -c '^Frame ' "$work/stdout")" -eq 24 ] || fail "frame lines: $(cat "$work/stdout")"
[ "$(tail -n 1 "$work/stdout")" = "Done!" ] || fail "last line: $(tail -n 1 "$work/stdout")"
[ -s "$work/out/v0024.png" ] || fail "frame 24 was not written"
[ ! -e "$work/out/v0025.png" ] || fail "a 25th frame was written"

printf 'application/x-vnd.qe_vanudoc\nversion 9\nlayer 1\ncMesh\nstray\nend_cMesh\nend_layer\n' \
	>"$work/broken.vanu"
"$vanu" -r "$work/broken.vanu" -f png -o "$work/out/b.png" >"$work/stdout" 2>/dev/null
status=$?
[ "$status" -eq 1 ] || fail "broken file: status $status"
grep -qF "This appears to be an older Vanu file, but it couldn't be opened." "$work/stdout" \
	|| fail "broken file: $(cat "$work/stdout")"
echo "legacy render: ok"

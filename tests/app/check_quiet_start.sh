#!/usr/bin/env bash
# Runs "vanu -r" the way a user's shell does on a machine without a sound
# card or sound server: a bare environment (no audio or video driver named,
# no display) whose home and desktop folders lie in a fresh folder. A render
# plays no sound, so nothing at all may appear on the standard error.
#   check_quiet_start.sh VANU PROJECT_FOLDER WORK_FOLDER
set -u
vanu=$1
project=$2
work=$3
rm -rf "$work"
mkdir -p "$work/home/config" "$work/home/data" "$work/home/cache" "$work/home/runtime" "$work/out"
chmod 700 "$work/home/runtime"
doc="$project/tests/data/render/square.vanu"

fail() {
	echo "FAIL: $*"
	exit 1
}

run() {
	env -i PATH="/usr/bin:/bin" HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
		XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" \
		XDG_RUNTIME_DIR="$work/home/runtime" "$vanu" "$@" >"$work/stdout" 2>"$work/stderr"
}

run -r "$doc" -f png -o "$work/out/x.png" -start 1 -end 2
status=$?
[ "$status" -eq 0 ] || fail "render status $status: $(cat "$work/stdout") $(cat "$work/stderr")"
[ -s "$work/out/x0002.png" ] || fail "no second frame written"
[ ! -s "$work/stderr" ] || fail "render printed on the standard error ($(wc -l <"$work/stderr") lines):
$(head -n 5 "$work/stderr")"

# A render that fails still only reports on the standard output.
run -r "$work/missing.vanu"
status=$?
[ "$status" -eq 1 ] || fail "missing input: status $status"
[ ! -s "$work/stderr" ] || fail "failed render printed on the standard error:
$(head -n 5 "$work/stderr")"
echo "ok"

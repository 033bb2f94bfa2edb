#!/usr/bin/env bash
# "vanu -r" of documents that carry state from frame to frame (an arm whose
# forearm swings by its bone dynamics; particles that each show that arm; the
# arm with motion blur on its vector layer and on its bone layer): on every
# core the program may use, every second frame at half frame rate, and from a
# later start, it writes byte for byte the frames of a render on one core.
#   check_render_cores.sh VANU PROJECT_FOLDER WORK_FOLDER
set -u
vanu=$1
project=$2
work=$3
rm -rf "$work"
mkdir -p "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3

fail() {
	echo "FAIL: $*"
	exit 1
}

cores=$("$python" -c 'import os; print(",".join(str(c) for c in sorted(os.sched_getaffinity(0))))')
first=${cores%%,*}
frames=13
later=7

# render FOLDER CORES DOCUMENT START END [OPTION...]: frames into FOLDER/a0001.png and on.
render() {
	local folder=$1 cpus=$2 doc=$3 start=$4 end=$5
	shift 5
	mkdir -p "$work/$folder"
	taskset -c "$cpus" "$vanu" -r "$doc" -f png -o "$work/$folder/a.png" -start "$start" \
		-end "$end" "$@" >"$work/$folder.out" 2>&1 || fail "$folder: $(cat "$work/$folder.out")"
}

picture() {
	printf '%s/%s/a%04d.png' "$work" "$1" "$2"
}

# same NAME FOLDER FROM TO: FOLDER's frames FROM..TO are those of NAME's one-core render.
same() {
	local name=$1 folder=$2 n
	for n in $(seq "$3" "$4"); do
		cmp -s "$(picture "$folder" "$n")" "$(picture "$name-one" "$n")" \
			|| fail "$folder: frame $n differs from one core's"
	done
}

render still "$first" "$project/examples/arm.vanu" 7 7

# name, then the document under tests/data/render
while read -r name file; do
	doc="$project/tests/data/render/$file"
	render "$name-one" "$first" "$doc" 1 "$frames"
	# Without its dynamics the arm shows another frame: the swing must show,
	# or nothing is compared.
	if [ "$name" = arm ]; then
		! cmp -s "$(picture arm-one 7)" "$(picture still 7)" || fail "the forearm does not swing"
	fi
	if [ "$cores" != "$first" ]; then
		render "$name-all" "$cores" "$doc" 1 "$frames"
		same "$name" "$name-all" 1 "$frames"
	fi
	render "$name-half" "$cores" "$doc" 1 "$frames" -halffps yes
	for k in $(seq 1 $(((frames + 1) / 2))); do
		cmp -s "$(picture "$name-half" "$k")" "$(picture "$name-one" $((1 + 2 * (k - 1))))" \
			|| fail "$name at half frame rate: picture $k is not frame $((1 + 2 * (k - 1)))"
	done
	render "$name-later" "$cores" "$doc" "$later" "$frames"
	same "$name" "$name-later" "$later" "$frames"
done <<'TABLE'
arm arm_dynamics.vanu
particles particles_arm.vanu
blurred_arm arm_blur.vanu
blurred_bones arm_bones_blur.vanu
TABLE
echo "ok"

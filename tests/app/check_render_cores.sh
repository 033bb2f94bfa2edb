#!/usr/bin/env bash
# "vanu -r" of an arm whose forearm swings by its bone dynamics, which carry
# from frame to frame: on every core the program may use, and every second
# frame at half frame rate, it writes byte for byte the frames of a render on
# one core.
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

arm="$project/tests/data/render/arm_dynamics.vanu"
render one "$first" "$arm" 1 13
# The same arm without dynamics: the swing must show, or nothing is compared.
render still "$first" "$project/examples/arm.vanu" 7 7
! cmp -s "$(picture one 7)" "$(picture still 7)" || fail "the forearm does not swing"

render half "$first" "$arm" 1 13 -halffps yes
for k in 1 2 3 4 5 6 7; do
	cmp -s "$(picture half "$k")" "$(picture one $((1 + 2 * (k - 1))))" \
		|| fail "half frame rate: picture $k is not frame $((1 + 2 * (k - 1)))"
done

if [ "$cores" != "$first" ]; then
	render all "$cores" "$arm" 1 13
	for n in $(seq 1 13); do
		cmp -s "$(picture all "$n")" "$(picture one "$n")" \
			|| fail "cores $cores: frame $n differs from one core's"
	done
fi
echo "ok"

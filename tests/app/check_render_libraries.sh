#!/usr/bin/env bash
# "vanu -r" renders without loading the window system: the dynamic loader's
# trace of a render names neither SDL2 nor Xlib nor XInput2. Where SDL2 cannot
# be used, a render still works, and a start that needs a window ends with
# status 1 and one line that names the library.
#   check_render_libraries.sh VANU PROJECT_FOLDER WORK_FOLDER NO_SDL_LIBRARY
# NO_SDL_LIBRARY is a shared library without SDL's calls.
set -u
vanu=$1
project=$2
work=$3
no_sdl=$4
rm -rf "$work"
mkdir -p "$work/home" "$work/out" "$work/unreadable" "$work/lacking"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
doc="$project/examples/ball_path.vanu"
sdl=libSDL2-2.0.so.0

fail() {
	echo "FAIL: $*"
	exit 1
}

is_png() {
	[ "$(head -c 8 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]
}

LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loader" "$vanu" -r "$doc" -f png -start 1 -end 1 \
	-o "$work/out/f.png" >"$work/stdout" 2>"$work/stderr"
status=$?
[ "$status" -eq 0 ] || fail "render status $status: $(cat "$work/stdout" "$work/stderr")"
is_png "$work/out/f0001.png" || fail "no PNG written: $(ls "$work/out")"
trace=$(cat "$work/loader".* 2>/dev/null)
# Without a trace of what certainly loads, the check below would pass unseen.
grep -q 'file=libc\.so' <<<"$trace" || fail "the loader wrote no trace"
loaded=$(grep -oE 'file=(libSDL2-2\.0\.so|libX11\.so|libXi\.so)[^ ]*' <<<"$trace" | sort -u)
[ -z "$loaded" ] || fail "a render loaded the window system: $loaded"

# Stand-ins found before the system's SDL2: a file that is no library, and a
# library without SDL's calls.
echo "no library" >"$work/unreadable/$sdl"
cp "$no_sdl" "$work/lacking/$sdl"
for stand_in in unreadable lacking; do
	folder="$work/$stand_in"
	rm -f "$work/out"/*
	env -u DISPLAY -u WAYLAND_DISPLAY LD_LIBRARY_PATH="$folder" "$vanu" -r "$doc" -f png \
		-start 1 -end 1 -o "$work/out/f.png" >"$work/stdout" 2>"$work/stderr"
	status=$?
	[ "$status" -eq 0 ] || fail "$stand_in $sdl: render status $status: $(cat "$work/stderr")"
	is_png "$work/out/f0001.png" || fail "$stand_in $sdl: no PNG written"

	env -u DISPLAY -u WAYLAND_DISPLAY LD_LIBRARY_PATH="$folder" "$vanu" >"$work/stdout" \
		2>"$work/stderr"
	status=$?
	[ "$status" -eq 1 ] || fail "$stand_in $sdl: start status $status: $(cat "$work/stderr")"
	[ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "$stand_in $sdl: not one line: $(cat "$work/stderr")"
	line=$(cat "$work/stderr")
	for word in "$sdl" "vanu -r"; do
		[[ "$line" == *"$word"* ]] || fail "$stand_in $sdl: the line does not name $word: $line"
	done
done
echo "ok"

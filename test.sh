#!/usr/bin/env bash
# Installs what is missing, builds, checks the include directions and runs every test.
#   ./test.sh          the normal build, in build/
#   ./test.sh --asan   the same tests built with address and undefined-behaviour sanitizers
#   ./test.sh --fuzz   the file reader fuzz targets (images, models, EPS, switch data, settings, string
#                      tables, WAV, documents, old documents) built with clang in build-fuzz/, each run for
#                      FUZZ_SECONDS (default 60) on a corpus seeded from the fixtures
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh

build=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--asan" ]; then
	build=build-asan
	options=(-DCMAKE_BUILD_TYPE=Debug -DVANU_SANITIZE=ON)
fi
# VANU_WERROR=1 (as CI sets it) makes every compiler warning an error.
if [ "${VANU_WERROR:-0}" = 1 ]; then
	options+=(-DVANU_WERROR=ON)
fi

if [ "${1:-}" = "--fuzz" ]; then
	vanu_install_missing tools/packages-fuzz.txt
	vanu_install_missing
	if [ ! -f build-fuzz/build.ninja ]; then
		cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANU_FUZZ=ON \
			-DVANU_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	fi
	ninja -C build-fuzz vanu_fuzzers
	export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
	export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
	# Each line of the seed list: a target's name and the globs of its seeds.
	mapfile -t seed_lines < <(grep -E '^[a-z]' tests/fuzz/seeds.txt)
	for line in "${seed_lines[@]}"; do
		read -r reader globs <<<"$line"
		corpus=build-fuzz/corpus/$reader
		mkdir -p "$corpus" build-fuzz/crashes
		# Unquoted: the globs expand here.
		seeds=($globs)
		cp -n "${seeds[@]}" "$corpus"/ 2>/dev/null || true
		# Documents only get interesting past the first few hundred bytes.
		extra=()
		case $reader in vanudoc|vanufolder|legacy) extra=(-len_control=0) ;; esac
		echo "== fuzz_$reader for ${FUZZ_SECONDS:-60} s"
		build-fuzz/tests/fuzz/fuzz_"$reader" -max_total_time="${FUZZ_SECONDS:-60}" \
			-max_len=65536 "${extra[@]}" -artifact_prefix=build-fuzz/crashes/"$reader"- "$corpus" 2>&1 \
			| grep -E '^#[0-9]+.*(DONE|pulse)|ERROR|SUMMARY|Done [0-9]+ runs' || true
	done
	ls build-fuzz/crashes
	[ -z "$(ls -A build-fuzz/crashes)" ]
	exit
fi

vanu_install_missing
PY=python3; [ -x /usr/bin/python3 ] && PY=/usr/bin/python3
"$PY" tools/check-layers
vanu_build "$build" "${options[@]}"
# The npm SWF parsers that the SWF tests check their files with as well, in a
# test-tool folder of the build; without npm or its registry the tests say so
# and check with yaswfp alone.
if [ ! -f "$build/swf-tools/node_modules/swf-parser/lib/index.mjs" ]; then
	if ! command -v npm >/dev/null || ! timeout 300 npm install --prefix "$build/swf-tools" \
			--no-audit --no-fund --silent swf-parser@0.14.1 swf-types@0.14.0 >/dev/null 2>&1; then
		echo "SWF checks: swf-parser and swf-types could not be installed; yaswfp alone checks SWF files"
	fi
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ "$build" = build-asan ]; then
	# Leaks inside system libraries that we cannot mend are suppressed by name, silently:
	# some tests compare a program's standard error line by line.
	export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
	# The suppressions match frames inside libraries built without frame pointers.
	export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
	# The sanitized programs run several times slower, so the tests' hang guards grow
	# (the end-to-end tests' CTest limit allows for 4; see tests/e2e/CMakeLists.txt).
	export VANU_TEST_TIME_FACTOR=${VANU_TEST_TIME_FACTOR:-4}
fi
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

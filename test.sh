#!/usr/bin/env bash
# Installs what is missing, builds, checks the include directions and runs every test.
#   ./test.sh          the normal build, in build/
#   ./test.sh --asan   the same tests built with address and undefined-behaviour sanitizers
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh

build=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--asan" ]; then
	build=build-asan
	options=(-DCMAKE_BUILD_TYPE=Debug -DVANU_SANITIZE=ON)
fi

vanu_install_missing
PY=python3; [ -x /usr/bin/python3 ] && PY=/usr/bin/python3
"$PY" tools/check-layers
vanu_build "$build" "${options[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

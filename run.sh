#!/usr/bin/env bash
# Installs what is missing, builds and runs the program with the arguments given.
# The program runs in the caller's folder, so that a relative FILE names the file
# the caller means.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/deps.sh"

(cd "$root" && vanu_install_missing && vanu_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ -x "$root/build/app/vanu" ]; then
	exec "$root/build/app/vanu" "$@"
fi
echo "The program itself is not built yet. Built so far:"
(cd "$root" && find build -maxdepth 2 \( -name '*.a' -o -name '*_tests' -o -name 'vanudoc' \) -type f | sort)

#!/usr/bin/env bash
# Installs what is missing, builds and runs the program with the arguments given.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh

vanu_install_missing
vanu_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -x build/app/vanu ]; then
	exec build/app/vanu "$@"
fi
echo "The program itself is not built yet. Built so far:"
find build -maxdepth 2 \( -name '*.a' -o -name '*_tests' -o -name 'vanudoc' \) -type f | sort

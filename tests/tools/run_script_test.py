"""Runs run.sh in a planted tree whose build and program stand in for the real
ones: the program gets the arguments as given and runs in the caller's folder,
wherever the caller stands."""
import os
import shutil
import stat
import subprocess
import sys
import tempfile

script = sys.argv[1]

DEPS = """vanu_install_missing() { :; }
vanu_build() { [ "$1" = build ] && [ -f tools/deps.sh ]; }
"""
PROGRAM = """#!/bin/sh
pwd > "$VANU_RUN_TEST_OUT"
for a in "$@"; do echo "$a"; done >> "$VANU_RUN_TEST_OUT"
"""

# (folder the caller stands in, relative to the planted root; how it names run.sh)
CASES = [
	(".", "./run.sh"),
	("docs", "../run.sh"),
	("docs/deeper", "{root}/run.sh"),
]

failures = 0
with tempfile.TemporaryDirectory() as top:
	root = os.path.join(top, "clone with space")
	os.makedirs(os.path.join(root, "tools"))
	os.makedirs(os.path.join(root, "build", "app"))
	os.makedirs(os.path.join(root, "docs", "deeper"))
	shutil.copy(script, os.path.join(root, "run.sh"))
	with open(os.path.join(root, "tools", "deps.sh"), "w") as out:
		out.write(DEPS)
	program = os.path.join(root, "build", "app", "vanu")
	with open(program, "w") as out:
		out.write(PROGRAM)
	os.chmod(program, os.stat(program).st_mode | stat.S_IXUSR)
	record = os.path.join(top, "record.txt")
	for folder, name in CASES:
		caller = os.path.realpath(os.path.join(root, folder))
		command = [name.format(root=root), "a doc.vanu", "-r"]
		env = dict(os.environ, VANU_RUN_TEST_OUT=record)
		done = subprocess.run(["bash"] + command, cwd=caller, env=env,
			capture_output=True, text=True, timeout=60)
		got = open(record).read().splitlines() if done.returncode == 0 else []
		want = [caller, "a doc.vanu", "-r"]
		if got != want:
			failures += 1
			print(f"FAIL from {folder} as {name}: {got} (status {done.returncode},"
				f" {done.stderr.strip()}), want {want}")
		if os.path.exists(record):
			os.remove(record)
sys.exit(1 if failures else 0)

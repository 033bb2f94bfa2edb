#!/usr/bin/env bash
# Checks vanudoc from outside: "cat" of a fixture and of its own output give the
# fixture's bytes, "eval" prints channel values, "points" a vector layer's
# points (at any depth of groups), "check" answers "ok" or the reader's first
# message, exiting 0 or 1.
# Usage: check_vanudoc.sh VANUDOC FIXTURE_FOLDER SCRATCH_FOLDER
set -u
tool=$1 fixtures=$2 scratch=$3
mkdir -p "$scratch"
status=0
fail() { echo "FAIL: $*"; status=1; }

cp "$fixtures/rich.vanu" "$scratch/rich.vanu"
"$tool" cat "$scratch/rich.vanu" > "$scratch/once.vanu" || fail "cat exit"
cmp -s "$scratch/once.vanu" "$fixtures/rich.vanu" || fail "cat differs from the fixture"
"$tool" cat "$scratch/once.vanu" > "$scratch/twice.vanu" || fail "second cat exit"
cmp -s "$scratch/once.vanu" "$scratch/twice.vanu" || fail "cat of its own output differs"

# A write that fails says why and exits 1: with the file size limit at 0 (and
# its signal ignored) every write to a regular file is refused.
said=$( (trap '' XFSZ; ulimit -f 0; "$tool" cat "$scratch/rich.vanu" 2>&1 >/dev/null; echo "exit $?") )
case "$said" in
	"Cannot write $scratch/rich.vanu again: File too large"$'\n'"exit 1") ;;
	*) fail "cat of an unwritable copy: $said" ;;
esac

# translation keys (0: 0 0 0 smooth), (12: 0.5 0.25 0), (24: 1 0 0): values at keys.
expected=$'0.000000 0.000000 0.000000\n0.500000 0.250000 0.000000\n1.000000 0.000000 0.000000'
got=$("$tool" eval "$scratch/rich.vanu" Body translation 0 12 24)
[ "$got" = "$expected" ] || fail "eval translation: $got"
got=$("$tool" eval "$scratch/rich.vanu" Body alpha 5)
[ "$got" = "0.500000" ] || fail "eval alpha: $got"
"$tool" eval "$scratch/rich.vanu" Nobody alpha 0 > /dev/null 2>&1 && fail "eval of a missing layer"

# The first point is keyed at (0, 0.5) on frame 0 and (0.2, 0.8) on frame 12.
expected=$'0.000000 0.500000\n-0.500000 -0.500000\n0.500000 -0.500000'
got=$("$tool" points "$scratch/rich.vanu" Body 0)
[ "$got" = "$expected" ] || fail "points at 0: $got"
got=$("$tool" points "$scratch/rich.vanu" Body 12 | head -1)
[ "$got" = "0.200000 0.800000" ] || fail "points at 12: $got"
"$tool" points "$scratch/rich.vanu" Group 0 > /dev/null 2>&1 && fail "points of a group layer"

# A vector layer inside a bone layer inside a group: its points follow bone 0
# (a quarter turn left by frame 12) and bone 1 (a quarter turn right from 12
# to 24 about its base at (0, 0.5)); the third point is bound to no bone.
cp "$fixtures/bones.vanu" "$scratch/bones.vanu"
"$tool" cat "$scratch/bones.vanu" > "$scratch/bones-once.vanu" || fail "cat of bones exit"
cmp -s "$scratch/bones-once.vanu" "$fixtures/bones.vanu" || fail "cat of bones differs"
expected=$'0.000000 0.250000\n0.000000 0.750000\n0.300000 0.300000'
got=$("$tool" points "$scratch/bones.vanu" Arm 0)
[ "$got" = "$expected" ] || fail "bound points at 0: $got"
expected=$'-0.176777 0.176777\n-0.530330 0.530330\n0.300000 0.300000'
got=$("$tool" points "$scratch/bones.vanu" Arm 6)
[ "$got" = "$expected" ] || fail "bound points at 6: $got"
got=$("$tool" points "$scratch/bones.vanu" Arm 24 | sed -n 2p)
[ "$got" = "-0.500000 0.250000" ] || fail "bound point at 24: $got"
got=$("$tool" points "$scratch/bones.vanu" Plain 24 | head -1)
[ "$got" = "0.100000 0.100000" ] || fail "points of a vector layer in a group: $got"
"$tool" points "$scratch/bones.vanu" Bones 0 > /dev/null 2>&1 && fail "points of a bone layer"

# Styles holding shape effects (a document style with Halo and Soft Edge, a
# shape's own style with Shaded) read and write back unchanged.
cp "$fixtures/effects.vanu" "$scratch/effects.vanu"
got=$("$tool" check "$scratch/effects.vanu")
[ "$got" = "ok" ] || fail "check of styles with effects: $got"
"$tool" cat "$scratch/effects.vanu" > "$scratch/effects-once.vanu" || fail "cat of effects exit"
cmp -s "$scratch/effects-once.vanu" "$fixtures/effects.vanu" || fail "cat of effects differs"
got=$("$tool" points "$scratch/effects.vanu" Square 0 | head -1)
[ "$got" = "-0.500000 -0.500000" ] || fail "points of the effects document: $got"

# Another program's document gives its curve's segment flags as "true"; a save
# writes them as "1".
cp "$fixtures/closed_true.vanu" "$scratch/closed_true.vanu"
got=$("$tool" check "$scratch/closed_true.vanu")
[ "$got" = "ok" ] || fail "check of segment flags given as words: $got"
expected=$'-0.500000 -0.500000\n0.500000 -0.500000\n0.500000 0.500000\n-0.500000 0.500000'
got=$("$tool" points "$scratch/closed_true.vanu" Square 0)
[ "$got" = "$expected" ] || fail "points of segment flags given as words: $got"
"$tool" cat "$scratch/closed_true.vanu" | tr -d '\r' > "$scratch/closed_true-once.vanu"
[ "$(grep -c $'^\t\t\t\t[0-3] 1$' "$scratch/closed_true-once.vanu")" = 4 ] \
	|| fail "segment flags are not written back as 1"

got=$("$tool" check "$scratch/rich.vanu"); code=$?
[ "$got" = "ok" ] && [ $code -eq 0 ] || fail "check of a good file: $got ($code)"
printf 'application/x-vnd.qe_vanudoc\r\nversion 14\r\nbogus 1\r\n' > "$scratch/bad.vanu"
got=$("$tool" check "$scratch/bad.vanu"); code=$?
[ "$got" = "Unknown keyword: bogus at line 3" ] && [ $code -eq 1 ] || fail "check of a bad file: $got ($code)"
# Old files are converted on reading, as the program converts them.
printf 'application/x-vnd.qe_vanudoc\r\nversion 9\r\n' > "$scratch/old.vanu"
got=$("$tool" check "$scratch/old.vanu")
[ "$got" = "ok" ] || fail "old file: $got"
printf 'application/x-vnd.qe_vanudoc\r\nversion 9\r\nlayer 1\r\ncMesh\r\nstray\r\n' > "$scratch/broken.vanu"
got=$("$tool" check "$scratch/broken.vanu")
[ "$got" = "This appears to be an older Vanu file, but it couldn't be opened." ] || fail "broken old file: $got"
# Only a regular file is read: a pipe would wait for a writer for good, and a
# folder is no document.
rm -f "$scratch/pipe.vanu"
mkfifo "$scratch/pipe.vanu"
mkdir -p "$scratch/folder.vanu"
for leaf in pipe.vanu folder.vanu; do
	got=$(timeout 20 "$tool" check "$scratch/$leaf"); code=$?
	[ "$got" = "File could not be opened: $scratch/$leaf" ] && [ $code -eq 1 ] \
		|| fail "check of $leaf: $got ($code)"
	got=$(timeout 20 "$tool" cat "$scratch/$leaf" 2>&1 >/dev/null); code=$?
	[ "$got" = "File could not be opened: $scratch/$leaf" ] && [ $code -eq 1 ] \
		|| fail "cat of $leaf: $got ($code)"
done
rm -f "$scratch/pipe.vanu"
exit $status

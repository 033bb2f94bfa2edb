"""Runs the binding generator on small planted packages: one whose numbers all pass through a
checked conversion is generated, one that leaves a Lua number cast to another integer type
fails and names the line."""
import os
import subprocess
import sys
import tempfile

generator, tolua = sys.argv[1], sys.argv[2]

# (package text, expected exit code, text every complaint must hold, complaints expected)
CASES = [
	("class Tiny {\n\tint count;\n\tfloat size;\n\tvoid Take(int value, char letter);\n"
	 "\tvoid Frame(int frame);\n};\n", 0, "", 0),
	("class Tiny {\n\tunsigned int count;\n};\n", 1, "self->count = ((unsigned int)", 1),
	("class Tiny {\n\tvoid Take(short value);\n};\n", 1, "short value = ((short)", 1),
	("class Tiny {\n\tint count;\n\tvoid Take(long value, unsigned char byte);\n};\n", 1,
	 "a Lua number cast without a range check", 2),
]

failures = 0
for package, expected, part, complaints in CASES:
	with tempfile.TemporaryDirectory() as root:
		folder = os.path.join(root, "scripting", "bindings")
		os.makedirs(folder)
		with open(os.path.join(folder, "tiny.pkg"), "w") as out:
			out.write(package)
		result = subprocess.run([sys.executable, generator, "--root", root, "--tolua", tolua],
			capture_output=True, text=True)
		lines = [line for line in result.stderr.splitlines() if "tiny_bindings.cpp:" in line]
		if (result.returncode != expected or len(lines) != complaints
				or any(part not in line for line in lines)):
			failures += 1
			print(f"FAIL {package!r}: exit {result.returncode}, expected {expected}\n"
				f"{result.stderr}")
print(f"{len(CASES) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)

"""Runs the include-direction checker on small planted trees."""
import os
import subprocess
import sys
import tempfile

checker = sys.argv[1]

# (files as path -> text, expected exit code)
CASES = [
	({"core/qe_a.h": '#include "platform/p.h"\n#include <vector>\n'}, 0),
	({"lib_vanu/m.cpp": '#include "core/qe_a.h"\n#include "lib_vanu/m.h"\n'}, 0),
	({"core/qe_a.h": '#include "lib_vanu/m_mesh.h"\n'}, 1),
	({"lib_vanu/m.cpp": '  #  include "gui/qe_view.h"\n'}, 1),
	({"legacy/l.cpp": '#include "render/x.h"\n'}, 1),
	({"tests/core/a_test.cpp": '#include "core/a.h"\n#include "tests/support/f.h"\n'}, 0),
	({"tests/core/a_test.cpp": '#include "lib_vanu/m.h"\n'}, 1),
	({"panels/p.cpp": '#include "scripting/s.h"\n#include "app/a.h"\n'}, 0),
	({"core/qe_a.cpp": '#include "agg_basics.h"\n#include "qe_a.h"\n'}, 0),
	# The system's file and process calls are the platform's alone.
	({"platform/host_a.cpp": '#include <fcntl.h>\n#include <sys/stat.h>\n#include <spawn.h>\n'}, 0),
	({"core/qe_a.cpp": '#include <unistd.h>\n'}, 1),
	({"lib_vanu/m.cpp": '#include <sys/stat.h>\n'}, 1),
	({"app/main.cpp": '#include <fcntl.h>\n'}, 1),
	({"render/r.h": '  #  include <dirent.h>\n'}, 1),
	({"scripting/s.cpp": '#include <poll.h>\n'}, 1),
	({"gui/g.cpp": '#include <spawn.h>\n'}, 1),
	({"tools/vanudoc/v.cpp": '#include <sys/wait.h>\n'}, 1),
	({"core/qe_a.cpp": '#include <cstdio>\n#include <sched.h>\n#include <sysexits.h>\n'}, 0),
	({"tests/core/a_test.cpp": '#include <fcntl.h>\n#include <sys/wait.h>\n',
		"bench/b_bench.cpp": '#include <sys/resource.h>\n#include <unistd.h>\n'}, 0),
]

failures = 0
for files, expected in CASES:
	with tempfile.TemporaryDirectory() as root:
		for path, text in files.items():
			os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
			with open(os.path.join(root, path), "w") as out:
				out.write(text)
		result = subprocess.run([sys.executable, checker, "--root", root],
			capture_output=True, text=True)
		if result.returncode != expected:
			failures += 1
			print(f"FAIL {files}: exit {result.returncode}, expected {expected}\n{result.stderr}")
print(f"{len(CASES) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)

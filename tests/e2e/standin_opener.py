"""A stand-in for the desktop's opener (xdg-open) in a folder of its own, to put alone on PATH:
it notes each argument it gets and exits with the status its status file holds (0 at first).
Removing it leaves no opener at all."""

import os


class StandinOpener:
    def __init__(self, work):
        self.folder = os.path.join(work, "bin")
        os.makedirs(self.folder, exist_ok=True)
        self.log = os.path.join(work, "opened.txt")
        self.status_file = os.path.join(work, "status")
        self.path = os.path.join(self.folder, "xdg-open")
        with open(self.path, "w") as f:
            f.write('#!/bin/sh\nfor a in "$@"; do printf "%%s\\n" "$a" >> "%s"; done\n'
                    'read status < "%s"\nexit "$status"\n' % (self.log, self.status_file))
        os.chmod(self.path, 0o755)
        self.exit_with(0)

    def exit_with(self, status):
        with open(self.status_file, "w") as f:
            f.write("%d\n" % status)

    def remove(self):
        os.remove(self.path)

    def opened(self):
        """The arguments it was started with so far, one a line."""
        if not os.path.exists(self.log):
            return []
        with open(self.log) as f:
            return f.read().splitlines()

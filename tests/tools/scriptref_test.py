#!/usr/bin/env python3
"""Runs vanu_scriptref as a developer runs it, into a shared folder of mode 1777 (as /tmp is)
where another user (nobody) has planted a link at the name of the structure dump or of a page,
leading to a file of root's or to where nothing is. The tool writes through no such link: root's
file keeps its bytes, nothing is made where a dangling link leads, and the tool exits with 1
naming the file it did not write and the cause, "Permission denied." as the save alert says.
A plain run into the same folder writes every page and exits with 0.

    scriptref_test.py VANU_SCRIPTREF PACKAGE_FOLDER WORK_FOLDER

The links are nobody's by lchown, so the cases need root; elsewhere they are skipped with a
word.
"""
import os
import shutil
import subprocess
import sys

TOOL, PACKAGES, WORK = sys.argv[1:4]
SKIPPED = 77
NOBODY = 65534
HANG_GUARD = 300 * float(os.environ.get("VANU_TEST_TIME_FACTOR", "1"))
SECRET = "root's own file\n"

# The name the link takes in the shared folder, and whether it leads nowhere.
CASES = [
    ("structure.txt", False),
    ("structure.txt", True),
    ("vanulayer.html", False),
    ("vanulayer.html", True),
]

failures = []


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


def run(folder):
    done = subprocess.run([TOOL, PACKAGES, folder], capture_output=True, text=True,
                          timeout=HANG_GUARD)
    return done.returncode, done.stderr


def fresh(name, mode):
    folder = os.path.join(WORK, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    os.chmod(folder, mode)
    return folder


def plain_run():
    folder = fresh("plain", 0o755)
    code, said = run(folder)
    if code != 0 or said:
        fail("a plain run exited with %d and said %r" % (code, said))
    for name in ("structure.txt", "vanulayer.html", "vanudoc.html"):
        if not os.path.isfile(os.path.join(folder, name)):
            fail("a plain run wrote no %s" % name)
    return sorted(os.listdir(folder))


def planted_run(index, linked, dangling, pages):
    shared = fresh("shared%d" % index, 0o1777)
    secret = os.path.join(WORK, "secret%d.html" % index)
    with open(secret, "w") as stream:
        stream.write(SECRET)
    nowhere = os.path.join(WORK, "nowhere%d.html" % index)
    if os.path.lexists(nowhere):
        os.remove(nowhere)
    link = os.path.join(shared, linked)
    os.symlink(nowhere if dangling else secret, link)
    os.lchown(link, NOBODY, NOBODY)
    case = "a link %s to %s" % (linked, "nowhere" if dangling else "root's file")

    code, said = run(shared)
    if code != 1:
        fail("with %s the tool exited with %d, not 1" % (case, code))
    if "vanu_scriptref: %s was not written: Permission denied.\n" % link != said:
        fail("with %s the tool did not name %s and the cause: %r" % (case, link, said))
    with open(secret) as stream:
        if stream.read() != SECRET:
            fail("with %s the tool wrote into root's file" % case)
    if os.path.lexists(nowhere):
        fail("with %s the tool made %s" % (case, nowhere))
    if not os.path.islink(link):
        fail("with %s the link is no longer a link" % case)
    # A refused dump writes nothing; a refused page leaves the other pages written.
    expected = [linked] if linked == "structure.txt" else pages
    if sorted(os.listdir(shared)) != expected:
        fail("with %s the folder holds %s, not %s" % (case, sorted(os.listdir(shared)),
                                                      expected))


def main():
    if os.geteuid() != 0:
        print("SKIPPED: planting another user's link needs root")
        return SKIPPED
    os.makedirs(WORK, exist_ok=True)
    pages = plain_run()
    for index, (linked, dangling) in enumerate(CASES):
        planted_run(index, linked, dangling, pages)
    if failures:
        return 1
    print("ok")
    return 0


sys.exit(main())

"""The program started where it cannot show a window: with DISPLAY unset (SDL left to choose
its driver, and with the x11 driver asked for), and against an X server of its own that refuses
the client's authority (Xvfb with -auth and a XAUTHORITY of another cookie). Each time it ends
by itself (the limit only guards against a hang) with status 1 and says on one line of its
standard error what is wrong and that "vanu -r" works without a display."""

import os
import secrets
import subprocess
import time

import vanu_e2e as e2e

LIMIT_SECONDS = e2e.LINE_SECONDS


def without_display(extra):
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XAUTHORITY")}
    env.update(extra)
    return env


def start_refusing_server(t):
    """An Xvfb that takes only its own cookie, and a cookie file for it with another cookie;
    answers (process, display name, that file). The server reads every cookie of its file
    whatever display it is written for, so its own is written before its number is known."""
    good = os.path.join(t.out, "good.xauth")
    wrong = os.path.join(t.out, "wrong.xauth")
    for path in (good, wrong):
        if os.path.exists(path):
            os.remove(path)
    t.run_tool(["xauth", "-f", good, "add", ":0", ".", secrets.token_hex(16)])
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-auth", good,
                               "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + e2e.WINDOW_SECONDS
    while not number.endswith(b"\n"):
        if time.monotonic() > deadline or server.poll() is not None:
            server.kill()
            raise e2e.Failure("the refusing X server did not start")
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    display = ":" + number.decode().strip()
    t.run_tool(["xauth", "-f", wrong, "add", display, ".", secrets.token_hex(16)])
    return server, display, wrong


def run_program(t, env):
    began = time.monotonic()
    try:
        done = subprocess.run([t.program], env=env, capture_output=True, text=True,
                              timeout=LIMIT_SECONDS, cwd=t.out)
    except subprocess.TimeoutExpired:
        raise e2e.Failure("the program still ran after %g s" % LIMIT_SECONDS)
    return done, time.monotonic() - began


def check(t, name, env, names):
    done, seconds = run_program(t, env)
    lines = done.stderr.splitlines()
    if done.returncode != 1:
        raise e2e.Failure("%s: exit status %d, not 1; it printed:\n%s%s"
                          % (name, done.returncode, done.stdout, done.stderr))
    if len(lines) != 1:
        raise e2e.Failure("%s: %d lines on the standard error, not one:\n%s"
                          % (name, len(lines), done.stderr))
    line = lines[0]
    for word in names + ["vanu -r"]:
        if word not in line:
            raise e2e.Failure("%s: the line does not name %r: %s" % (name, word, line))
    print("%s: status 1 after %.1f s: %s" % (name, seconds, line))


def main(t):
    home = os.environ.get("HOME", t.out)
    base = {"HOME": home}
    check(t, "DISPLAY unset", without_display(base), ["DISPLAY"])
    check(t, "DISPLAY unset, x11 driver", without_display(dict(base, SDL_VIDEODRIVER="x11")),
          ["DISPLAY"])

    server, display, wrong = start_refusing_server(t)
    try:
        for name, extra in (("refused authority", {}),
                            ("refused authority, x11 driver", {"SDL_VIDEODRIVER": "x11"})):
            env = without_display(dict(base, DISPLAY=display, XAUTHORITY=wrong, **extra))
            check(t, name, env, [display])
    finally:
        server.kill()
        server.wait(timeout=e2e.STEP_SECONDS)


e2e.run(main)

"""A tool script that fails to load at start-up: the Lua console that reports it opens at the lower
left of the screen above the tool windows shown after it (the Timeline there among them), in the
X server's stacking order, without a window manager and under openbox; the program is installed
beside a scripts folder of its own scripts and the broken one."""

import os
import re
import shutil

import vanu_e2e as e2e
import window_frames as frames

BROKEN = "-- a tool that does not load\nQE_Broken = {\n"


def program_folder(t):
    """The program beside its own scripts and one that does not load, as it is installed."""
    folder = os.path.join(t.out, "program")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    program = os.path.join(folder, "vanu")
    shutil.copy2(t.program, program)
    scripts = os.path.join(folder, "scripts")
    shutil.copytree(os.path.join(os.path.dirname(t.program), "scripts"), scripts)
    with open(os.path.join(scripts, "tool", "QE_Broken.lua"), "w") as f:
        f.write(BROKEN)
    return program


def stacking(t, managed):
    """The top-level windows from the bottom of the stack to its top, each as the id of the
    program's own window (a window manager's frame stands for the window it holds)."""
    if managed:
        out = t.run_tool(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]).stdout
        return [int(value, 16) for value in re.findall(r"0x[0-9a-f]+", out)]
    out = t.run_tool(["xwininfo", "-root", "-children"]).stdout
    # xwininfo lists the children from the top of the stack down.
    return list(reversed([int(value, 16) for value in re.findall(r"^\s+(0x[0-9a-f]+)", out,
                                                                     re.M)]))


def main(t):
    managed = t.start_asked_window_manager()
    config = os.environ["XDG_CONFIG_HOME"]
    for entry in os.listdir(config):
        shutil.rmtree(os.path.join(config, entry), ignore_errors=True)
    app = t.start([program_folder(t)])
    main_window = t.wait_window("Untitled.vanu - Vanu")
    console = t.wait_window("Lua Console")
    for name in frames.TOOL_WINDOWS:
        t.wait_window(name)
    t.settle(main_window)
    t.settle(console)
    order = stacking(t, managed)
    place = frames.outer_rect(t, console.id)
    timeline = frames.outer_rect(t, t.wait_window("Timeline").id)
    if not frames.overlap(place, timeline):
        raise e2e.Failure("the console at %s does not meet the Timeline at %s, so where it "
                          "stacks tells nothing" % (place, timeline))
    for name in frames.TOOL_WINDOWS:
        other = t.wait_window(name)
        if not frames.overlap(place, frames.outer_rect(t, other.id)):
            continue
        if order.index(int(console.id)) < order.index(int(other.id)):
            raise e2e.Failure("the console at %s is under \"%s\" at %s"
                              % (place, name, frames.outer_rect(t, other.id)))
    t.key(main_window, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

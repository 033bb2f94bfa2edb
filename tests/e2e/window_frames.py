"""Where windows really are on the screen, for the tests of window placement: the client area
as the harness reads it from the X server, and _NET_FRAME_EXTENTS the frame that the window
manager put around it (none without a window manager). Rectangles are (left, top,
right, bottom) with the right and bottom edges excluded."""

import re

import vanu_e2e as e2e

TOOL_WINDOWS = ["Tools", "Timeline", "Style", "Layers"]


def client_rect(t, wid):
    left, top, width, height = e2e.Window(t, wid, str(wid)).geometry()
    return (left, top, left + width, top + height)


def frame_extents(t, wid):
    """(left, right, top, bottom) of the window manager's frame; zeros without one."""
    out = t.run_tool(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"], check=False).stdout
    match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
    return tuple(int(v) for v in match.groups()) if match else (0, 0, 0, 0)


def outer_rect(t, wid):
    left, top, right, bottom = client_rect(t, wid)
    fl, fr, ft, fb = frame_extents(t, wid)
    return (left - fl, top - ft, right + fr, bottom + fb)


def overlap(a, b):
    width = min(a[2], b[2]) - max(a[0], b[0])
    height = min(a[3], b[3]) - max(a[1], b[1])
    return width * height if width > 0 and height > 0 else 0


def screen_size(t):
    out = t.run_tool(["xwininfo", "-root"]).stdout
    return (int(re.search(r"Width:\s+(\d+)", out).group(1)),
            int(re.search(r"Height:\s+(\d+)", out).group(1)))


def expect_clear(t, window, others=TOOL_WINDOWS):
    """The window lies wholly on the screen and meets none of the other windows named."""
    rect = outer_rect(t, window.id)
    width, height = screen_size(t)
    if rect[0] < 0 or rect[1] < 0 or rect[2] > width or rect[3] > height:
        raise e2e.Failure("\"%s\" at %s reaches past the %dx%d screen"
                          % (window.name, rect, width, height))
    for name in others:
        if name == window.name:
            continue
        pattern = "^" + re.escape(name) + "$"
        for wid in t.xdotool("search", "--onlyvisible", "--name", pattern, check=False).split():
            other = outer_rect(t, wid)
            if overlap(rect, other):
                raise e2e.Failure("\"%s\" at %s overlaps \"%s\" at %s"
                                  % (window.name, rect, name, other))

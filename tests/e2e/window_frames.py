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


def stacking(t):
    """The top-level windows from the bottom up: the window manager's stacking order where one
    runs, else the order of the root window's children (xwininfo lists them top first)."""
    out = t.run_tool(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], check=False).stdout
    if "#" in out:
        return [int(w, 16) for w in out.split("#", 1)[1].replace(",", " ").split()]
    out = t.run_tool(["xwininfo", "-root", "-children"]).stdout
    return [int(w, 16) for w in reversed(re.findall(r"^\s+(0x[0-9a-f]+) ", out, re.M))]


def expect_above(t, upper, lower):
    order = stacking(t)
    a, b = int(upper.id), int(lower.id)
    if a not in order or b not in order or order.index(a) < order.index(b):
        raise e2e.Failure("\"%s\" is not above \"%s\": the stacking is %s"
                          % (upper.name, lower.name, [hex(w) for w in order]))


def uncovered_point(t, window, others):
    """A point of the window's menu bar row (client coordinates) that no other window named
    covers, frames included: a click there reaches the window and changes nothing in it."""
    left, top, right, _ = client_rect(t, window.id)
    covers = []
    for name in others:
        pattern = "^" + re.escape(name) + "$"
        for wid in t.xdotool("search", "--onlyvisible", "--name", pattern, check=False).split():
            covers.append(outer_rect(t, wid))
    y = 10
    for x in range(right - left - 20, 0, -20):
        if not any(r[0] <= left + x < r[2] and r[1] <= top + y < r[3] for r in covers):
            return x, y
    raise e2e.Failure("every point of the menu bar of \"%s\" is covered" % window.name)

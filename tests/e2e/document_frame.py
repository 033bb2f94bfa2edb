"""Document positions in window pixels for journeys and benchmarks that drag over a drawing in
the program's main window, from the frame the editing view draws round the document (three
pixels wide in its own colour, not smoothed): x runs from -a to a (a the document's width over
its height), y from 1 at the top of the frame to -1 at its bottom."""

import os

import vanu_e2e as e2e

FRAME_COLOUR = "(152,152,203)"


def _frame_edges(t, shot, crop, axis):
    """The middles of the frame's two lines that the one-pixel crop crosses."""
    done = t.run_tool(["convert", shot, "-crop", crop, "+repage", "txt:-"])
    found = [int(line.split(":")[0].split(",")[axis]) for line in done.stdout.splitlines()
             if FRAME_COLOUR in line]
    if len(found) < 6:
        raise e2e.Failure("the document frame is not in %s (%s)" % (shot, crop))
    return found[0] + 1, found[-1] - 1


class DocumentFrame:
    def __init__(self, t, win, width, height):
        """width and height: the document's, in pixels."""
        shot = os.path.join(t.out, "frame.png")
        t.screenshot(win, shot)
        _, _, win_width, win_height = win.geometry()
        self.left, self.right = _frame_edges(t, shot, "%dx1+0+%d" % (win_width, win_height // 2),
                                             0)
        self.top, self.bottom = _frame_edges(t, shot, "1x%d+%d+0" % (win_height, win_width // 2),
                                             1)
        self.a = width / height

    def pixel(self, x, y):
        return (round(self.left + (x + self.a) / (2 * self.a) * (self.right - self.left)),
                round(self.top + (1 - y) / 2 * (self.bottom - self.top)))

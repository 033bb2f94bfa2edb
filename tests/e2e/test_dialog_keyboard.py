"""A dialog keeps the keyboard while its loop holds the other windows, as a new user meets it,
on a document of one vector layer "Shape": a double click on the layer's row in the Layers
window opens Layer Settings, its Name field taking what is typed. Then a click in the Layers
list, one in the Tools window and one in the Timeline window, each followed by text typed to
whatever has the keyboard: after each click the dialog has the keyboard again and stands above
the clicked window, and Return gives the layer the name typed in three pieces, as Ctrl+S and
vanudoc show. Opened again, the same three clicks and then Escape close it with the name kept.
With VANU_E2E_WINDOW_MANAGER=openbox the same runs under openbox, which gives each clicked
window the keyboard first and raises it."""

import os

import vanu_e2e as e2e
from focus_watch import FocusWatch
from layers_rows import open_with_top_row_current, saved_layer_name
from vector_documents import vector_layers
from window_frames import outer_rect, stacking

PIECES = ["Arm", "Leg", "Tail"]


def point_clear_of(t, window, cover):
    """A point of the window (client coordinates) that the cover's frame leaves free: its
    middle when free, else the free point of a coarse grid nearest to it."""
    left, top, width, height = window.geometry()
    c = outer_rect(t, cover.id)
    free = [(x, y) for x in range(10, width - 5, 20) for y in range(10, height - 5, 20)
            if not (c[0] <= left + x < c[2] and c[1] <= top + y < c[3])]
    if not free:
        raise e2e.Failure("\"%s\" covers all of \"%s\"" % (cover.name, window.name))
    return min(free, key=lambda p: abs(p[0] - width // 2) + abs(p[1] - height // 2))


def click_held(t, watch, dialog, window, point):
    """A click on a window that the dialog holds; answers once the dialog has the keyboard and
    stands above the window. A window manager first gives the clicked window the keyboard,
    which must leave it again, and raises it."""
    watch.forget()
    t.click(window, *point)
    if t.window_manager is not None:
        t.wait_for(lambda: watch.took_and_lost(window),
                   "the keyboard to leave \"%s\" again after a click in it while \"%s\" is open"
                   % (window.name, dialog.name))
    t.wait_for(lambda: watch.has(dialog), "\"%s\" to have the keyboard after a click in \"%s\""
               % (dialog.name, window.name))
    t.wait_for(lambda: above(t, dialog, window), "\"%s\" to stand above \"%s\" after a click "
               "in it" % (dialog.name, window.name))


def above(t, upper, lower):
    order = stacking(t)
    a, b = int(upper.id), int(lower.id)
    return a in order and b in order and order.index(a) > order.index(b)


def main(t):
    document = os.path.join(t.out, "keyboard.vanu")
    win, layers, name_x, top, row = open_with_top_row_current(t, document, vector_layers("Shape"))
    app = t.apps[-1]
    tools = t.wait_window("Tools")
    timeline = t.wait_window("Timeline")
    t.settle(win)
    watch = FocusWatch()
    watch.watch(layers, tools, timeline)

    def open_settings():
        t.pause_past_double_click()
        t.click(layers, name_x, top + row // 2)
        t.click(layers, name_x, top + row // 2)
        dialog = t.wait_window("Layer Settings")
        t.settle(dialog)
        watch.watch(dialog)
        return dialog, [(layers, (name_x, top + row // 2)),
                        (tools, point_clear_of(t, tools, dialog)),
                        (timeline, point_clear_of(t, timeline, dialog))]

    dialog, clicks = open_settings()
    for (window, point), piece in zip(clicks, PIECES):
        click_held(t, watch, dialog, window, point)
        t.type_here(piece)
    t.key_here("Return")
    t.wait_window_gone("Layer Settings")
    name = saved_layer_name(t, win, document)
    if name != "".join(PIECES):
        raise e2e.Failure("the layer is saved as \"%s\", not \"%s\"" % (name, "".join(PIECES)))

    dialog, clicks = open_settings()
    for window, point in clicks:
        click_held(t, watch, dialog, window, point)
    t.key_here("Escape")
    t.wait_window_gone("Layer Settings")
    name = saved_layer_name(t, win, document)
    if name != "".join(PIECES):
        raise e2e.Failure("after Escape the layer is saved as \"%s\", not \"%s\""
                          % (name, "".join(PIECES)))
    t.key(win, "ctrl+q")
    t.expect_exit(app)


e2e.run(main)

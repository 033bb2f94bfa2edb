"""What the two page tests of the Layer Settings dialog share: the dialog opens on a fixture
layer of each of the types at frame 10, each tab is clicked and its page compared with its
golden picture, and Escape closes the dialog without storing."""

# Layer type ids and their names in the golden pictures' names.
NAMES = {1: "vector", 2: "image", 3: "group", 4: "bone", 5: "switch", 6: "particle",
         7: "note", 8: "3d"}
PAGES = {1: ["vectors"], 2: ["image"], 3: ["depthsort"], 4: ["depthsort", "bones"],
         5: ["bones", "switch"], 6: ["particles"], 7: ["note"], 8: ["3doptions"]}
COMMON = ["general", "shadows", "motionblur", "masking"]
NOTE_TYPE = 7


def look_at_pages(t, types):
    app = t.start([t.program, "pages"] + [str(number) for number in types], stdin=True)
    for number in types:
        pages = COMMON + PAGES[number]
        t.send(app, "next")
        tabs = []
        for i in range(len(pages)):
            line = t.expect_line(app, r"^tab %d " % i)
            tabs.append(tuple(int(v) for v in line.split()[2:]))
        t.expect_line(app, r"^open %d %d$" % (number, len(pages)))
        win = t.wait_window("Layer Settings")
        # A note layer opens on its Note tab, every other layer on General.
        order = list(range(len(pages)))
        if number == NOTE_TYPE:
            order = [4] + order[:4]
        for i in order:
            if i != order[0]:
                t.click(win, *tabs[i])
            t.move(win, 1, 1)    # no hover highlight in the picture
            t.compare(win, "laysettings_%s_%s" % (NAMES[number], pages[i]), tolerance=0.003,
                      fuzz="10%")
        t.key(win, "Escape")
        t.expect_line(app, r"^closed %d CANCEL$" % number)
        t.wait_window_gone("Layer Settings")
    t.expect_exit(app, 0)

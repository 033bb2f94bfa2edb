"""What the two picture tests of the document dialogs share: e2e_docdialogs opens the named
dialogs in turn on a 320 x 240 document with one vector layer keyed at frames 1 and 24; each is
compared with its golden picture (a Preferences dialog tab by tab) and closed with Escape,
storing nothing."""

TITLES = {"insert": "Insert Object", "preferences": "Preferences",
          "project": "Project Settings", "randomwidth": "Random Line Width",
          "rescale": "Rescale Keyframes"}
PREFERENCE_TABS = ["options", "editor", "gui"]


def look_at_dialogs(t, names):
    app = t.start([t.program] + names, stdin=True)
    for name in names:
        title = TITLES[name]
        t.send(app, "next")
        tabs = []
        if name == "preferences":
            for i in range(len(PREFERENCE_TABS)):
                line = t.expect_line(app, r"^tab %d " % i)
                tabs.append(tuple(int(v) for v in line.split()[2:]))
        t.expect_line(app, r"^open %s$" % name)
        win = t.wait_window(title)
        if tabs:
            for i, tab in enumerate(PREFERENCE_TABS):
                if i > 0:
                    t.click(win, *tabs[i])
                t.move(win, 1, 1)    # no hover highlight in the picture
                t.compare(win, "docdialogs_preferences_%s" % tab, tolerance=0.003, fuzz="10%")
        else:
            t.move(win, 1, 1)
            t.compare(win, "docdialogs_%s" % name, tolerance=0.003, fuzz="10%")
        t.key(win, "Escape")
        t.expect_line(app, r"^closed %s CANCEL$" % name)
        t.wait_window_gone(title)
    t.expect_exit(app, 0)

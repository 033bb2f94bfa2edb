"""The Lua console: the first print opens it at the lower left of the screen, showing the
line; after it is closed, the next print opens a fresh one where the user left the last;
its placement is in the user settings after exit."""

import os
import shutil

import vanu_e2e as e2e

# The screen is 1280 x 1024 without panels: the console's 400 x 128 client area stands 3
# pixels in from the left, its top 128 + 32 above the bottom edge (row 1023).
FIRST_PLACE = (3, 1023 - 128 - 32, 400, 128)
MOVED_TO = (200, 300)


def settings_text():
    texts = []
    for folder, _, files in os.walk(os.environ["XDG_CONFIG_HOME"]):
        for name in files:
            with open(os.path.join(folder, name), encoding="latin-1") as f:
                texts.append(f.read())
    return "\n".join(texts)


def main(t):
    # The test's own home: settings of an earlier run would place the first console.
    config = os.environ["XDG_CONFIG_HOME"]
    for entry in os.listdir(config):
        shutil.rmtree(os.path.join(config, entry), ignore_errors=True)
    app = t.start([t.program])
    t.expect_line(app, r"^ready$")
    driver = t.wait_window("E2E Console Driver")

    t.key(driver, "p")
    t.expect_line(app, r"^printed 1$")
    console = t.wait_window("Lua Console")
    t.settle(console)
    if console.geometry() != FIRST_PLACE:
        raise e2e.Failure("the console opened at %s, not %s" % (console.geometry(), FIRST_PLACE))
    t.compare(console, "console_first_print")

    t.xdotool("windowmove", "--sync", console.id, *MOVED_TO)
    t.settle(console)
    t.key(driver, "c")
    t.expect_line(app, r"^closed$")
    t.wait_window_gone("Lua Console")

    t.key(driver, "p")
    t.expect_line(app, r"^printed 2$")
    console = t.wait_window("Lua Console")
    t.settle(console)
    left, top, width, height = console.geometry()
    if (left, top) != MOVED_TO or (width, height) != (400, 128):
        raise e2e.Failure("the second console opened at %s, not at %s" % (
            console.geometry(), MOVED_TO))
    t.compare(console, "console_second_print")

    t.key(driver, "q")
    t.expect_line(app, r"^quit$")
    t.expect_exit(app, 0)
    text = settings_text()
    for key in ("LuaConsole_location", "LuaConsole_shape"):
        if key not in text:
            raise e2e.Failure("%s is not in the settings file:\n%s" % (key, text))


e2e.run(main)

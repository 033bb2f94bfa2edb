"""Each tab of the Preferences dialog as it opens with the built-in preferences and colour
scheme, compared with its golden picture (docdialogs_shots.py)."""

import vanu_e2e as e2e
from docdialogs_shots import look_at_dialogs


def main(t):
    look_at_dialogs(t, ["preferences"])


e2e.run(main)

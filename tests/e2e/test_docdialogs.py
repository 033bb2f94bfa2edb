"""Insert Object (the other document's layers Hat and Scarf, Hat drawn in the preview), Project
Settings, Random Line Width and Rescale Keyframes (the layer's channel boxes) as they open, each
compared with its golden picture (docdialogs_shots.py)."""

import vanu_e2e as e2e
from docdialogs_shots import look_at_dialogs


def main(t):
    look_at_dialogs(t, ["insert", "project", "randomwidth", "rescale"])


e2e.run(main)

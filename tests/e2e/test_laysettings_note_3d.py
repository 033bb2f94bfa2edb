"""Every page of the Layer Settings dialog on the note and 3D layers, each compared with its
golden picture (laysettings_pages.py)."""

import vanu_e2e as e2e
from laysettings_pages import look_at_pages


def main(t):
    look_at_pages(t, [7, 8])


e2e.run(main)

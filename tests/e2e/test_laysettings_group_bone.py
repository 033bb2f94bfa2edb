"""Every page of the Layer Settings dialog on the group and bone layers, each compared with its
golden picture (laysettings_pages.py)."""

import vanu_e2e as e2e
from laysettings_pages import look_at_pages


def main(t):
    look_at_pages(t, [3, 4])


e2e.run(main)

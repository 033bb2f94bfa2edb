"""A long note as a user types it: a document of one note layer opens, a double click on its row
in the Layers window opens Layer Settings on the Note tab with the note selected, and 300 letters
(accented ones among them, 340 bytes) typed there replace it; Return, then Ctrl+S. The saved
file holds the note, vanudoc reads the same note back from it, and the program started again
with the file writes the whole note at its next Ctrl+S. With VANU_E2E_WINDOW_MANAGER=openbox the
same runs under openbox."""

import os
import re

import vanu_e2e as e2e
from docfiles import quit_program
from layers_rows import open_with_top_row_current, type_into_layer_settings
from vector_documents import HEAD

DOCUMENT = HEAD + 'layer_type 7\n{\n\tname "Note"\n\tnote_text "Empty note."\n}\n'
LETTERS = "abcdefghijklmnopqrstuvwxyz\u00e9\u00e0\u00fc\u00e7" * 10


def note_of(text):
    found = re.findall(r'^\s*note_text "(.*)"$', text, re.M)
    return found[0] if len(found) == 1 else None


def expect_note(document, text, what):
    with open(document, encoding="utf-8") as stream:
        stored = note_of(stream.read())
    read = note_of(text)
    if stored != LETTERS or read != LETTERS:
        raise e2e.Failure("%s: the file holds a note of %s letters and reads back as one of %s, "
                          "not the %d typed:\n%r\n%r"
                          % (what, len(stored or ""), len(read or ""), len(LETTERS), stored, read))


def main(t):
    assert len(LETTERS) == 300
    document = os.path.join(t.out, "note.vanu")
    win, layers, name_x, top, row = open_with_top_row_current(t, document, DOCUMENT)
    type_into_layer_settings(t, layers, name_x, top + row // 2, LETTERS)
    expect_note(document, t.save(win, document), "saved")

    quit_program(t, t.apps[-1])
    t.start([t.program, document])
    win = t.wait_window("note.vanu - Vanu")
    t.settle(win)
    expect_note(document, t.save(win, document), "opened again and saved")


e2e.run(main)

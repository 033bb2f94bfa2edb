"""Layer scripts that misuse their interface, ask a question or print, rendered by the real
program with `vanu -r ... -layerscripts yes`: the render ends by itself (no signal, no hang,
not even for a script that adds a layer every time it runs)
and what the scripts print and what the program refused are on standard error, one line each.
Each case renders under SDL's offscreen driver and under the X server the test runs in.

The misuse cases are the menu scripts of tests/data/scripting/faults, each called from a layer
script of its own; the two layer scripts there ask the question and print.
"""

import os
import shutil
import subprocess

import vanu_e2e as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "data", "scripting"))
FAULTS = os.path.join(DATA, "faults")
RENDER_SECONDS = e2e.LINE_SECONDS

# (case, script file, its table when it is a menu script, parts of lines standard error must
#  hold, whole lines it must hold). A plain layer script runs under the name the document
#  gives it, layerscript_marker.lua.
CASES = [
    ("nil_document", "nil_document.lua", "NilDocument", [
        "ScriptInterface:SetCurFrame - no document",
        "ScriptInterface:CreateNewLayer - no document",
        "ScriptInterface:SetSelLayer - no document",
        "ScriptInterface:CreateShape - no document",
        "ScriptInterface:PixelToDoc - no document",
        "ScriptInterface:PlaceLayerBehindAnother - no document",
    ], ["nil document: done"]),
    ("unplaced_current", "unplaced_current.lua", "UnplacedCurrent", [],
     ["ScriptInterface:SetSelLayer - the layer is not in the document",
      "unplaced current: done"]),
    ("deleted_layer", "deleted_layer.lua", "DeletedLayer", [],
     ["layer after delete: nil", "mesh after delete: nil"]),
    ("kept_interface", "kept_interface.lua", "KeptInterface",
     ["kept_interface.lua:6: invalid 'self' in accessing variable 'fFrame'"], []),
    ("question", "layer_question.lua", None,
     ["not asked, nobody can answer: You are about to create a new shape that sits on top of "
      "an older one."],
     ["first shape: 0", "second shape: 0"]),
    ("output", "layer_output.lua", None, ["layerscript_marker.lua:5: layer script gave up"],
     ["layer script says hello", "M_Mesh:Point - out of range"]),
    # Each run adds one layer before its own: no layer is set to a frame twice.
    ("layer_behind", "layer_behind.lua", None, [], ["layers: 2", "layers: 3", "layers: 4"]),
]


def prepare(t, case, script, table):
    """A folder holding the marker document and, under the name it gives, the case's script."""
    folder = os.path.join(t.out, case)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    shutil.copy(os.path.join(DATA, "layerscript_marker.vanu"), os.path.join(folder, "doc.vanu"))
    target = os.path.join(folder, "layerscript_marker.lua")
    source = os.path.join(FAULTS, script)
    if table is None:
        shutil.copy(source, target)
    else:
        with open(target, "w") as f:
            f.write("dofile([[%s]])\nfunction LayerScript(si) %s:Run(si) end\n" % (source, table))
    return folder


def render(t, folder, driver):
    env = dict(os.environ, SDL_VIDEODRIVER=driver)
    args = [t.program, "-r", os.path.join(folder, "doc.vanu"), "-f", "png",
            "-o", os.path.join(folder, "frame.png"), "-start", "1", "-end", "2",
            "-layerscripts", "yes"]
    try:
        return subprocess.run(args, capture_output=True, text=True, env=env,
                              timeout=RENDER_SECONDS)
    except subprocess.TimeoutExpired:
        raise e2e.Failure("%s: the render did not end within %g s" % (folder, RENDER_SECONDS))


def main(t):
    for case, script, table, parts, lines in CASES:
        for driver in ("offscreen", "x11"):
            folder = prepare(t, case, script, table)
            done = render(t, folder, driver)
            where = "%s under %s" % (case, driver)
            if done.returncode != 0:
                raise e2e.Failure("%s: exit status %d\n%s%s" % (where, done.returncode,
                                                                done.stdout, done.stderr))
            errors = done.stderr.splitlines()
            for part in parts:
                if not any(part in line for line in errors):
                    raise e2e.Failure("%s: no line with %r on standard error:\n%s"
                                      % (where, part, done.stderr))
            for line in lines:
                if line not in errors:
                    raise e2e.Failure("%s: no line %r on standard error:\n%s"
                                      % (where, line, done.stderr))


e2e.run(main, timeout=int(len(CASES) * 2 * RENDER_SECONDS + 30))

#!/usr/bin/python3
"""tools/check_layers.py fails on a circle of includes inside a room, however long, and on
nothing else there: each case is a small tree of its own, checked as the suite checks the
program's.
Usage: test_layer_check.py CHECK_LAYERS"""

import pathlib
import subprocess
import sys
import tempfile


def cases():
    # name, the room's files and what they include, the files the failure must name (none: passes)
    return [
        ("a straight order", {
            "zoom.h": [], "zoom.cpp": ["reference_frame/zoom.h"],
            "twips.h": [], "twips.cpp": ["reference_frame/twips.h", "reference_frame/zoom.h"],
            "fonts.cpp": ["reference_frame/twips.h"]}, []),
        ("a header and the file of another unit including each other", {
            "zoom.h": [], "zoom.cpp": ["reference_frame/zoom.h", "reference_frame/twips.h"],
            "twips.h": [], "twips.cpp": ["reference_frame/zoom.h"]},
         ["zoom.cpp", "twips.cpp"]),
        ("a circle of three through a private header", {
            "fonts.h": [], "fonts.cpp": ["record.h"],
            "record.h": ["reference_frame/twips.h"], "record.cpp": [],
            "twips.h": [], "twips.cpp": ["reference_frame/fonts.h"]},
         ["fonts.cpp", "record.h", "twips.cpp"]),
        ("a header of the same name in a room below", {
            "twips.h": [], "twips.cpp": ["model/twips.h"]}, []),
    ]


def check(checker, files):
    with tempfile.TemporaryDirectory() as tree:
        room = pathlib.Path(tree) / "reference_frame"
        room.mkdir()
        for name, includes in files.items():
            (room / name).write_text("".join(f'#include "{header}"\n' for header in includes))
        done = subprocess.run([sys.executable, checker, tree], capture_output=True, text=True,
                              timeout=20)
    return done.returncode, done.stdout


def main(checker):
    failures = []
    for name, files, named in cases():
        status, out = check(checker, files)
        if not named and status != 0:
            failures.append(f"{name}: failed with {out.strip()!r}")
        if named and (status == 0 or "circle" not in out):
            failures.append(f"{name}: no circle found: {out.strip()!r}")
        failures += [f"{name}: the failure does not name {file}: {out.strip()!r}"
                     for file in named if f"reference_frame/{file} includes" not in out]
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("PASS: a circle of includes inside a room is found at any depth")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

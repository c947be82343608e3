#!/usr/bin/python3
"""Checks that no room of the program includes a room above it or beside it: each room may
include its own headers and those of rooms of a lower level only, never a relative path out of
its folder, and never the tests' headers. The build enforces the same through the targets'
include paths; this check also names the rule that a new include breaks.
Inside a room the files keep an order too: a file and its header are one unit, and no unit
includes, at any depth, a unit that includes it.
Usage: check_layers.py SOURCE_DIR"""

import pathlib
import re
import sys

# Rooms of one level may not include each other: the two windows know nothing of one another,
# and neither of them, nor any control, knows the accessibility room, which the application
# installs.
LEVELS = {
    "model": 0, "display": 0,
    "reference_frame": 1, "look": 1, "assets": 1,
    "run": 1,
    # a lesson's text, read from links and files; like the model, no Qt
    "lesson": 1,
    # which language the desktop asks for, and the catalogues that put the texts in it
    "languages": 1,
    "run_data": 2,
    "sound": 2,
    "controls": 2,
    "plot": 2,
    "window": 3,
    # a file offered to the student: chosen and written whole on a desktop, a download in a browser
    "file_saving": 3,
    # the audio output, a plugin that only the sound room's interface knows
    "sound_output": 3,
    "accessibility": 4, "simulation_window": 4, "title_window": 4, "data_window": 4,
    "app": 5,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def room_files(source, room):
    return [path for path in sorted((source / room).glob("*"))
            if path.suffix in (".h", ".cpp", ".in")]


def circles(source, room):
    """Each circle of includes among the room's units (a file's name without its suffix), as
    the includes that close it."""
    units = {path.stem for path in room_files(source, room)}
    # unit -> {unit it includes: the first include that says so}
    includes = {unit: {} for unit in units}
    for path in room_files(source, room):
        for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
            parts = header.split("/")
            if len(parts) > 2 or (len(parts) == 2 and parts[0] != room):
                continue
            other = pathlib.PurePath(parts[-1]).stem
            if other in units and other != path.stem:
                includes[path.stem].setdefault(
                    other, f"{path.relative_to(source)} includes \"{header}\"")
    found = []
    # Depth first; a unit met again on the path being walked closes a circle.
    done = set()

    def walk(unit, path):
        for other in sorted(includes[unit]):
            if other in path:
                loop = path[path.index(other):] + [other]
                found.append([includes[a][b] for a, b in zip(loop, loop[1:])])
            elif other not in done:
                walk(other, path + [other])
        done.add(unit)

    for unit in sorted(units):
        if unit not in done:
            walk(unit, [unit])
    return found


def faults(source):
    found = []
    # Every header of the tests, by the bare name a room would include it by.
    test_headers = {path.name for path in (source / "tests").rglob("*.h")}
    for room, level in LEVELS.items():
        for circle in circles(source, room):
            found.append(f"{room}: a circle of includes: {'; '.join(circle)}")
        for path in room_files(source, room):
            for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
                where = f"{path.relative_to(source)} includes \"{header}\""
                if ".." in header.split("/"):
                    found.append(f"{where}: a relative path out of its room")
                    continue
                if header in test_headers or header.startswith("tests/"):
                    found.append(f"{where}: a test's header")
                    continue
                other = header.split("/")[0] if "/" in header else room
                if other == room:
                    continue
                if other not in LEVELS:
                    found.append(f"{where}: no room of that name")
                elif LEVELS[other] >= level:
                    relation = "beside" if LEVELS[other] == level else "above"
                    found.append(f"{where}: {other} is {relation} {room}")
    return found


def main(source):
    found = faults(pathlib.Path(source))
    for fault in found:
        print("FAIL:", fault)
    if not found:
        print(f"PASS: the {len(LEVELS)} rooms include only rooms below them, and no circle")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

#!/usr/bin/python3
"""The program takes no command-line options but --help and --version. Started with Qt's own
options, their values included, and unknown ones, it opens exactly as it does without them: the
same caption, the same pixels, on the X server it was started on, and nothing printed when it
ends. (An argument that is no option is a lesson to open: test_lesson_file.py.)
Usage: test_command_line.py PROGRAM (inside tools/with_window_manager.sh)"""

import os
import sys
import tempfile

from PIL import ImageChops

from desktop import Program, close, grab

QT_OPTIONS = ["-reverse", "-qwindowtitle", "Otro título", "-widgetcount", "-platform", "minimal",
              "-style", "windows", "-graphicssystem", "raster", "-session", "x"]
UNKNOWN = ["--ayuda", "-x"]


def opened(program, args):
    with Program(program, args) as started:
        window = started.shown_window()
        picture = grab(window)
        close(window, started)
        status, err = started.end()
        return picture, status, err


def main(program):
    with tempfile.NamedTemporaryFile("w", suffix=".qss", delete=False) as sheet:
        sheet.write("* { background: red; color: yellow; }\n")
    try:
        plain, plain_status, _ = opened(program, [])
        options = QT_OPTIONS + ["-stylesheet", sheet.name] + UNKNOWN
        given, status, err = opened(program, options)
    finally:
        os.unlink(sheet.name)
    failures = []
    if plain_status != 0 or status != 0:
        failures.append(f"exit status {plain_status} without options, {status} with them")
    difference = ImageChops.difference(plain.convert("RGB"), given.convert("RGB")).getbbox()
    if plain.size != given.size or difference:
        failures.append(f"the window looks different with options: {plain.size} against "
                        f"{given.size}, differing in {difference}")
    if "Widgets left" in err or "Top-level" in err:
        failures.append(f"Qt counted widgets at exit: {err.strip()}")
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"PASS: {len(options)} arguments changed nothing")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

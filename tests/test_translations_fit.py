#!/usr/bin/python3
"""The build's check of the languages' texts stops on a translation too long for its box: a
Catalan catalogue whose final time's caption is reworded too long makes it fail, naming the
language, the window, the control, the text and what of it fits; the catalogue as it is passes.
Usage: test_translations_fit.py LRELEASE CATALOGUE QT_CATALOGUE CHECK_TOOL_COMMAND..."""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

LONG = "Temps Final de la Simulació del Moviment"


def check(tool, folder):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ASAN_OPTIONS="detect_leaks=0")
    return subprocess.run([*tool, str(folder), "ca"], capture_output=True, text=True,
                          timeout=120, env=env)


def main(lrelease, catalogue, qt_catalogue, *tool):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)
        shutil.copyfile(qt_catalogue, folder / "qtbase_ca.qm")
        for name, text in (("as it is", None), ("too long", LONG)):
            ts = folder / "rotelia_ca.ts"
            source = pathlib.Path(catalogue).read_text(encoding="utf-8")
            if text:
                source = source.replace("<translation>Temps Final</translation>",
                                        f"<translation>{text}</translation>")
            ts.write_text(source, encoding="utf-8")
            subprocess.run([lrelease, "-silent", str(ts), "-qm", str(folder / "rotelia_ca.qm")],
                           check=True)
            done = check(tool, folder)
            if not text:
                if done.returncode != 0:
                    failures.append(f"{name}: status {done.returncode}: {done.stderr.strip()}")
                continue
            expected = (f"ca: Form2 Label7: \"{LONG}\" does not fit its box (161 x 17 pixels, "
                        "in lines of a 12-pixel face). What fits: \"Temps Final de la Simulació\"")
            if done.returncode == 0 or expected not in done.stderr:
                failures.append(f"{name}: status {done.returncode}, told {done.stderr.strip()!r},"
                                f" not {expected!r}")
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("PASS: a Catalan caption too long for its box stops the build, named with what fits")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

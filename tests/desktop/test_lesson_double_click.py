#!/usr/bin/python3
"""A lesson file opened as a desktop opens a double-clicked file: the package's files installed
into a folder of their own, which the desktop is told of (XDG_DATA_DIRS), with the MIME and
desktop databases made as the package's triggers make them; the desktop, as GNOME's tools see it
(xdg-mime, xdg-open through gio), knows the file as a Rotelia lesson, names Rotelia to open it,
and opens it: the real program starts on the lesson's set-up and title, which comes back from
the X clipboard with Ctrl+L.
Usage: test_lesson_double_click.py PROGRAM BUILD_DIR (inside tools/with_window_manager.sh)"""

import os
import subprocess
import sys
import tempfile
import time

from desktop import check, close, run, xdotool
from lesson_files import TITLED, TITLED_CAPTION, copied_after, key, write

LESSON_TYPE = "application/x-rotelia-lesson"


def installed(build, prefix):
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                   stdout=subprocess.DEVNULL, timeout=120)
    share = os.path.join(prefix, "share")
    subprocess.run(["update-mime-database", os.path.join(share, "mime")], check=True,
                   timeout=60)
    subprocess.run(["update-desktop-database", os.path.join(share, "applications")],
                   check=True, timeout=60)
    return share


def desktop_session(folder, prefix, share):
    """A GNOME user's session that has the package installed and has chosen nothing itself."""
    home = os.path.join(folder, "home")
    os.makedirs(home)
    return dict(os.environ, HOME=home, XDG_CURRENT_DESKTOP="GNOME",
                XDG_DATA_DIRS=f"{share}:/usr/local/share:/usr/share",
                XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                XDG_CONFIG_HOME=os.path.join(home, ".config"),
                PATH=os.path.join(prefix, "bin") + os.pathsep + os.environ["PATH"],
                QT_QPA_PLATFORM="xcb")


def ask(env, *args):
    done = subprocess.run(args, env=env, capture_output=True, text=True, timeout=30)
    check(done.returncode == 0, f"{' '.join(args)}: {done.stderr.strip()}")
    return done.stdout.strip()


def lesson_window(timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLED_CAPTION],
                               capture_output=True, text=True, timeout=10).stdout.split()
        if found and xdotool("getactivewindow").strip() in found:
            return int(xdotool("getactivewindow").strip())
        time.sleep(0.05)
    raise AssertionError(f"no active window captioned {TITLED_CAPTION} after xdg-open")


def main(program, build):
    del program  # the installed copy is the one the desktop starts
    with tempfile.TemporaryDirectory() as folder:
        prefix = os.path.join(folder, "usr")
        share = installed(build, prefix)
        env = desktop_session(folder, prefix, share)
        lesson = os.path.join(folder, "Tarea 3.rotelia")
        write(lesson, TITLED)
        # Known by its text too, where a name has lost its extension.
        bare = os.path.join(folder, "tarea-3")
        write(bare, TITLED)

        for path in (lesson, bare):
            kind = ask(env, "xdg-mime", "query", "filetype", path)
            check(kind == LESSON_TYPE, f"{os.path.basename(path)} is {kind!r} to the desktop")
        opener = ask(env, "xdg-mime", "query", "default", LESSON_TYPE)
        check(opener == "rotelia.desktop", f"the desktop opens a lesson with {opener!r}")

        opened = subprocess.Popen(["xdg-open", lesson], env=env, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, text=True)
        try:
            window = lesson_window()
            pid = int(xdotool("getwindowpid", window).strip())
            copied = copied_after(key("ctrl+l"))
            check(copied == TITLED, f"the window opened stands on {copied!r}, not {TITLED!r}")
            close(window)
            deadline = time.monotonic() + 20
            while os.path.exists(f"/proc/{pid}") and time.monotonic() < deadline:
                time.sleep(0.05)
            check(not os.path.exists(f"/proc/{pid}"), "the program did not end on Alt+F4")
        finally:
            out, _ = opened.communicate(timeout=30)
        check(opened.returncode == 0, f"xdg-open ended with {opened.returncode}: {out}")
    print("PASS: the desktop knows a .rotelia file as a lesson, names Rotelia for it, and "
          "xdg-open opens the program on its set-up")
    return 0


if __name__ == "__main__":
    run(lambda program: main(program, sys.argv[2]))

#!/usr/bin/python3
"""A lesson file given on the command line, as a desktop hands a double-clicked file to the
program, on a real X server with a window manager: the window opens captioned with the lesson's
title and active, and the set-up it stands on, copied with Ctrl+L and with the context menu's
"Copiar enlace de la lección" (a right click, then the keys), comes back from the X clipboard as
the lesson itself, and Ctrl+S saves it through the file dialog, typed into as a student does,
with nothing left in the user's settings; that copy opens the same set-up again. A bad lesson, and a file that is not
there, open the window at 0 under a message that the keyboard closes.
Usage: test_lesson_file.py PROGRAM (inside tools/with_window_manager.sh)"""

import os
import subprocess
import tempfile
import time

from desktop import CAPTION, Program, active_window, check, close, run, xdotool
from lesson_files import AT_ZERO, TITLED, TITLED_CAPTION, copied_after, key, write


def message_active(started, timeout=20):
    """The program's message window, a dialog captioned "Rotelia" over the simulation window,
    once the window manager has given it the keyboard."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(started.process.pid), "--name", "^Rotelia$"],
                               capture_output=True, text=True, timeout=10).stdout.split()
        # xdotool matches the pid or the name: the one found that is active is the message.
        active = xdotool("getactivewindow").strip()
        if active in found and xdotool("getwindowname", active).strip() == "Rotelia":
            return int(active)
        check(started.running(), "the program ended")
        time.sleep(0.05)
    raise AssertionError("no message over the simulation window")


def saved_by_keys(folder, name):
    """Ctrl+S on the simulation window, and in the file dialog that takes the keyboard the
    lesson's name typed and Enter, as a student saves it; the file it wrote."""
    xdotool("key", "--clearmodifiers", "ctrl+s")
    deadline = time.monotonic() + 20
    while xdotool("getactivewindow", "getwindowname").strip() != "Guardar lección":
        check(time.monotonic() < deadline, "Ctrl+S opened no file dialog")
        time.sleep(0.05)
    xdotool("key", "--clearmodifiers", "ctrl+a")
    xdotool("type", "--delay", "10", os.path.join(folder, name))
    xdotool("key", "--clearmodifiers", "Return")
    saved = os.path.join(folder, name + ".rotelia")
    while not os.path.exists(saved):
        check(time.monotonic() < deadline, f"the dialog saved no {saved}")
        time.sleep(0.05)
    with open(saved, encoding="utf-8") as lesson:
        return lesson.read()


def opens_on(program, path, caption, expected, with_menu=False, env=None, save_in=None):
    with Program(program, args=[path], caption=caption, env=env) as started:
        window = active_window(started, "simulation", f"starting on {os.path.basename(path)}")
        copied = copied_after(key("ctrl+l"))
        check(copied == expected, f"{os.path.basename(path)}: Ctrl+L copied {copied!r}, "
              f"the lesson is {expected!r}")
        if with_menu:
            left, top = 200, 250
            xdotool("mousemove", "--window", window, left, top)
            copied = copied_after(["click", "3"], key("Down"), key("Down"), key("Return"))
            check(copied == expected, f"the context menu copied {copied!r}")
        if save_in:
            saved = saved_by_keys(save_in, "guardada")
            check(saved == expected + "\n", f"Ctrl+S saved {saved!r}, not the lesson")
            active_window(started, "simulation", "saving the lesson")
        close(window, started)
        started.ended_well()
    return copied


def opens_at_zero(program, path, what):
    with Program(program, args=[path], caption=CAPTION) as started:
        message = message_active(started)
        check(message, "no message")
        xdotool("key", "--clearmodifiers", "Return")
        window = active_window(started, "simulation", f"closing the message on {what}")
        copied = copied_after(key("ctrl+l"))
        check(copied == AT_ZERO, f"{what}: the window stands on {copied!r}, not at 0")
        close(window, started)
        started.ended_well()


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        lesson = os.path.join(folder, "tarea 3 pequeña.rotelia")
        write(lesson, TITLED)
        # Qt's file dialog keeps its history in the user's QtProject.conf; the program never.
        config = os.path.join(folder, "config")
        os.makedirs(config)
        copied = opens_on(program, lesson, TITLED_CAPTION, TITLED, with_menu=True,
                          env={"XDG_CONFIG_HOME": config}, save_in=folder)
        check(not os.listdir(config), f"the program left {os.listdir(config)} in the "
              "user's settings")

        again = os.path.join(folder, "copiada.rotelia")
        write(again, copied)
        opens_on(program, again, TITLED_CAPTION, TITLED)

        bad = os.path.join(folder, "mala.rotelia")
        write(bad, TITLED.replace("v1=25", "v1=150"))
        opens_at_zero(program, bad, "a velocity out of its range")
        opens_at_zero(program, os.path.join(folder, "no-esta.rotelia"), "a missing file")
    print("PASS: a lesson file opens the window on its set-up and title; the set-up comes back "
          "from the clipboard; a bad one opens at 0 under a message")
    return 0


if __name__ == "__main__":
    run(main)

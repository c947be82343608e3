"""Driving the real program on a real X server with a window manager, as a student would: the
program is started as a process, its windows are found by their caption, and clicks and keys
reach them through the X server (xdotool). Run inside tools/with_window_manager.sh."""

import os
import subprocess
import sys
import time

from PIL import ImageChops, ImageGrab

CAPTION = "^Rotelia\\.$"
# The two windows, told apart by their client widths in pixels.
WINDOWS_BY_WIDTH = {759: "simulation", 725: "title"}
# Longer than any desktop's double-click interval.
PAUSE = 1.0


def session(locale):
    """The environment of a desktop session in that locale. LANGUAGE is emptied, so that the
    locale alone says which language messages are in, as where nobody chose another."""
    return {"LANG": locale, "LC_ALL": locale, "LANGUAGE": ""}


def xdotool(*args, timeout=10):
    done = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True,
                          timeout=timeout)
    if done.returncode != 0:
        raise RuntimeError(f"xdotool {' '.join(map(str, args))}: {done.stderr.strip()}")
    return done.stdout


class Program:
    """The program, started with the given arguments; a context manager that makes sure it is
    gone at the end. Its shown window is found by the caption given (a regular expression), the
    program's own unless a lesson gives it another."""

    def __init__(self, path, args=(), env=None, caption=CAPTION):
        self.caption = caption
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", **(env or {}))
        self.process = subprocess.Popen([path, *args], env=environment,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        text=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.kill()
        self.process.communicate()

    def shown_window(self, timeout=30):
        """The id of the program's visible window; waits for it to be mapped."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                    str(self.process.pid), "--name", self.caption],
                                   capture_output=True, text=True)
            ids = found.stdout.split()
            if ids:
                return int(ids[0])
            if self.process.poll() is not None:
                raise RuntimeError(f"the program ended with {self.process.returncode}")
            time.sleep(0.05)
        raise RuntimeError(f"no visible window captioned {self.caption}")

    def end(self, timeout=30):
        """Waits for the program to end; its exit status and what it wrote to stderr."""
        _, err = self.process.communicate(timeout=timeout)
        return self.process.returncode, err

    def ended_well(self, timeout=30):
        """Waits for the program to end, and fails unless it ended with status 0."""
        status, _ = self.end(timeout)
        if status != 0:
            raise AssertionError(f"the program ended with {status}")

    def running(self):
        return self.process.poll() is None


def geometry(window):
    """The window's client area on the screen: (left, top, width, height), as the X server
    has it. (xdotool's getwindowgeometry adds the window manager's frame offset once more.)"""
    done = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True,
                          timeout=10, check=True)
    values = dict(line.strip().split(":", 1) for line in done.stdout.splitlines()
                  if line.count(":") == 1)
    return tuple(int(values[key]) for key in
                 ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def framed_geometry(window):
    """The window with the frame the window manager drew around it: (left, top, width, height)
    of the ancestor of the client window that is a child of the root window."""
    while True:
        done = subprocess.run(["xwininfo", "-tree", "-id", str(window)], capture_output=True,
                              text=True, timeout=10, check=True)
        ids = dict(line.strip().split(" window id: ") for line in done.stdout.splitlines()
                   if " window id: " in line)
        root, parent = (int(ids[key].split()[0], 16) for key in ("Root", "Parent"))
        if parent == root:
            return geometry(window)
        window = parent


def shown(started):
    """The program's shown window, and which it is: 'simulation', 'title' or its width."""
    window = started.shown_window()
    width = geometry(window)[2]
    return window, WINDOWS_BY_WIDTH.get(width, str(width))


def active_window(started, which, after, timeout=20):
    """The program's window (with which, the 'simulation' or the 'title' one) once it is shown
    and the window manager has also given it the keyboard, as a student waits to see the window
    before pressing a key; on a loaded machine that takes a while."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if not started.running():
            raise AssertionError(f"the program ended after {after}")
        window, now = shown(started)
        if which in (None, now) and int(xdotool("getactivewindow").strip() or 0) == window:
            return window
        time.sleep(0.05)
    raise AssertionError(f"the {which or 'shown'} window is not shown and active after {after}")


def grab(window):
    """What the window's client area shows, once two grabs a little apart agree (the first
    paint is done)."""
    left, top, width, height = geometry(window)
    box = (left, top, left + width, top + height)
    previous = None
    for _ in range(40):
        picture = ImageGrab.grab(bbox=box, xdisplay=os.environ["DISPLAY"])
        if previous is not None and not ImageChops.difference(picture, previous).getbbox():
            return picture
        previous = picture
        time.sleep(0.1)
    return previous


def close(window, program=None):
    """Closes the window the way a user does, with the window manager's Alt+F4; on a loaded
    machine the window manager may not have given the window the focus yet, so the key is
    pressed again until the program has ended, when one is given."""
    for _ in range(5):
        try:
            xdotool("windowactivate", "--sync", window)
        except RuntimeError:
            return  # the window is gone
        xdotool("key", "--clearmodifiers", "alt+F4")
        if program is None:
            return
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            if not program.running():
                return
            time.sleep(0.05)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def run(main):
    """Runs a test script's main(PROGRAM) and exits with its status; a failed check is printed
    as the test's failure."""
    try:
        sys.exit(main(sys.argv[1]))
    except AssertionError as failure:
        print("FAIL:", failure)
        sys.exit(1)

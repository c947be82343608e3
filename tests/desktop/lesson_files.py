"""Lessons as a teacher hands them: files written for the program to open, and the set-up the
program copies to the X clipboard (Ctrl+L), read back with xclip as another program pastes it."""

import subprocess
import time

from desktop import check, xdotool

# A set-up with every slider away from 0, a title with letters outside ASCII and instructions.
TITLED = ("rotelia=1&d1=30&v1=25&a1=4&d2=90&v2=10&a2=2&t=10"
          "&titulo=Tarea%203.%20Una%20aceleraci%C3%B3n%20peque%C3%B1a"
          "&indicaciones=Anote%20los%20%C3%A1ngulos%20finales")
# What the window's caption starts with when it stands on TITLED.
TITLED_CAPTION = "^Rotelia\\. Tarea 3\\. Una aceleraci"
AT_ZERO = "rotelia=1&d1=0&v1=0&a1=0&d2=0&v2=0&a2=0&t=0"


def write(path, text):
    with open(path, "w", encoding="utf-8") as lesson:
        lesson.write(text + "\n")


def clipboard():
    done = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                          timeout=10)
    return done.stdout.decode("utf-8") if done.returncode == 0 else None


def offer_on_clipboard(text):
    """Puts text on the clipboard as another program would, so that what comes next is seen to
    replace it."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(), timeout=10,
                   check=True)


def key(name):
    """A key pressed on the X server, for copied_after()."""
    return ["key", "--clearmodifiers", name]


def copied_after(*actions, timeout=10):
    """What is on the clipboard once what xdotool is told to do, one after the other, has
    replaced it: keys (key()) and clicks (["click", "3"])."""
    offer_on_clipboard("nada")
    for action in actions:
        xdotool(*action)
        time.sleep(0.1)
    deadline = time.monotonic() + timeout
    while True:
        text = clipboard()
        if text not in (None, "nada") or time.monotonic() > deadline:
            break
        time.sleep(0.05)
    check(text not in (None, "nada"), f"{actions} put nothing on the clipboard")
    return text

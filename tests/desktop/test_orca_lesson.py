#!/usr/bin/python3
"""A lesson file opened with Orca running, as a blind student double-clicks one: what reaches
the synthesiser through speech-dispatcher as the window opens is the lesson's title and
instructions with the window, then the first slider at the lesson's value, and Ctrl+L heard as
the lesson copied. A bad lesson is heard as its message, with the key and the range: where it
came from as the message opens, what was wrong with its button, which takes the focus.
Usage: test_orca_lesson.py PROGRAM (inside tools/with_accessibility_bus.sh)"""

import os
import tempfile

from desktop import CAPTION, Program, check, run, session
from lesson import Lesson, said
from lesson_files import TITLED, TITLED_CAPTION, write
from speech import SpeakingDesktop

SLIDER = "barra de desplazamiento"


def heard_opening(desktop, program, path, caption, until, then=None):
    """What is heard as the program opens on the file, and after the key given, if any."""
    with Program(program, args=[path], env=session("es_ES.UTF-8"), caption=caption) as started:
        started.shown_window()
        lesson = Lesson(desktop, started, "es")
        heard = said(lesson.listen(until, timeout=30))
        print(f"{os.path.basename(path)}: {heard}")
        after = said(lesson.press(then)) if then else ""
        if then:
            print(f"{then}: {after}")
        return heard, after


def main(program):
    failures = []
    with tempfile.TemporaryDirectory() as folder, \
            SpeakingDesktop(session("es_ES.UTF-8")) as desktop:
        lesson = os.path.join(folder, "tarea 3.rotelia")
        write(lesson, TITLED)
        heard, copied = heard_opening(desktop, program, lesson, TITLED_CAPTION,
                                      lambda text: SLIDER in text, then="ctrl+l")
        for text in ("Tarea 3. Una aceleración pequeña", "Anote los ángulos finales",
                     f"Desplazamiento Angular Inicial 1 {SLIDER} 30."):
            if text not in heard:
                failures.append(f"the lesson's window opens without {text!r} heard: {heard!r}")
        # A link where the build names the page's address, the lesson's text where it does not.
        if "Enlace de la lección copiado" not in copied and "Lección copiada" not in copied:
            failures.append(f"Ctrl+L is heard as {copied!r}")

        bad = os.path.join(folder, "mala.rotelia")
        write(bad, TITLED.replace("v1=25", "v1=150"))
        heard, _ = heard_opening(desktop, program, bad, CAPTION,
                                 lambda text: "Las barras quedan en 0" in text)
        # The file's name is heard as speech-dispatcher reads a full stop within a word.
        for text in ("No se pudo abrir la lección del archivo mala", "v1",
                     "fuera de su rango", "de 0 a 100", "Las barras quedan en 0"):
            if text not in heard:
                failures.append(f"the bad lesson's message is heard without {text!r}: {heard!r}")
    check(not failures, "\n  ".join([f"{len(failures)} checks failed:"] + failures))
    print("PASS: a lesson's title, instructions and set-up heard through Orca as it opens, and a "
          "bad lesson's message")
    return 0


if __name__ == "__main__":
    run(main)

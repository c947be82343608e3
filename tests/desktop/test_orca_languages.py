#!/usr/bin/python3
"""A short lesson through Orca in another of the program's languages, on a desktop whose locale
is that language's, Orca speaking it too: a slider's value as its readout shows it (with that
language's decimal sign), the results a run ends on, a ball's place said as that language tells
an hour, and the sound's messages. The transcript, key by key, is printed.
Usage: test_orca_languages.py PROGRAM LOCALE LANGUAGE (inside tools/with_accessibility_bus.sh)"""

import sys

from desktop import Program, check, run, session
from lesson import Lesson, joined
from speech import SpeakingDesktop

# What each desktop hears: Orca's words for the roles, the program's captions and messages, the
# readout of velocity 1 after one large change, and the place of ball 1 after a run of 20 time
# units at 0.5 degrees a time unit (10 degrees, between the hours of 0 and 30 degrees).
LESSONS = {
    "ca": {
        "window": "Finestra de simulació.",
        "slider": "Velocitat Angular Inicial 1 barra de desplaçament",
        "velocity": "0,5",
        "start": "Iniciar Moviment botó de pulsació",
        "stop": "Aturar Moviment botó de pulsació",
        "results": ["Temps 20", "Angle 1, 10 graus"],
        "ball": "Pilota 1 imatge",
        "place": "entre les dues i les tres, 10 graus, 0 voltes",
        "sound on": "So activat",
        "no device": "No hi ha cap dispositiu de so",
        "sound off": "So desactivat",
    },
    "en": {
        "window": "Simulation window.",
        "slider": "Initial Angular Velocity 1 scroll bar",
        "velocity": "0.5",
        "start": "Start Motion push button",
        "stop": "Stop Motion push button",
        "results": ["Time 20", "Angle 1, 10 degrees"],
        "ball": "Ball 1 image",
        "place": "between two and three o'clock, 10 degrees, 0 turns",
        "sound on": "Sound on",
        "no device": "There is no sound device",
        "sound off": "Sound off",
    },
}
# The language Orca asks speech-dispatcher for, on each desktop.
SPEECH_LANGUAGES = {"ca": "ca", "en": "en-us"}


def main(program, locale, language):
    words = LESSONS[language]
    env = dict(session(locale), LANGUAGE=language)
    with SpeakingDesktop(env, False, [words["velocity"]], SPEECH_LANGUAGES[language]) as desktop, \
            Program(program, env=env) as started:
        started.shown_window()
        lesson = Lesson(desktop, started, language)
        try:
            lesson_through(lesson, words)
        finally:
            print(f"What Orca said, key by key ({locale}, LANGUAGE={language}):")
            lesson.print_transcript()
        check(not lesson.failures, "\n  ".join([f"{len(lesson.failures)} checks failed:"]
                                                + lesson.failures))
    print(f"PASS: a lesson through Orca in {language}")
    return 0


def lesson_through(lesson, words):
    expect = lesson.expect
    opening = lesson.listen(lambda t: "." in t and words["window"] in t, timeout=30)
    lesson.transcript.append(("(start)", "the simulation window opens", opening))
    expect(words["window"] in joined(opening), f"the window's opening: {joined(opening)!r}")

    # The final time, last in the keyboard order: one large change, 20 time units (2 s).
    lesson.press("shift+Tab", "to the final time")
    lesson.press("Next", "a large change")
    lesson.press("Tab", "to angle 1")
    heard = lesson.press("Tab", "to velocity 1")
    expect(joined(heard).endswith(f"{words['slider']} 0."), f"Tab: {joined(heard)!r}")
    heard = lesson.press("Next", "a large change")
    said = heard[-1].text if heard else ""
    expected = lesson.desktop.references[words["velocity"]]
    expect(said == expected, f"Page Down: heard {said!r}, the readout shows "
           f"{words['velocity']!r}, heard as {expected!r}")

    # Sound on and off, heard from the slider with the focus; the test's desktop has no sound
    # device, which is said once.
    heard = joined(lesson.press("ctrl+m", "sound on", until=lambda t: words["sound on"] in t,
                                timeout=10))
    expect(heard.count(words["sound on"]) == 1 and heard.count(words["no device"]) == 1,
           f"Ctrl+M: {heard!r}")
    heard = joined(lesson.press("ctrl+m", "sound off", until=lambda t: words["sound off"] in t,
                                timeout=10))
    expect(heard.count(words["sound off"]) == 1, f"Ctrl+M again: {heard!r}")

    # The run, ended by itself.
    for _ in range(4):
        lesson.press("Tab", "on to the first button")
    heard = lesson.press("Tab", "to the start button")
    expect(joined(heard).endswith(f"{words['start']}."), f"Tab: {joined(heard)!r}")
    heard = lesson.press("space", "start a run", until=lambda t: words["stop"] in t)
    end = lesson.wait("the run ends by itself", lambda t: words["start"] in t, timeout=20)
    said = joined(end)
    for result in words["results"]:
        expect(said.count(result) == 1, f"the end of the run: {result!r} heard "
               f"{said.count(result)} times in {said!r}")

    # To ball 1, past the stop button (off) and the back button: its place.
    lesson.press("Tab", "to the back button")
    heard = joined(lesson.press("Tab", "to ball 1", until=lambda t: words["ball"] in t))
    expect(words["ball"] in heard and words["place"] in heard, f"ball 1: {heard!r}")


if __name__ == "__main__":
    run(lambda program: main(program, sys.argv[2], sys.argv[3]))

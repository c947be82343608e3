#!/usr/bin/python3
"""A lesson through a real screen reader: Debian's Orca, speaking through speech-dispatcher with
Debian's settings, in the given locale, while the student drives the program by keys on a real X
desktop. What reaches the synthesiser is written down (tests/desktop/speech.py) and checked: the
focus announcements, each slider's value as its readout shows it, the results at the end of each
run, heard once, before the focus move, the first within 2 s of the run's end and all three
within 8 s as espeak-ng says them, nothing during a run, a number over 1000 heard as one number,
a result read in full by flat review while it grows, the title window's texts after its name,
the results of a run left by "Regresar" heard once the simulation window is back, nothing the
program composes read with the words a reader gives punctuation, and the program ending only on
"Salir". The transcript, key by key, is printed; ROTELIA_ORCA_DEBUG=1 also keeps Orca's debug
log, ROTELIA_KEEP_SPEECH=1 the speech log.
Usage: test_orca.py PROGRAM LOCALE (inside tools/with_accessibility_bus.sh)"""

import os
import re
import subprocess
import sys

from desktop import Program, check, run, session
from lesson import Lesson, heard_times, joined, punctuation_read
from reader import find, simulation_frame, text_of, wait_for
from speech import SpeakingDesktop

# What Orca calls the roles, in its own language.
ROLES = {
    "es": {"frame": "marco", "scroll bar": "barra de desplazamiento",
           "push button": "botón de pulsación", "screen reader on": "Lector de pantalla activado."},
    "en": {"frame": "frame", "scroll bar": "scroll bar", "push button": "push button",
           "screen reader on": "Screen reader on."},
}
# How the readouts write a number on that desktop: the decimal separator and the grouping one.
SEPARATORS = {"es": (",", "."), "en": (".", ",")}
# A number over 1000 is heard with the word for a thousand, and never with the one for a decimal
# point, which speech-dispatcher's rules make of a grouping character between digits.
NUMBER_WORDS = {"es": ("mil", "punto"), "en": ("thousand", "point")}

# The title window's texts, as the program is built by default.
TITLE_TEXTS = ("Proyecto Rotelia.", "Software libre para la física.", "Rotelia.",
               "Equipo de Rotelia.")
# A result heard at the end of a run: the time, or a body's angle.
RESULT = re.compile(r"^(?:Tiempo \d+|Ángulo [12], \d+ grados)\.?$")

# The language Orca asks speech-dispatcher for, on each desktop.
SPEECH_LANGUAGES = {"es": "es", "en": "en-us"}


def phonemes(text, language):
    done = subprocess.run(["espeak-ng", "-v", language, "-q", "-x", text], capture_output=True,
                          text=True, timeout=10, check=True)
    return " ".join(done.stdout.split())


def unstressed(spoken):
    """Phonemes without espeak-ng's stress marks: a word said on its own is stressed, the same
    word inside a number may not be."""
    return spoken.replace("'", "").replace(",", "")


def in_order(said, texts):
    """Whether each text is heard in what was said, one after the other."""
    at = 0
    for text in texts:
        at = said.find(text, at)
        if at < 0:
            return False
        at += len(text)
    return True


def tenths_form(tenths, decimal):
    """A number of tenths as a readout writes it: "2,5", "2"."""
    return f"{tenths // 10}{decimal}{tenths % 10}" if tenths % 10 else str(tenths // 10)


def main(program, locale):
    env = session(locale)
    language = "es" if locale.startswith("es") else "en"
    roles = ROLES[language]
    decimal, group = SEPARATORS[language]
    debug = bool(os.environ.get("ROTELIA_ORCA_DEBUG"))
    # What the slider readouts show in the lesson; speech-dispatcher is asked beforehand what
    # it makes of each.
    shown = ["360", "20", "40", "60", "80", "100", "10", f"0{decimal}01"] + [
        tenths_form(t, decimal) for t in range(5, 30, 5)]
    with SpeakingDesktop(env, debug, shown, SPEECH_LANGUAGES[language]) as desktop, \
            Program(program, env=env) as started:
        started.shown_window()
        lesson = Lesson(desktop, started, language)
        try:
            lesson_through(lesson, started, roles, language, decimal, group)
        finally:
            print(f"What Orca said, key by key ({locale}):")
            lesson.print_transcript()
        check(not lesson.failures, "\n  ".join([f"{len(lesson.failures)} checks failed:"]
                                                + lesson.failures))
    print(f"PASS: a lesson through Orca in {locale}")
    return 0


def lesson_through(lesson, started, roles, language, decimal, group):
    expect = lesson.expect
    opening = lesson.listen(lambda t: roles["scroll bar"] in t, timeout=30)
    lesson.transcript.append(("(start)", "the simulation window opens", opening))
    expect("Ventana de simulación." in joined(opening)
           and f"Desplazamiento Angular Inicial 1 {roles['scroll bar']} 0." in joined(opening),
           f"the window's opening: {joined(opening)!r}")

    def value_heard(heard, shown, after):
        """The last thing heard after moving a slider is its value, as its readout shows it:
        what the synthesiser is given for the readout's text."""
        said = heard[-1].text if heard else ""
        expected = lesson.desktop.references[shown]
        expect(said == expected, f"{after}: heard {said!r}, the readout shows {shown!r}, "
               f"heard as {expected!r}")

    def focus_moves(key, what, name, role, value=None):
        """The key moves the focus, and the last thing heard is the control it moved to: its
        name, its role and, for a slider, its value."""
        heard = lesson.press(key, what)
        last = f"{name} {roles[role]}" + (f" {value}" if value is not None else "") + "."
        expect(joined(heard).endswith(last), f"{key} {what}: {joined(heard)!r}")

    # The final time, last in the keyboard order: 100 time units, five large changes.
    value_heard(lesson.press("End", "angle 1 to its end"), "360", "End on angle 1")
    focus_moves("shift+Tab", "to Tiempo Final", "Tiempo Final", "scroll bar", "0")
    for shown in ("20", "40", "60", "80", "100"):
        value_heard(lesson.press("Next", "a large change"), shown, "Page Down on Tiempo Final")
    lesson.press("Tab", "to angle 1")
    focus_moves("Tab", "to velocity 1", "Velocidad Angular Inicial 1", "scroll bar", "0")
    value_heard(lesson.press("End", "velocity 1 to its end"), "10", "End on velocity 1")
    lesson.keys(["Tab"] * 3, "to velocity 2")
    for tenths in range(5, 30, 5):
        shown = tenths_form(tenths, decimal)
        value_heard(lesson.press("Next", "a large change"), shown, "Page Down on velocity 2")
    lesson.press("Tab", "to acceleration 2")
    value_heard(lesson.press("Right", "one step"), f"0{decimal}01", "Right on acceleration 2")
    focus_moves("Tab", "to Iniciar Movimiento", "Iniciar Movimiento", "push button")

    # A run that ends by itself: 100 time units, about 10 seconds.
    heard = lesson.press("space", "start a run", until=lambda t: "Detener" in t)
    expect(f"Detener Movimiento {roles['push button']}." in joined(heard),
           f"Start: {joined(heard)!r}")
    during = lesson.wait("the run goes on", lambda t: False, timeout=3)
    expect(not during, f"heard during the run: {joined(during)!r}")
    start_button = find(simulation_frame(started), "push button", "Iniciar Movimiento")
    end, ended = lesson.wait_for_the_run_to_end(start_button, "the run ends by itself")
    said = joined(end)
    for result in ("Tiempo 100", "Ángulo 2, 300 grados"):
        expect(said.count(result) == 1,
               f"the end of the run: {result!r} heard {said.count(result)} times in {said!r}")
    # The results first, then the control the focus moves to; the first heard within 2 s of
    # the end, all three within 8 s, as espeak-ng says them one after the other.
    results = [k for k, u in enumerate(end) if RESULT.match(u.text.strip())]
    focus_words = f"Iniciar Movimiento {roles['push button']}"
    expect(len(results) == 3 and results == list(range(3))
           and end[3:] and end[3].text.strip().startswith(focus_words),
           f"the end of the run: not the three results and then the focus move: {said!r}")
    if len(results) == 3 and ended is not None:
        times = heard_times(end)
        first, last = times[results[0]][0] - ended, times[results[-1]][1] - ended
        print(f"the end of the run: the first result heard {first:.2f} s after the end, the "
              f"three by {last:.2f} s")
        expect(first <= 2.0 and last <= 8.0,
               f"the end of the run: the first result heard {first:.2f} s after the end, the "
               f"last one done {last:.2f} s after it")
    big = f"1{group}360"
    expect(big not in said, f"the end of the run: {big!r} reached the synthesiser as it is "
           "shown, which speech-dispatcher's rules break up")
    # Heard as a thousand and more, never as a point or a comma between two numbers.
    thousand, point = (phonemes(word, SPEECH_LANGUAGES[language])
                       for word in NUMBER_WORDS[language])
    final = [u for u in end if u.text.strip().startswith("Ángulo 1,")]
    expect(len(final) == 1 and thousand in final[0].phonemes
           and unstressed(point) not in unstressed(final[0].phonemes),
           "the end of the run: the angle of body 1 is not heard as one number over a "
           f"thousand: {[(u.text, u.phonemes) for u in final]}")

    # Flat review (the desktop layout's keypad, Num Lock off) from Start up to the results: the
    # line above the buttons, then the one above it, each read as the screen shows it.
    lesson.press("KP_Home", "flat review: the line above")
    heard = lesson.press("KP_Home", "flat review: the line above that")
    final = [u for u in heard if "Desplazamiento Angular Final 1" in u.text]
    expect(len(final) == 1 and thousand in final[0].phonemes
           and unstressed(point) not in unstressed(final[0].phonemes),
           "flat review: Desplazamiento Angular Final 1 is not heard as one number over a "
           f"thousand: {[(u.text, u.phonemes) for u in heard]}")

    # A run stopped by the student, who reviews a result while it grows: the results as they
    # stand, once. Final 1 goes from three digits to four (360 + 10 t, 1000 at t = 64).
    lesson.press("space", "start again", until=lambda t: "Detener" in t)
    lesson.press("KP_Home", "flat review: the line above")
    first = joined(lesson.press("KP_Home", "flat review: the line above that"))
    grown = find(simulation_frame(started), "text", "Desplazamiento Angular Final 1")
    digits = lambda: sum(c.isdigit() for c in text_of(grown))  # noqa: E731
    wait_for(lambda: digits() >= 4, "Final 1 to reach 1000")
    again = joined(lesson.press("KP_Up", "flat review: the same line again"))
    shown = again.rsplit(" ", 1)[-1]
    expect(not first.endswith(" 360") and len(shown) == 4,
           f"flat review: the growing result read {first!r}, then {again!r}, not in full")
    heard = lesson.press("space", "stop", until=lambda t: "Iniciar Movimiento" in t)
    said = joined(heard)
    expect(f"Iniciar Movimiento {roles['push button']}." in said, f"Stop: {said!r}")
    expect(said.count("Tiempo ") == 1 and said.count("Ángulo 1, ") == 1
           and said.count("Ángulo 2, ") == 1,
           f"Stop: the results are not heard once each: {said!r}")
    expect(said.find("Ángulo 2, ") < said.find("Iniciar Movimiento"),
           f"Stop: the results are not heard before the focus move: {said!r}")

    # To the title window in the middle of a run, which tells its texts after its name, and
    # back: the results of the run "Regresar" ended, heard once the window is back.
    lesson.press("space", "start again", until=lambda t: "Detener" in t)
    focus_moves("Tab", "to Regresar", "Regresar", "push button")
    heard = lesson.press("space", "Regresar", until=lambda t: "Salir" in t)
    lesson.switched()
    said = joined(heard)
    expect(in_order(said, ("Ventana de título.",) + TITLE_TEXTS)
           and said.endswith(f"Salir {roles['push button']}."),
           f"the title window: {said!r}, not its name, its texts and then Salir")
    focus_moves("Tab", "to Continuar", "Continuar", "push button")
    heard = lesson.press("space", "Continuar", until=lambda t: RESULT.match(t.strip()))
    lesson.switched()
    said = joined(heard)
    told = [u.text.strip() for u in heard if RESULT.match(u.text.strip())]
    expect("Ventana de simulación." in said and len(told) == 3
           and said.find(f"Regresar {roles['push button']}.") < said.find(told[0] if told else "?"),
           f"back in the simulation window: {said!r}, not Regresar and then the results")
    heard = lesson.press("space", "Regresar again", until=lambda t: "Continuar" in t)
    lesson.switched()
    expect(joined(heard).endswith(f"Continuar {roles['push button']}."),
           f"the title window, a second time: {joined(heard)!r}")
    focus_moves("shift+Tab", "to Salir", "Salir", "push button")
    lesson.press("space", "Salir", ends=True)
    try:
        status, _ = started.end(timeout=10)
    except subprocess.TimeoutExpired:
        expect(False, "the program did not end on Salir")
        return
    expect(status == 0, f"the program ended with {status}")
    read = punctuation_read(lesson)
    expect(not read, f"punctuation read aloud in what the program composes: {read}")



if __name__ == "__main__":
    run(lambda program: main(program, sys.argv[2] if len(sys.argv) > 2 else "es_ES.UTF-8"))

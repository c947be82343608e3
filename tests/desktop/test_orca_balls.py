#!/usr/bin/python3
"""Where the balls are, through a real screen reader: Debian's Orca, speaking through
speech-dispatcher in a Spanish session, while the student drives the program by keys. What
reaches the synthesiser is checked: a ball Tabbed to during a run, Space on it and Orca's
"where am I" tell a place (the hour on a clock, the angle within the turn, the turns as the
readout counts the angle) that agrees with the model's between the key and the speech, as the
run's readout gives it, and how it moves only with the first and on "where am I"; each place
the focused ball tells again as it goes on is true when it is heard, timed as espeak-ng says
everything before it, against the readout's angle at that moment; at the fastest settings, where
no place could be true when heard, the ball tells how often it turns, faster and faster, no more
than once every 2 seconds; the results of a run that ends by itself are heard once with the
focus on a ball, on "Regresar" and on a slider; Ctrl+M is heard turning the sound on and off,
and 200 presses of it arriving together as one short final state; the sound server beside the
test (tests/with_sound_server.sh) killed in the middle of a run is told once, in words, and after
it is back Ctrl+M opens a new stream, which the server plays. Nothing the program composes is
read with the words a reader gives punctuation. The transcript, key by key, is printed;
ROTELIA_ORCA_DEBUG=1 also keeps Orca's debug log, ROTELIA_KEEP_SPEECH=1 the speech log.
Usage: test_orca_balls.py PROGRAM (inside tools/with_accessibility_bus.sh and
tests/with_sound_server.sh)"""

import os
import re
import subprocess
import sys
import time

from desktop import Program, check, run, session, xdotool
from lesson import Lesson, heard_times, joined, punctuation_read
from reader import find, simulation_frame, text_of, wait_for
from speech import SpeakingDesktop

LOCALE = "es_ES.UTF-8"
PLACE = re.compile(r"(?:a las? (\d+)|entre las? (\d+) y las? (\d+)), (\d+) grados?, "
                   r"(\d+) vueltas?")
# The place a ball going on tells again, short: the hour and the turns, and how it moves the
# first time in a run.
PLACE_AGAIN = re.compile(r"^(?:a las? (\d+)|entre las? (\d+) y las? (\d+)), (\d+) vueltas?"
                         r"(?:, .*)?$")
# How often a ball turns where it turns too fast for a place: time units for a turn.
RATE = re.compile(r"^da una vuelta cada (\d+(?:,\d+)?) unidades de tiempo")
MOVES = "gira en sentido antihorario a velocidad constante"
LOST = "Sin sonido."


def pulse(*args):
    """What pactl says of the test's sound server."""
    done = subprocess.run(["pactl", *args], capture_output=True, text=True, timeout=10)
    return done.stdout if done.returncode == 0 else ""
# The first of the results a run ends on.
RESULTS = re.compile(r"^Tiempo \d+\.?$")


def results_heard(heard):
    return sum(1 for u in heard if RESULTS.match(u.text.strip()))


def places(heard):
    """Each place heard: (hour or the hours it is between, degrees, turns)."""
    found = []
    for utterance in heard:
        for match in PLACE.finditer(utterance.text):
            at, before, after, degrees, turns = match.groups()
            hours = (int(at),) if at else (int(before), int(after))
            found.append((hours, int(degrees), int(turns), utterance.when))
    return found


def clock_hours(degrees):
    """The hour, or the two hours, a clock's hand points at for an angle: 0 at 3 o'clock,
    growing counter-clockwise."""
    if degrees % 30 == 0:
        return ((3 - degrees // 30 - 1) % 12 + 1,)
    before = (3 - degrees // 30 - 2) % 12 + 1
    return (before, before % 12 + 1)


def displacement(started, body):
    """The body's accumulated displacement as its readout shows it now, in degrees."""
    return shown_degrees(find(simulation_frame(started), "text",
                              f"Desplazamiento Angular Final {body}"))


def shown_degrees(readout):
    return int(text_of(readout).strip().replace(".", "") or 0)


def hour_mark(hour):
    """Degrees within the turn where a clock's hand points at the hour: 0 at 3 o'clock."""
    return (3 - hour) % 12 * 30


def at(samples, when):
    """The readout's angle at a moment, between the samples taken around it."""
    before = [s for s in samples if s[0] <= when]
    after = [s for s in samples if s[0] >= when]
    if not before or not after:
        return (before or after)[-1 if before else 0][1]
    (t0, d0), (t1, d1) = before[-1], after[0]
    return d0 if t1 == t0 else d0 + (d1 - d0) * (when - t0) / (t1 - t0)


# While its hour is said, about the first second of a place, the ball must be at that hour; a
# little leeway for the readout's rounding and the samples' pace.
HOUR_WORDS = 1.5
LEEWAY = 3


def true_when_heard(text, start, samples):
    """Whether a place told again names the hour and turns where the readout has the ball while
    its hour is heard: None where it does, what was wrong where it does not."""
    match = PLACE_AGAIN.match(text.strip().rstrip("."))
    on, before, _, turns = match.groups()
    if on:
        low = high = hour_mark(int(on))
    else:
        low = hour_mark(int(before) % 12 + 1)
        high = low + 30
    low, high = low + 360 * int(turns), high + 360 * int(turns)
    first, last = at(samples, start), at(samples, start + HOUR_WORDS)
    if first <= high + LEEWAY and last >= low - LEEWAY:
        return None
    return (f"{text!r} ({low} to {high} degrees) heard from {start:.2f} while the readout went "
            f"from {first:.0f} to {last:.0f}")


def main(program):
    env = session(LOCALE)
    with SpeakingDesktop(env, False, (), "es") as desktop, \
            Program(program, env=env) as started:
        started.shown_window()
        lesson = Lesson(desktop, started, "es")
        try:
            lesson_through(lesson, started)
        finally:
            print(f"What Orca said, key by key ({LOCALE}):")
            lesson.print_transcript()
        check(not lesson.failures, "\n  ".join([f"{len(lesson.failures)} checks failed:"]
                                                + lesson.failures))
    print("PASS: the balls' places and a run's results through Orca")
    return 0


def agrees(lesson, heard, started, before, what, start=0):
    """The one place heard agrees with the model's: its hour with its angle, and the angle and
    turns with the displacement shown between the key (before) and now."""
    after = displacement(started, 1)
    found = places(heard)
    lesson.expect(len(found) == 1, f"{what}: {len(found)} places heard in {joined(heard)!r}")
    if not found:
        return
    hours, degrees, turns, _ = found[0]
    lesson.expect(hours == clock_hours(degrees),
                  f"{what}: {hours} is not where {degrees} degrees are on a clock")
    told = start + 360 * turns + degrees
    # The readout is rounded to a whole degree, as the place is.
    lesson.expect(before - 1 <= told <= after + 1,
                  f"{what}: the place heard ({degrees} degrees, {turns} turns) is not between "
                  f"the displacements shown before the key ({before}) and after ({after})")


def listened_sampling(lesson, what, seconds, sample):
    """What is heard for that long, with what sample answers all the while, with the time."""
    heard, samples = [], []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        heard += lesson.new_speech()
        samples.append((time.time(), sample()))
        time.sleep(0.02)
    lesson.transcript.append(("(none)", what, heard))
    return heard, samples


def lesson_through(lesson, started):
    expect = lesson.expect
    press = lesson.press
    lesson.listen(lambda t: "barra de desplazamiento" in t, timeout=30)

    # Sound on and off again, heard from the slider that has the focus.
    heard = press("ctrl+m", "sound on", until=lambda t: "Sonido" in t, timeout=10)
    expect(joined(heard).count("Sonido activado") == 1, f"Ctrl+M: {joined(heard)!r}")
    heard = press("ctrl+m", "sound off", until=lambda t: "Sonido" in t, timeout=10)
    expect(joined(heard).count("Sonido desactivado") == 1, f"Ctrl+M again: {joined(heard)!r}")

    # A run of 300 time units (about 30 s), body 1 at 1 degree a time unit: slow enough for a
    # place to be true when heard.
    keys = lesson.keys
    keys(["shift+Tab"] + ["Next"] * 15, "the final time to 300")
    keys(["Tab", "Tab", "Next", "Next"], "velocity 1 to 1")
    keys(["Tab"] * 5, "to Start")
    window = simulation_frame(started)
    start_button = find(window, "push button", "Iniciar Movimiento")
    readout = find(window, "text", "Desplazamiento Angular Final 1")
    press("space", "start a run", until=lambda t: "Detener" in t)
    press("Tab", "to Regresar")
    before = displacement(started, 1)
    heard = press("Tab", "to ball 1", until=lambda t: "Pelota 1" in t)
    expect(any(u.text.startswith("Pelota 1") for u in heard), f"Tab to ball 1: {joined(heard)!r}")
    agrees(lesson, heard, started, before, "Tab to ball 1 during a run")
    expect(MOVES in joined(heard), f"Tab to ball 1: how it moves, in {joined(heard)!r}")
    # The ball goes on, telling its place at new hours, once the reader is done.
    arrival = heard
    going_on, samples = listened_sampling(lesson, "ball 1 goes on", 10,
                                          lambda: shown_degrees(readout))
    before = displacement(started, 1)
    heard = press("space", "where is ball 1", until=lambda t: PLACE.search(t))
    agrees(lesson, heard, started, before, "Space on ball 1")
    expect(MOVES not in joined(heard), f"Space on ball 1: how it moves again: {joined(heard)!r}")
    # Orca's "where am I" (the keypad's Enter) asks the ball again: the place it has now, and
    # how it moves.
    time.sleep(1)
    before = displacement(started, 1)
    asked = press("KP_Enter", "where am I, on ball 1", until=lambda t: PLACE.search(t))
    agrees(lesson, asked, started, before, "where am I on ball 1")
    expect(MOVES in joined(asked), f"where am I on ball 1: how it moves, in {joined(asked)!r}")
    end, _, more = lesson.wait_for_the_run_to_end(
        start_button, "the run goes on and ends by itself, the focus on ball 1",
        sample=lambda: shown_degrees(readout))
    samples += more
    expect(results_heard(end) == 1 and "Ángulo 1, 300 grados" in joined(end),
           f"the end of the run on ball 1: {joined(end)!r}")
    # Each place told again, heard after everything before it, is where the readout has the
    # ball then.
    again = []
    for before_them, them in ((arrival, going_on), (asked, end)):
        times = heard_times(before_them + them)[len(before_them):]
        again += [(u.text, start) for u, (start, _) in zip(them, times)
                  if PLACE_AGAIN.match(u.text.strip().rstrip("."))]
    expect(len(again) >= 3, f"the slow run: {len(again)} places told again: {joined(end)!r}")
    wrong = [w for w in (true_when_heard(text, start, samples) for text, start in again) if w]
    expect(not wrong, "the slow run: places told again not true when heard: " + "; ".join(wrong))
    print(f"the slow run: {len(again)} places told again, each true when heard: "
          f"{[text for text, _ in again]}")
    heard = press("space", "where is ball 1 now", until=lambda t: PLACE.search(t))
    agrees(lesson, heard, started, 300, "Space on ball 1 after the run")

    # Every slider of body 1 and the final time at their ends: about three turns a second by
    # the end of a run of 1000 time units, too fast for any place to be true when heard. The
    # focused ball tells how often it turns instead, faster and faster, at most once in 2 s.
    keys(["shift+Tab"] * 6 + ["End", "shift+Tab", "End", "shift+Tab", "End", "shift+Tab", "End"],
         "body 1's sliders and the final time to their ends")
    keys(["Tab"] * 7, "to Start")
    time_readout = find(window, "text", "Tiempo de Simulación")
    press("space", "start the fastest run", until=lambda t: "Detener" in t)
    press("Tab", "to Regresar")
    arrival = press("Tab", "to ball 1", until=lambda t: "Pelota 1" in t)
    listened = 16
    during, times = listened_sampling(lesson, "ball 1 goes on, faster and faster", listened,
                                      lambda: shown_degrees(time_readout))
    told = [u for u in during if RATE.match(u.text.strip())]
    expect(len(told) == len(during), f"the fastest run: not a turn rate in {joined(during)!r}")
    expect(len(told) <= listened / 2 + 1,
           f"the fastest run: {len(told)} places in {listened} s: {joined(during)!r}")
    expect(len(told) >= 3, f"the fastest run: only {len(told)} places in {listened} s")
    gaps = [round(b.when - a.when, 2) for a, b in zip(told, told[1:])]
    expect(all(gap >= 1.9 for gap in gaps), f"the fastest run: places {gaps} s apart")
    print(f"the fastest run: {len(told)} places heard from ball 1 in {listened} s, {gaps} s "
          "apart")
    # Each rate is the model's when heard: 10 degrees a time unit, and a tenth more each time
    # unit; within what two figures and the time it takes to say it change.
    heard_at = heard_times(arrival + during)[len(arrival):]
    periods = []
    for utterance, (start, _) in zip(during, heard_at):
        match = RATE.match(utterance.text.strip())
        if not match:
            continue
        period = float(match.group(1).replace(",", "."))
        model = 360 / (10 + 0.1 * at(times, start + 0.6))
        periods.append(period)
        expect(abs(period - model) <= 0.2 * model,
               f"the fastest run: a turn every {period} heard where the model turns every "
               f"{model:.2f}")
    expect(periods == sorted(periods, reverse=True),
           f"the fastest run: the turns heard do not come faster and faster: {periods}")
    keys(["shift+Tab"] * 2, "to Stop")
    press("space", "stop", until=lambda t: "Iniciar Movimiento" in t)

    # A run of 40 time units that ends with the focus on "Regresar", then one on the final
    # time's slider.
    keys(["shift+Tab"] * 7 + ["Home", "Next", "Next"], "the final time to 40")
    keys(["Tab"] * 7, "to Start")
    press("space", "start a short run", until=lambda t: "Detener" in t)
    press("Tab", "to Regresar")
    end = lesson.wait("the run ends by itself, the focus on Regresar",
                      lambda t: RESULTS.match(t.strip()), timeout=10)
    expect(results_heard(end) == 1 and "Tiempo 40." in joined(end),
           f"the end of the run on Regresar: {joined(end)!r}")
    press("shift+Tab", "to Start")
    press("space", "start it again", until=lambda t: "Detener" in t)
    press("shift+Tab", "to Tiempo Final", until=lambda t: "Tiempo Final" in t)
    end = lesson.wait("the run ends by itself, the focus on Tiempo Final",
                      lambda t: RESULTS.match(t.strip()), timeout=10)
    expect(results_heard(end) == 1 and "Tiempo 40." in joined(end),
           f"the end of the run on the final time: {joined(end)!r}")

    # 200 presses of Ctrl+M arriving together: one short final state, the sound on.
    heard = press("ctrl+m", "sound on", until=lambda t: "Sonido" in t, timeout=10)
    expect("Sonido activado." in joined(heard), f"Ctrl+M: {joined(heard)!r}")
    xdotool("key", "--clearmodifiers", "--delay", "5", "--repeat", "200", "ctrl+m", timeout=60)
    heard = lesson.listen(lambda t: "Sonido" in t, timeout=20)
    lesson.transcript.append(("ctrl+m x200", "200 presses together", heard))
    said = [u.text.strip() for u in heard if "Sonido" in u.text]
    expect(said == ["Sonido activado."], f"200 presses of Ctrl+M: {said}")
    try:
        wait_for(lambda: "rotelia" in pulse("list", "sink-inputs").lower(),
                 "the program's stream on the sound server")
    except AssertionError as failure:
        expect(False, str(failure))

    # The sound server killed a second into a run, and started again at once, as a desktop's
    # service manager starts one that has crashed: told once, in words, and the run goes on.
    keys(["shift+Tab"] * 4, "to Start")
    press("space", "start a short run", until=lambda t: "Detener" in t)
    time.sleep(1)
    server = os.environ["ROTELIA_SOUND_SERVER"]
    subprocess.run([server, "kill"], check=True, timeout=30)
    starting = subprocess.Popen([server, "start"])
    lost, _ = lesson.wait_for_the_run_to_end(start_button, "the sound server killed")
    expect(joined(lost).count(LOST) == 1 and results_heard(lost) == 1,
           f"the sound server killed: {joined(lost)!r}, not told once, then the results")
    expect(starting.wait(30) == 0, "the sound server did not start again")
    # Once the program's client has found the server again (3 s after it went), Ctrl+M turns
    # the sound on in a new stream, which the server plays.
    try:
        wait_for(lambda: "rotelia" in pulse("list", "clients").lower(),
                 "the program to find the sound server again", timeout=30)
    except AssertionError as failure:
        expect(False, str(failure))
    heard = press("ctrl+m", "sound on again", until=lambda t: "Sonido" in t, timeout=10)
    expect(joined(heard).count("Sonido activado.") == 1 and "dispositivo" not in joined(heard),
           f"Ctrl+M after the server is back: {joined(heard)!r}")
    try:
        wait_for(lambda: "rotelia" in pulse("list", "sink-inputs").lower(),
                 "the program's new stream on the sound server")
    except AssertionError as failure:
        expect(False, str(failure))

    read = punctuation_read(lesson)
    expect(not read, f"punctuation read aloud in what the program composes: {read}")


if __name__ == "__main__":
    run(main)

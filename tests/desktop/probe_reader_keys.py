#!/usr/bin/python3
"""Whether a screen reader's own keys reach the program: Orca (desktop layout) takes the
keypad's keys for its review commands, and Qt hands each key to the reader over the
accessibility bus before the program sees it. Qt waits 100 ms for the answer; when it does not
come in time, Qt gives the program every key still waiting, those the reader took included.
Two quick presses of a review key, as a student makes them, are tried on a slider at 2,5.
A probe, not a test: it prints what happened and what Orca said, and fails only if it cannot
run. Usage: probe_reader_keys.py PROGRAM (inside tools/with_accessibility_bus.sh, like
test_orca.py)"""

import time

from desktop import Program, run, session, xdotool
from reader import find, simulation_frame, value_of, wait_for
from speech import SpeakingDesktop

PAIRS = [("KP_Up", "KP_Up"), ("KP_Home", "KP_Home"), ("KP_Up", "KP_Enter")]
DELAYS_MS = [30, 60, 150]


def main(program):
    env = session("es_ES.UTF-8")
    reached = 0
    with SpeakingDesktop(env, references=(), language="es") as desktop, \
            Program(program, env=env) as started:
        started.shown_window()
        window = simulation_frame(started)
        readout = find(window, "text", "Velocidad Angular Inicial 1")
        slider = find(window, "scroll bar", "Velocidad Angular Inicial 1")
        time.sleep(3)
        xdotool("key", "Tab")
        for _ in range(5):
            xdotool("key", "Next")
            time.sleep(0.3)
        wait_for(lambda: value_of(readout) == "2,5", "the slider at 2,5")
        for delay in DELAYS_MS:
            for first, second in PAIRS:
                slider.queryValue().currentValue = 2.5
                wait_for(lambda: value_of(readout) == "2,5", "the slider back at 2,5")
                time.sleep(1.5)
                seen = len(desktop.heard())
                xdotool("key", "--delay", delay, first, second)
                time.sleep(2.0)
                now = value_of(readout)
                said = " | ".join(u.text for u in desktop.heard()[seen:])
                moved = now != "2,5"
                reached += moved
                print(f"{first} then {second}, {delay} ms apart: the slider "
                      f"{'moved to ' + now if moved else 'stayed at 2,5'}; Orca said: {said}")
        print(f"Orca's keys reached the program {reached} times out of "
              f"{len(PAIRS) * len(DELAYS_MS)}")
    return 0


if __name__ == "__main__":
    run(main)

#!/usr/bin/python3
"""Keys sent as instant chords, as on-screen keyboards and assistive tools send them: Shift and
Tab pressed and let go within one instant, Shift let go first, so that Tab goes down as Backtab
and comes up as Tab. On a real X server with a window manager, Shift+Tab used on the simulation
window and then on the title window after "Regresar" moves the focus there as everywhere else:
from "Salir" to "Continuar", whose Space brings the simulation window back instead of ending the
program.
Usage: test_instant_chords.py PROGRAM (inside tools/with_window_manager.sh)"""

import time

from desktop import PAUSE, Program, active_window, run, xdotool


def chord(keys):
    """The keys pressed in order and let go in the same order, with no delay in between."""
    names = keys.split("+")
    xdotool("keydown", "--delay", 0, *names)
    xdotool("keyup", "--delay", 0, *names)
    time.sleep(0.3)


def main(program):
    with Program(program) as started:
        active_window(started, "simulation", "the start")
        # Back from the first slider round the focus chain to "Regresar": the last slider, the
        # two balls, then "Regresar".
        for _ in range(4):
            chord("shift+Tab")
        chord("space")
        active_window(started, "title", "Space on Regresar")
        time.sleep(PAUSE)

        # "Salir" has the focus; Shift+Tab gives it to "Continuar".
        chord("shift+Tab")
        chord("space")
        active_window(started, "simulation", "Shift+Tab, then Space, on the title window")
        time.sleep(PAUSE)

        # The focus is where it was left, on "Regresar", and then on "Continuar".
        chord("space")
        active_window(started, "title", "Space on Regresar again")
        time.sleep(PAUSE)
        chord("shift+Tab")
        chord("space")
        started.ended_well()
    print("PASS: Shift+Tab as an instant chord moves the focus on both windows, after a switch")
    return 0


if __name__ == "__main__":
    run(main)

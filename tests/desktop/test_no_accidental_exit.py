#!/usr/bin/python3
"""No click or key ends the program by accident. On a real X server with a window manager, as a
student does it: a double-click on "Regresar" (the title window opens with "Salir" under the
pointer), Enter and Space held down across a switch, and Space pressed three times on "Iniciar
Movimiento". Only a deliberate press of "Salir" ends the program.
Usage: test_no_accidental_exit.py PROGRAM (inside tools/with_window_manager.sh)"""

import time

from desktop import PAUSE, Program, active_window, run, shown, xdotool

# Centres of the buttons in their window's client area, in pixels (the layout is in twips, 15 a
# pixel).
REGRESAR = (2280 + 1815 // 2) // 15, (7320 + 495 // 2) // 15
CONTINUAR = (7320 + 2895 // 2) // 15, (6840 + 855 // 2) // 15
SALIR = (600 + 2895 // 2) // 15, (6840 + 855 // 2) // 15


def click(window, at, repeat=1):
    xdotool("mousemove", "--window", window, *at)
    time.sleep(0.1)
    xdotool("click", "--repeat", repeat, "--delay", 90, 1)


def hold(key, seconds=1.0):
    xdotool("keydown", key)
    time.sleep(seconds)
    xdotool("keyup", key)


def main(program):
    with Program(program) as started:
        simulation = active_window(started, "simulation", "the start")

        click(simulation, REGRESAR, repeat=2)
        title = active_window(started, "title", "a double-click on Regresar")
        time.sleep(PAUSE)
        active_window(started, "title", "the second click of the double-click")

        # Each time, the focus is on "Regresar", which the click on it gave.
        for key, name in (("Return", "Enter"), ("space", "Space")):
            click(title, CONTINUAR)
            active_window(started, "simulation", "a click on Continuar")
            time.sleep(PAUSE)
            hold(key)
            active_window(started, "title", f"{name} held on Regresar")
            time.sleep(PAUSE)
            active_window(started, "title", f"{name} held across the switch")

        click(title, CONTINUAR)
        active_window(started, "simulation", "a click on Continuar")
        time.sleep(PAUSE)
        # Back from "Regresar" to "Iniciar Movimiento", then Space three times: start, stop, start.
        xdotool("key", "shift+Tab")
        for _ in range(3):
            xdotool("key", "space")
            time.sleep(0.3)
        time.sleep(PAUSE)
        active_window(started, "simulation", "Space, Space, Space on Iniciar Movimiento")

        # A deliberate click on "Salir" ends the program at once.
        xdotool("key", "space")  # stops the run
        simulation, _ = shown(started)
        click(simulation, REGRESAR)
        title = active_window(started, "title", "a click on Regresar")
        time.sleep(PAUSE)
        click(title, SALIR)
        started.ended_well()
    print("PASS: double-clicks, held keys and repeated Space end nothing; Salir does")
    return 0


if __name__ == "__main__":
    run(main)

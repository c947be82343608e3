#!/usr/bin/python3
"""No click or key ends the program by accident. On a real X server with a window manager, as a
student does it: a double-click on "Regresar" (the title window opens with "Salir" under the
pointer), Enter and Space held down across a switch, and Space pressed three times on "Iniciar
Movimiento". Only a deliberate press of "Salir" ends the program.
Usage: test_no_accidental_exit.py PROGRAM (inside tools/with_window_manager.sh)"""

import time

from desktop import Program, geometry, run, xdotool

# Centres of the buttons in their window's client area, in pixels (the layout is in twips, 15 a
# pixel).
REGRESAR = (2280 + 1815 // 2) // 15, (7320 + 495 // 2) // 15
CONTINUAR = (7320 + 2895 // 2) // 15, (6840 + 855 // 2) // 15
SALIR = (600 + 2895 // 2) // 15, (6840 + 855 // 2) // 15
SIMULATION_WIDTH = 759
TITLE_WIDTH = 725
# Longer than any desktop's double-click interval.
PAUSE = 1.0


def shown(started):
    """Which window is shown: 'simulation' or 'title'."""
    window = started.shown_window()
    width = geometry(window)[2]
    return window, {SIMULATION_WIDTH: "simulation", TITLE_WIDTH: "title"}.get(width, str(width))


def expect(started, which, after):
    """The window shown, once the window manager has also given it the keyboard, as a student
    waits to see the window before pressing a key; on a loaded machine that takes a while."""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        if not started.running():
            raise AssertionError(f"the program ended after {after}")
        window, now = shown(started)
        if now == which and int(xdotool("getactivewindow").strip() or 0) == window:
            return window
        time.sleep(0.05)
    raise AssertionError(f"the {which} window is not shown and active after {after}")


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
        simulation = expect(started, "simulation", "the start")

        click(simulation, REGRESAR, repeat=2)
        title = expect(started, "title", "a double-click on Regresar")
        time.sleep(PAUSE)
        expect(started, "title", "the second click of the double-click")

        # Each time, the focus is on "Regresar", which the click on it gave.
        for key, name in (("Return", "Enter"), ("space", "Space")):
            click(title, CONTINUAR)
            expect(started, "simulation", "a click on Continuar")
            time.sleep(PAUSE)
            hold(key)
            expect(started, "title", f"{name} held on Regresar")
            time.sleep(PAUSE)
            expect(started, "title", f"{name} held across the switch")

        click(title, CONTINUAR)
        expect(started, "simulation", "a click on Continuar")
        time.sleep(PAUSE)
        # Back from "Regresar" to "Iniciar Movimiento", then Space three times: start, stop, start.
        xdotool("key", "shift+Tab")
        for _ in range(3):
            xdotool("key", "space")
            time.sleep(0.3)
        time.sleep(PAUSE)
        expect(started, "simulation", "Space, Space, Space on Iniciar Movimiento")

        # A deliberate click on "Salir" ends the program at once.
        xdotool("key", "space")  # stops the run
        simulation, _ = shown(started)
        click(simulation, REGRESAR)
        title = expect(started, "title", "a click on Regresar")
        time.sleep(PAUSE)
        click(title, SALIR)
        started.ended_well()
    print("PASS: double-clicks, held keys and repeated Space end nothing; Salir does")
    return 0


if __name__ == "__main__":
    run(main)

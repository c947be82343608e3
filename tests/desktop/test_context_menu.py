#!/usr/bin/python3
"""The simulation window's context menu on a real X server with a window manager, keys and
clicks pressed there as a student presses them: Shift+F10 and the Menu key each open it with the
focus on its entry, so that Enter opens "Datos de la corrida"; and a right click that comes
within a double-click interval of a switch takes nothing from the clicks after it: "Regresar",
"Continuar", a quick right click, Esc, and a click on "Iniciar Movimiento" starts a run.
Usage: test_context_menu.py PROGRAM (inside tools/with_window_manager.sh)"""

import os
import time

from PIL import ImageChops, ImageGrab

from desktop import PAUSE, Program, active_window, check, close, geometry, run, xdotool

DATA_CAPTION = "Datos de la corrida"
# Centres of the buttons in their window's client area, in pixels (the layout is in twips, 15 a
# pixel), and the simulation time's readout.
INICIAR = (480 + 2295 // 2) // 15, (6600 + 495 // 2) // 15
REGRESAR = (2280 + 1815 // 2) // 15, (7320 + 495 // 2) // 15
CONTINUAR = (7320 + 2895 // 2) // 15, (6840 + 855 // 2) // 15
# Between the sliders and the circles, on no control.
EMPTY_PLACE = 5700 // 15, 2000 // 15
TIME_READOUT = (4560 // 15, 4800 // 15, 975 // 15, 255 // 15)
ROUNDS = 2


def visible_windows(started):
    found = xdotool("search", "--onlyvisible", "--pid", started.process.pid).split()
    return [int(window) for window in found]


def wait_for(condition, what, timeout=10):
    deadline = time.monotonic() + timeout
    while not condition():
        check(time.monotonic() < deadline, what)
        time.sleep(0.05)


def search(*args):
    try:
        return xdotool("search", *args).split()
    except RuntimeError:
        return []


def menu_opens_the_data_window(started, simulation, key):
    before = len(visible_windows(started))
    xdotool("key", "--clearmodifiers", key)
    wait_for(lambda: len(visible_windows(started)) > before, f"{key} opened no menu")
    xdotool("key", "Return")
    wait_for(lambda: search("--onlyvisible", "--name", f"^{DATA_CAPTION}$"),
             f"Enter in the menu {key} opened did not open the data window")
    data = int(search("--onlyvisible", "--name", f"^{DATA_CAPTION}$")[0])
    xdotool("windowactivate", "--sync", data)
    xdotool("key", "Escape")
    wait_for(lambda: not search("--onlyvisible", "--name", f"^{DATA_CAPTION}$"),
             "Esc did not close the data window")
    xdotool("windowactivate", "--sync", simulation)


def readout_picture(window):
    left, top, _, _ = geometry(window)
    x, y, width, height = TIME_READOUT
    return ImageGrab.grab(bbox=(left + x, top + y, left + x + width, top + y + height),
                          xdisplay=os.environ["DISPLAY"])


def click(window, at, button=1):
    xdotool("mousemove", "--window", window, *at)
    time.sleep(0.1)
    xdotool("click", button)


def main(program):
    with Program(program) as started:
        simulation = active_window(started, "simulation", "the start")
        for key in ("shift+F10", "Menu"):
            menu_opens_the_data_window(started, simulation, key)

        # A final time of 20 (one large step of its slider, last in the keyboard's order): a run
        # lasts 2 s and its time readout changes at once.
        xdotool("key", "shift+Tab", "Next")
        for round_ in range(1, ROUNDS + 1):
            left, top, _, _ = geometry(simulation)
            click(simulation, REGRESAR)
            title = active_window(started, "title", f"a click on Regresar (round {round_})")
            time.sleep(PAUSE)
            xdotool("mousemove", "--window", title, *CONTINUAR)
            time.sleep(0.1)
            # The simulation window comes back where it was: the right click lands on it.
            start = time.monotonic()
            xdotool("click", 1, "mousemove", left + EMPTY_PLACE[0], top + EMPTY_PLACE[1],
                    "click", 3)
            right_click_after = time.monotonic() - start
            time.sleep(0.1)
            xdotool("key", "Escape")
            simulation = active_window(started, "simulation", f"Continuar (round {round_})")
            time.sleep(PAUSE)
            before = readout_picture(simulation)
            click(simulation, INICIAR)
            wait_for(lambda: ImageChops.difference(readout_picture(simulation), before).getbbox(),
                     f"round {round_}: a click on Iniciar Movimiento after a right click "
                     f"{right_click_after:.2f} s after the switch started no run", timeout=3)
            # The next round's "Regresar" ends the run.
        close(simulation, started)
        started.ended_well()
    print(f"PASS: Shift+F10 and the Menu key open the menu on its entry; in {ROUNDS} rounds a "
          "quick right click after a switch took no later click")
    return 0


if __name__ == "__main__":
    run(main)

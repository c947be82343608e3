#!/usr/bin/python3
"""Every key that presses a button acts at its first press after a switch. On a real X server
with a window manager, from a fresh start each time: Tab to "Regresar" and Enter, which presses
it as it goes down, so that its release reaches the desktop while the windows are changing
places; then on the title window Tab to "Continuar" and Enter, which must bring the simulation
window back at once; and the same with Space.
Usage: test_first_key_after_switch.py PROGRAM (inside tools/with_window_manager.sh)"""

import time

from desktop import PAUSE, Program, active_window, run, xdotool

FRESH_STARTS = 5
# From the first slider: the five other body sliders, "Iniciar Movimiento", then "Regresar"
# ("Detener Movimiento" is disabled and is passed over).
TABS_TO_REGRESAR = 7


def main(program):
    for start in range(1, FRESH_STARTS + 1):
        for key, name in (("Return", "Enter"), ("space", "Space")):
            with Program(program) as started:
                active_window(started, "simulation", "the start")
                xdotool("key", "--delay", 60, *["Tab"] * TABS_TO_REGRESAR)
                xdotool("key", key)
                active_window(started, "title", f"{name} on Regresar (start {start})")
                # A student looks at the window before going on: longer than a double-click.
                time.sleep(PAUSE)
                xdotool("key", "Tab")
                xdotool("key", key)
                active_window(started, "simulation",
                       f"Tab and one {name} on Continuar (start {start})")
    print(f"PASS: in {FRESH_STARTS} fresh starts, the first Enter and the first Space after a "
          "switch press the button with the focus")
    return 0


if __name__ == "__main__":
    run(main)

#!/usr/bin/python3
"""The data window beside the simulation window on a real X server with a window manager
(openbox), whose frames count: Ctrl+D, then Ctrl+plus step by step as far as the zoom goes and
Ctrl+minus back to 100 %. At each step, where the screen holds both framed windows side by side,
neither covers the other and both are whole on the screen; where it does not, the data window
leaves the circles in sight. Run on the screen size given to the X server.
Usage: test_data_window_beside.py PROGRAM (inside tools/with_window_manager.sh)"""

import time

from desktop import (Program, active_window, check, close, framed_geometry, geometry, run,
                     xdotool)

DATA_CAPTION = "Datos de la corrida"
# The circles' axes, in the simulation window's client area at 100 %: twips, 15 a pixel.
CIRCLES_LEFT_TWIPS = 6840


def settled(windows, timeout=20):
    """The framed geometry of each window once two measures a little apart agree."""
    deadline = time.monotonic() + timeout
    previous = None
    while time.monotonic() < deadline:
        now = [(framed_geometry(window), geometry(window)) for window in windows]
        if now == previous:
            return now
        previous = now
        time.sleep(0.2)
    raise AssertionError(f"the windows did not settle: {previous}")


def right(rect):
    return rect[0] + rect[2]


def bottom(rect):
    return rect[1] + rect[3]


def overlap(one, other):
    return (one[0] < right(other) and other[0] < right(one) and one[1] < bottom(other)
            and other[1] < bottom(one))


def inside(rect, screen):
    return rect[0] >= 0 and rect[1] >= 0 and right(rect) <= screen[0] and bottom(rect) <= screen[1]


def check_places(simulation, data, screen, percent, widths):
    (sim_framed, sim_client), (data_framed, _) = settled([simulation, data])
    where = (f"at {percent} %: simulation {sim_framed}, data {data_framed}, screen "
             f"{screen[0]}x{screen[1]}")
    check(inside(sim_framed, screen), f"the simulation window is not whole on the screen {where}")
    check(inside(data_framed, screen), f"the data window is not whole on the screen {where}")
    if sim_framed[2] + widths[percent] <= screen[0]:
        check(not overlap(sim_framed, data_framed), f"the two fit side by side but overlap {where}")
    circles_left = sim_client[0] + CIRCLES_LEFT_TWIPS * percent // 1500
    circles = (circles_left, sim_client[1], right(sim_client) - circles_left, sim_client[3])
    check(not overlap(circles, data_framed), f"the data window covers the circles {where}")
    return sim_framed[2]


def main(program):
    screen = tuple(int(n) for n in xdotool("getdisplaygeometry").split())
    with Program(program) as started:
        simulation = active_window(started, "simulation", "the start")
        xdotool("key", "--clearmodifiers", "ctrl+d")
        deadline = time.monotonic() + 20
        while True:
            check(started.running(), "the program ended")
            found = xdotool("search", "--onlyvisible", "--name", f"^{DATA_CAPTION}$").split()
            if found:
                data = int(found[0])
                break
            check(time.monotonic() < deadline, "Ctrl+D opened no data window")
            time.sleep(0.05)
        # The data window's framed width at each step, as it wants to be: its width at 100 %
        # grown with the zoom.
        (_, _), (data_framed, data_client) = settled([simulation, data])
        frame = data_framed[2] - data_client[2]
        widths = {p: round(data_client[2] * p / 100) + frame for p in (100, 125, 150, 175, 200)}
        percent = 100
        check_places(simulation, data, screen, percent, widths)
        steps = [100]
        while percent < 200:
            before = geometry(simulation)[2]
            xdotool("windowactivate", "--sync", simulation)
            xdotool("key", "--clearmodifiers", "ctrl+plus")
            # A step that does not fit changes nothing: the largest that fits is the last.
            deadline = time.monotonic() + 2
            while geometry(simulation)[2] == before and time.monotonic() < deadline:
                time.sleep(0.05)
            if geometry(simulation)[2] == before:
                break
            percent += 25
            steps.append(percent)
            check_places(simulation, data, screen, percent, widths)
        while percent > 100:
            xdotool("windowactivate", "--sync", simulation)
            xdotool("key", "--clearmodifiers", "ctrl+minus")
            percent -= 25
            check_places(simulation, data, screen, percent, widths)
        close(simulation, started)
        started.ended_well()
    print(f"PASS: on {screen[0]}x{screen[1]} at {', '.join(map(str, steps))} %, the data window "
          "stands beside the simulation window, both whole on the screen")
    return 0


if __name__ == "__main__":
    run(main)

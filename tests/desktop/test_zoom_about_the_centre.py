#!/usr/bin/python3
"""A zoom step grows the simulation window about its centre as the window manager frames it. On a
real X server with openbox, Ctrl+plus and Ctrl+minus ten times over: at each step the centre of
the framed window and of its client area move by no more than 3 pixels, and after each pair the
window is where it started, to the pixel.
Usage: test_zoom_about_the_centre.py PROGRAM (inside tools/with_window_manager.sh)"""

import time

from desktop import Program, check, close, framed_geometry, geometry, run, xdotool

# The simulation window's client width at 100 % and at 125 %, the largest step that fits on the
# 1024 x 768 screen of the test.
WIDTHS = {100: 759, 125: 949}
PAIRS = 10
MOST_DRIFT = 3


def settled(window, width, timeout=20):
    """The framed window and the client area once the client has the given width and the window
    manager has stopped moving it: two measures a little apart agree."""
    deadline = time.monotonic() + timeout
    previous = None
    while time.monotonic() < deadline:
        now = framed_geometry(window), geometry(window)
        if now[1][2] == width and now == previous:
            return now
        previous = now
        time.sleep(0.15)
    raise AssertionError(f"the window did not settle at a width of {width}: {previous}")


def centre(rect):
    left, top, width, height = rect
    return left + width / 2, top + height / 2


def moved(rect, start):
    (x, y), (x0, y0) = centre(rect), centre(start)
    return x - x0, y - y0


def main(program):
    with Program(program) as started:
        window = started.shown_window()
        deadline = time.monotonic() + 20
        while int(xdotool("getactivewindow").strip() or 0) != window:
            check(time.monotonic() < deadline, "the simulation window never became active")
            time.sleep(0.05)
        start = settled(window, WIDTHS[100])
        check(start[0] != start[1], f"the window manager drew no frame: {start}")
        worst = (0, 0)
        for pair in range(1, PAIRS + 1):
            xdotool("key", "--clearmodifiers", "ctrl+plus")
            zoomed = settled(window, WIDTHS[125])
            for rect, first, what in zip(zoomed, start, ("framed window", "client area")):
                dx, dy = moved(rect, first)
                worst = (max(worst[0], abs(dx)), max(worst[1], abs(dy)))
                check(abs(dx) <= MOST_DRIFT and abs(dy) <= MOST_DRIFT,
                      f"step {pair} in: the {what}'s centre moved {dx:+} px across and {dy:+} "
                      f"px down, from {first} to {rect}")
            xdotool("key", "--clearmodifiers", "ctrl+minus")
            back = settled(window, WIDTHS[100])
            check(back == start, f"pair {pair}: the window is at {back}, not at {start}")
        close(window, started)
        started.ended_well()
    print(f"PASS: {PAIRS} pairs of zoom steps; a step moves a centre by at most "
          f"{worst[0]} px sideways and {worst[1]} px up or down, "
          "a pair leaves the window where it was")
    return 0


if __name__ == "__main__":
    run(main)

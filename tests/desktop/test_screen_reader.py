#!/usr/bin/python3
"""A lesson with a screen reader: the program is started in a Spanish session with the
accessibility bus up, and everything is asked of it over the bus, as a reader asks; the keys
are pressed on the X server, as a student presses them.
Usage: test_screen_reader.py PROGRAM (inside tools/with_accessibility_bus.sh)"""

import pyatspi

from desktop import Program, check, close, run, session, xdotool
from reader import (TITLE, EventCounter, children, describe, find, focused, on_bus, pump,
                    relation_targets, shown_frame, simulation_frame, states, text_of, value_of,
                    wait_for)

# Row by row: the caption, its slider with its value in the readout's unit (minimum, maximum,
# step), and its readout.
ROWS = [
    ("Desplazamiento Angular Inicial 1", (0, 360, 1)),
    ("Velocidad Angular Inicial 1", (0, 10, 0.1)),
    ("Aceleración Angular 1", (0, 0.1, 0.01)),
    ("Desplazamiento Angular Inicial 2", (0, 360, 1)),
    ("Velocidad Angular Inicial 2", (0, 10, 0.1)),
    ("Aceleración Angular 2", (0, 0.1, 0.01)),
    ("Tiempo Final", (0, 1000, 1)),
]
RUN_READOUTS = ["Tiempo de Simulación", "Desplazamiento Angular Final 1",
                "Desplazamiento Angular Final 2"]


def expected_reading_order():
    order = []
    for caption, _ in ROWS:
        order += [("label", caption), ("scroll bar", caption), ("text", caption)]
    for caption in RUN_READOUTS:
        order += [("label", caption), ("text", caption)]
    order += [("push button", "Iniciar Movimiento"), ("push button", "Detener Movimiento"),
              ("push button", "Regresar"), ("image", "Pelota 1"), ("image", "Pelota 2")]
    return order


def check_simulation_window(window):
    check(window.getRoleName() == "frame", f"the window is a {window.getRoleName()}")
    check(window.name == "Rotelia.", f"the window is named {window.name!r}")
    seen = [(child.getRoleName(), child.name) for child in children(window)]
    check(seen == expected_reading_order(), "what a reader browses, in order:\n  "
          + "\n  ".join(f"{role} {name!r}" for role, name in seen))
    check(len(set(seen)) == len(seen), "two objects share a role and a name")
    for caption, (minimum, maximum, step) in ROWS:
        label = find(window, "label", caption)
        slider = find(window, "scroll bar", caption)
        readout = find(window, "text", caption)
        check(value_of(readout) == "0", f"{caption}: the readout reads {text_of(readout)!r}")
        check(relation_targets(readout, pyatspi.RELATION_LABELLED_BY) == [label],
              f"{caption}: the readout is not labelled by its caption")
        check(set(relation_targets(label, pyatspi.RELATION_LABEL_FOR)) == {slider, readout},
              f"{caption}: the caption does not label its slider and its readout")
        value = slider.queryValue()
        got = (value.minimumValue, value.maximumValue, value.minimumIncrement)
        check(all(abs(a - b) < 1e-9 for a, b in zip(got, (minimum, maximum, step))),
              f"{caption}: the slider goes {got}, not {(minimum, maximum, step)}")
        check("read only" in states(readout) and "editable" not in states(readout),
              f"{caption}: the readout is editable")
    for caption in RUN_READOUTS:
        check(value_of(find(window, "text", caption)) == "0", f"{caption} does not read 0")


def set_value(window, caption, value, shown):
    """Sets a slider through the bus; its readout then shows the text given."""
    readout = find(window, "text", caption)
    length = len(text_of(readout))
    find(window, "scroll bar", caption).queryValue().currentValue = value
    wait_for(lambda: value_of(readout) == shown, f"{caption} to read {shown!r}")
    check(len(text_of(readout)) == length,
          f"{caption}: the readout's text went from {length} characters to "
          f"{len(text_of(readout))}; a reader reviewing it would read it cut")
    reported = find(window, "scroll bar", caption).queryValue().currentValue
    check(abs(reported - value) < 1e-9, f"{caption} reports {reported}, not {value}")


def press_with_space(window, button):
    """Gives the button the focus and presses Space on the X server, as a keyboard user does."""
    find(window, "push button", button).queryComponent().grabFocus()
    wait_for(lambda: (focused(window) or window).name == button, f"the focus on {button}")
    xdotool("key", "space")


def check_focus(window, name, after):
    wait_for(lambda: focused(window) is not None and focused(window).name == name,
             f"the focus on {name} after {after}")


def main(program):
    with Program(program, env=session("es_ES.UTF-8")) as started:
        started.shown_window()
        simulation = simulation_frame(started)
        print("\n".join(describe(on_bus(started))))
        check_simulation_window(simulation)

        # Every slider set through the bus, in the unit of its readout.
        set_value(simulation, "Desplazamiento Angular Inicial 1", 90, "90")
        set_value(simulation, "Velocidad Angular Inicial 1", 2.5, "2,5")
        set_value(simulation, "Aceleración Angular 2", 0.07, "0,07")
        set_value(simulation, "Tiempo Final", 1000, "1000")

        # Start from the keyboard: the focus goes to Stop, not on to "Regresar".
        heard = EventCounter()
        press_with_space(simulation, "Iniciar Movimiento")
        check_focus(simulation, "Detener Movimiento", "Start")
        locked = find(simulation, "scroll bar", "Velocidad Angular Inicial 1")
        wait_for(lambda: "sensitive" not in states(locked), "the body sliders to lock")
        locked.queryValue().currentValue = 5
        pump(0.5)
        check(abs(locked.queryValue().currentValue - 2.5) < 1e-9, "a locked slider took a value")
        check(value_of(find(simulation, "text", "Velocidad Angular Inicial 1")) == "2,5",
              "a locked slider's readout changed")
        pump(0.5)
        for caption in RUN_READOUTS:
            check(heard.counts.get(caption, 0) == 0,
                  f"{caption} was announced {heard.counts.get(caption)} times during the run")
            check(heard.other.get(caption, 0) == 0,
                  f"{caption} changed {heard.other.get(caption)} properties during the run")

        # Stop: the focus goes back to Start, and the run's readouts are told once.
        xdotool("key", "space")
        check_focus(simulation, "Iniciar Movimiento", "Stop")
        pump(0.3)
        time_shown = value_of(find(simulation, "text", "Tiempo de Simulación"))
        check(time_shown not in ("", "0"), f"the time reads {time_shown!r} after a run")
        check(heard.counts.get("Tiempo de Simulación") == 1,
              f"the time was announced {heard.counts.get('Tiempo de Simulación')} times")

        # A run that ends by itself, with the focus on Stop, gives the focus back to Start.
        set_value(simulation, "Tiempo Final", 2, "2")
        heard.clear()
        press_with_space(simulation, "Iniciar Movimiento")
        check_focus(simulation, "Detener Movimiento", "Start")
        wait_for(lambda: "sensitive" in states(find(simulation, "push button",
                                                     "Iniciar Movimiento")),
                 "the run to end by itself")
        check_focus(simulation, "Iniciar Movimiento", "the end of the run")
        pump(0.3)
        check(value_of(find(simulation, "text", "Tiempo de Simulación")) == "2",
              "the time does not read 2 at the end of the run")
        check(heard.counts.get("Tiempo de Simulación") == 1,
              f"the end of the run was announced {heard.counts.get('Tiempo de Simulación')} "
              "times")
        heard.close()

        # The title window says what it is, and so does the simulation window when it is back.
        press_with_space(simulation, "Regresar")
        title = shown_frame(on_bus(started), TITLE)
        check(title.getRoleName() == "frame" and title.name == "Rotelia.",
              f"the title window is a {title.getRoleName()} named {title.name!r}")
        roles = [(child.getRoleName(), child.name) for child in children(title)]
        check(roles[0] == ("image", "Logotipo") and roles[-2:] == [
            ("push button", "Salir"), ("push button", "Continuar")], f"title window: {roles}")
        check_focus(title, "Salir", "the switch to the title window")
        print("\n".join(describe(title)))
        find(title, "push button", "Continuar").queryAction().doAction(0)
        simulation = simulation_frame(started)
        check(value_of(find(simulation, "text", "Velocidad Angular Inicial 1")) == "2,5",
              "the simulation window did not come back as it was")
        window = started.shown_window()
        close(window, started)
        started.ended_well()
    print("PASS: a reader reads every value and runs a lesson")
    return 0


if __name__ == "__main__":
    run(main)

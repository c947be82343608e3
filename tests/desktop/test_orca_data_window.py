#!/usr/bin/python3
"""The data window through a real screen reader: Debian's Orca, speaking through
speech-dispatcher in a Spanish session, while the student sets a few sliders by keys, runs the
simulation to its end and opens "Datos de la corrida" with Ctrl+D. What reaches the synthesiser
is checked against the model's values (tests/run_model.py): the results of a run that ends while
the student reads the window, heard there once; the window with its first line and
the bodies' accelerations, its table with every row, a row read cell by cell each with its
column's name, a column header with its cell, in Orca's cell mode a row's header as its time,
each graph's end, and the time cursor's value at each Right arrow, the time first, each step
heard in under 8 s as espeak-ng says it; and nothing the program composes read with the words a
reader gives punctuation ("dos puntos", "barra", "paréntesis"...). The transcript, key by key,
is printed; ROTELIA_ORCA_DEBUG=1 also keeps Orca's debug log, ROTELIA_KEEP_SPEECH=1 the speech
log.
Usage: test_orca_data_window.py PROGRAM (inside tools/with_accessibility_bus.sh)"""

import math
import os
import re
import sys

from desktop import Program, active_window, check, close, run, session
from lesson import Lesson, joined, punctuation_read
from reader import children, find, on_bus, shown_frame, simulation_frame, wait_for
from speech import SpeakingDesktop

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import run_model  # noqa: E402

LOCALE = "es_ES.UTF-8"
# How the data window's description begins after a run: its first line.
DATA_WINDOW = "La última corrida."
# Each column's header, and the name each cell is heard with, as a reader is told them.
HEADERS_HEARD = ["Tiempo", "Ángulo 1 en grados",
                 "Velocidad angular 1 en grados por unidad de tiempo", "Ángulo 2 en grados",
                 "Velocidad angular 2 en grados por unidad de tiempo"]
CELL_NAMES = ["tiempo", "ángulo 1", "velocidad 1", "ángulo 2", "velocidad 2"]
ROW_HEADER = "cabecera de la fila"
# Orca's key that toggles between reading a table's whole row and its cell (Insert is Orca's
# key in its desktop layout).
CELL_MODE = "Insert+F11"
# A result heard at the end of a run: the time, or a body's angle.
RESULT = re.compile(r"^(?:Tiempo \d+|Ángulo [12], \d+ grados)\.?$")
# What Orca 43 says of a table, a column header and a scroll bar, in Spanish.
TABLE_SIZE = "tabla con {rows} filas {columns} columnas"
COLUMN_HEADER = "cabecera de la columna"
SCROLL_BAR = "barra de desplazamiento"

# Set by keys: Page Down once on the final time, twice on angle 1, five times on velocity 1
# and twice on acceleration 2.
SETTINGS = run_model.Settings(angle1=10, velocity1=25, acceleration2=4, final_time=20)
# What each slider's readout shows after each of those keys.
SLIDER_STEPS = [("Tiempo Final", 0, ["20"]), ("angle 1", 1, ["5", "10"]),
                ("velocity 1", 1, ["0,5", "1", "1,5", "2", "2,5"]),
                ("acceleration 2", 4, ["0,02", "0,04"])]
CURSOR_STEPS = 3


def general_form(value):
    """The shortest text that gives the number back, with a decimal comma: "1", "19,9"."""
    text = repr(float(value))
    return (text[:-2] if text.endswith(".0") else text).replace(".", ",")


def cursor_text(row):
    """What the time cursor tells a reader at that row of the table, in the Spanish forms: the
    numbers as the table shows them, without the zeros that end them."""
    time = general_form(math.floor(row[0] * 10 + 0.5) / 10)
    _, a1, v1, a2, v2 = (general_form(float(value.replace(",", ".")))
                         for value in run_model.shown_row(row))
    return f"Tiempo {time}, ángulos {a1} y {a2} grados, velocidades {v1} y {v2}"


def cells_heard(row):
    """Each cell of a row of the table as a reader is told it, with its column's name."""
    return [f"{name} {value}" for name, value in zip(CELL_NAMES, run_model.shown_row(row))]


def main(program):
    env = session(LOCALE)
    rows = run_model.rows(SETTINGS)
    # What the synthesiser is given for each text the screen shows, asked of speech-dispatcher
    # before Orca starts.
    shown = ([value for _, _, values in SLIDER_STEPS for value in values]
             + [HEADERS_HEARD[1]] + cells_heard(rows[1]) + cells_heard(rows[2])
             + [cursor_text(row) for row in rows[:CURSOR_STEPS + 1]])
    debug = bool(os.environ.get("ROTELIA_ORCA_DEBUG"))
    with SpeakingDesktop(env, debug, shown, "es") as desktop, \
            Program(program, env=env) as started:
        simulation = active_window(started, "simulation", "the start")
        lesson = Lesson(desktop, started, "es")
        try:
            lesson_through(lesson, started, rows)
        finally:
            print(f"What Orca said, key by key ({LOCALE}):")
            lesson.print_transcript()
        close(simulation, started)
        status, _ = started.end(timeout=10)
        lesson.expect(status == 0, f"the program ended with {status}")
        check(not lesson.failures, "\n  ".join([f"{len(lesson.failures)} checks failed:"]
                                                + lesson.failures))
    print(f"PASS: the data window through Orca in {LOCALE}")
    return 0


def cursor_value_told(started):
    """What the label beside the time cursor tells a reader, as the bus has it."""
    window = shown_frame(on_bus(started), DATA_WINDOW)
    for child in children(window):
        if child.getRoleName() == "label" and child.name.startswith("Tiempo "):
            return child.name
    return None


def lesson_through(lesson, started, rows):
    expect = lesson.expect
    references = lesson.desktop.references
    opening = lesson.listen(lambda t: SCROLL_BAR in t, timeout=30)
    lesson.transcript.append(("(start)", "the simulation window opens", opening))

    # A few sliders by keys; the focus starts on angle 1, and the final time is last in the
    # keyboard order.
    moves = {"Tiempo Final": ["shift+Tab"], "angle 1": ["Tab"], "velocity 1": ["Tab"],
             "acceleration 2": ["Tab"] * 4}
    for slider, _, values in SLIDER_STEPS:
        lesson.keys(moves[slider], f"to {slider}")
        for value in values:
            heard = lesson.press("Next", f"{slider} a large change")
            said = heard[-1].text if heard else ""
            expect(said == references[value],
                   f"Page Down on {slider}: heard {said!r}, the readout shows {value!r}")
    lesson.press("Tab", "to Iniciar Movimiento")
    start_button = find(simulation_frame(started), "push button", "Iniciar Movimiento")

    # The data window opened during the run, which ends while the student reads it: the
    # results are heard there, once, and not again back in the simulation window.
    lesson.press("space", "start a run", until=lambda t: "Detener" in t)
    heard = lesson.press("ctrl+d", "open the data window during the run",
                         until=lambda t: "filas" in t, timeout=10)
    expect("La corrida está en marcha." in joined(heard), f"Ctrl+D during the run: "
           f"{joined(heard)!r}, not the window's first line")
    end, _ = lesson.wait_for_the_run_to_end(start_button, "the run ends, in the data window")
    told = [u.text.strip() for u in heard + end if RESULT.match(u.text.strip())]
    expect(told == ["Tiempo 20.", "Ángulo 1, 60 grados.", "Ángulo 2, 8 grados."],
           f"the end of the run in the data window: {joined(heard + end)!r}")
    heard = lesson.press("Escape", "back to the simulation window", until=lambda t: "Iniciar" in t)
    expect(not any(RESULT.match(u.text.strip()) for u in heard),
           f"back in the simulation window, the results again: {joined(heard)!r}")

    # The window again, and its table with the focus, every row of the run in it.
    heard = lesson.press("ctrl+d", "open the data window", until=lambda t: "filas" in t,
                         timeout=10)
    said = joined(heard)
    size = TABLE_SIZE.format(rows=len(rows), columns=len(run_model.HEADERS))
    expect("Datos de la corrida" in said and "marco" in said and "Tabla de la corrida" in said
           and size in said, f"Ctrl+D: {said!r}, not the window and a table of {size!r}")
    # Its first line and the bodies' accelerations, after its name, before the table.
    arrival = ("La última corrida.", "Mueva el cursor de tiempo", "aceleración angular 2 0,04")
    expect(all(0 <= said.find(told) < said.find("Tabla de la corrida") for told in arrival),
           f"Ctrl+D: {said!r}, not the window's first line and the accelerations")

    # A step down: the next row, cell by cell; then a step right: the column's header, then
    # its cell in that row.
    heard = lesson.press("Down", "to the next row")
    cells = [u.text.strip().rstrip(".") for u in heard]
    expected = [references[value] for value in cells_heard(rows[1])]
    expect(cells == expected, f"Down in the table: heard {cells}, the row is {expected}")
    heard = lesson.press("Right", "to the next column")
    said = joined(heard)
    header = HEADERS_HEARD[1]
    cell = references[cells_heard(rows[1])[1]]
    expect(references[header] in said and COLUMN_HEADER in said
           and said.rstrip(".").endswith(cell),
           f"Right in the table: {said!r}, not the header {header!r} and the cell {cell!r}")
    # Cell by cell, a step down tells the row by its time, then the cell.
    lesson.press(CELL_MODE, "Orca reads a table by its cells")
    heard = lesson.press("Down", "to the next row, in cell mode")
    said = joined(heard)
    time_told = f"tiempo {run_model.shown_row(rows[2])[0]} {ROW_HEADER}"
    cell = references[cells_heard(rows[2])[1]]
    expect(time_told in said and said.rstrip(".").endswith(cell),
           f"Down in cell mode: {said!r}, not the row's time {time_told!r} and the cell "
           f"{cell!r}")

    # Each graph tells where its curves end, as the table's last row shows it.
    last = run_model.shown_row(rows[-1])
    for graph, ends in (("Gráfico del ángulo", last[1]),
                        ("Gráfico de la velocidad angular", last[2])):
        said = joined(lesson.press("Tab", f"to the graph {graph}"))
        expect(graph in said and f"cuerpo 1 {ends}" in said
               and "Crece más rápido el cuerpo 1." in said,
               f"Tab to {graph}: {said!r}, not its end at {ends}")

    # The time cursor at the first row, then a row at each Right arrow: its value text as the
    # label beside it shows it, and nothing of the table, which marks the same row.
    said = joined(lesson.press("Tab", "to the time cursor"))
    expect("Cursor de tiempo" in said and SCROLL_BAR in said
           and references[cursor_text(rows[0])] in said, f"Tab to the time cursor: {said!r}")
    steps = []
    for row in range(1, CURSOR_STEPS + 1):
        heard = lesson.press("Right", f"the cursor to row {row}")
        text = cursor_text(rows[row])
        try:
            wait_for(lambda: cursor_value_told(started) == text, f"the label to tell {text!r}")
        except AssertionError as failure:
            expect(False, f"{failure}; it tells {cursor_value_told(started)!r}")
        said = heard[-1].text if heard else ""
        expect(said == references[text],
               f"Right on the cursor to row {row}: heard {said!r}, the row is {text!r}")
        # Everything the step brings, as espeak-ng says it one after the other.
        steps.append(round(sum(u.duration for u in heard), 2))
        expect("Tabla de la corrida" not in joined(heard),
               f"Right on the cursor to row {row}: the reader went to the table: "
               f"{joined(heard)!r}")
    print(f"the time cursor: each step heard in {steps} s")
    expect(steps and max(steps) < 8, f"the time cursor: its steps take {steps} s to hear")

    # Esc closes the window; the simulation window has the keyboard again.
    lesson.press("Escape", "close the data window",
                 until=lambda t: "Ventana de simulación" in t or "Iniciar" in t)
    try:
        active_window(started, "simulation", "Esc in the data window")
    except AssertionError as failure:
        expect(False, str(failure))
    read = punctuation_read(lesson)
    expect(not read, f"punctuation read aloud in what the program composes: {read}")


if __name__ == "__main__":
    run(main)

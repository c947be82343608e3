#!/usr/bin/python3
"""The data window's Ctrl+C through a real X clipboard: the sliders set by keys, a run to its
end, Ctrl+D and Ctrl+C on the X server, and the clipboard read back with xclip, as another
program pastes it, while Rotelia still runs and owns it: as text/plain (tab-separated, a header
row) and as text/html (a table), both the model's rows in the session's number form
(tests/run_model.py). The HTML read from the X clipboard is then given to a real headless
LibreOffice Calc of a region with the other decimal sign (en-US after es_ES, es-ES after C), whose
HTML import is the one a paste of HTML goes through: every number must be a number cell equal to
the model's rounded value. (Debian's headless Calc has a clipboard of its own, not the X
server's, so the HTML goes to it as a file.)
Usage: test_clipboard.py PROGRAM LOCALE SOFFICE (inside tools/with_window_manager.sh)"""

import os
import subprocess
import sys
import tempfile
import time
from html.parser import HTMLParser

from desktop import Program, active_window, check, close, run, session, xdotool

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import run_model  # noqa: E402
from test_spreadsheet import sheet_cells  # noqa: E402

DATA_CAPTION = "Datos de la corrida"
# The settings, by keys from angle 1, where the focus starts: the final time (last in the
# keyboard order) three large changes up, angle 1 and velocity 1 to their ends, acceleration 1
# three steps, velocity 2 three large changes. Angle 1 passes 1000, which the table never groups.
SETTINGS = run_model.Settings(angle1=360, velocity1=100, acceleration1=3, velocity2=15,
                              final_time=60)
KEYS = (["shift+Tab"] + ["Next"] * 3 + ["Tab", "End", "Tab", "End", "Tab"] + ["Right"] * 3
        + ["Tab", "Tab"] + ["Next"] * 3 + ["Tab", "Tab", "space"])


def clipboard(target):
    done = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", target],
                          capture_output=True, timeout=10)
    return done.stdout.decode("utf-8") if done.returncode == 0 else None


class TableCells(HTMLParser):
    """The rows of an HTML table, each a list of the texts of its cells, th or td."""

    def __init__(self, html):
        super().__init__()
        self.rows = []
        self._cell = None
        self.feed(html)

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag in ("th", "td"):
            self._cell = ""

    def handle_data(self, data):
        if self._cell is not None:
            self._cell += data

    def handle_endtag(self, tag):
        if tag in ("th", "td") and self._cell is not None:
            self.rows[-1].append(self._cell)
            self._cell = None


def pasted_in_calc(soffice, html, language):
    """The HTML as Calc of that language (an LCID) takes it in: its rows of (type, value)."""
    with tempfile.TemporaryDirectory() as work:
        pasted = os.path.join(work, "pegado.html")
        with open(pasted, "w", encoding="utf-8") as file:
            file.write(html)
        done = subprocess.run(
            [soffice, f"-env:UserInstallation=file://{work}/profile", "--headless", "--norestore",
             f"--infilter=HTML (StarCalc):{language}", "--convert-to", "fods", "--outdir", work,
             pasted], capture_output=True, text=True, timeout=120)
        converted = os.path.join(work, "pegado.fods")
        check(done.returncode == 0 and os.path.exists(converted),
              f"Calc did not take the HTML in: {done.returncode} {done.stdout} {done.stderr}")
        return sheet_cells(converted)


def data_window_active():
    window = xdotool("getactivewindow").strip()
    return window and xdotool("getwindowname", window).strip() == DATA_CAPTION


def main(program, locale, soffice):
    decimal = "," if locale.startswith("es") else "."
    # A Calc in the United States after a Spanish session, in Spain after one in C.
    other_region = 1033 if decimal == "," else 3082
    expected = [run_model.HEADERS] + [run_model.shown_row(row, decimal)
                                      for row in run_model.rows(SETTINGS)]
    with Program(program, env=session(locale)) as started:
        simulation = active_window(started, "simulation", "the start")
        for key in KEYS:
            xdotool("key", "--clearmodifiers", key)
            time.sleep(0.05)
        xdotool("key", "--clearmodifiers", "ctrl+d")
        deadline = time.monotonic() + 20
        while not data_window_active():
            check(time.monotonic() < deadline, "the data window did not take the keyboard")
            time.sleep(0.05)

        # Copied again until the run has ended, as a student waits for it: the whole table.
        deadline = time.monotonic() + 60
        while True:
            xdotool("key", "--clearmodifiers", "ctrl+c")
            time.sleep(0.2)
            text = clipboard("text/plain")
            if text and text.count("\n") == len(expected) or time.monotonic() > deadline:
                break
            time.sleep(0.5)
        check(started.running(), "the program ended")
        targets = (clipboard("TARGETS") or "").split()
        check("text/plain" in targets and "text/html" in targets,
              f"the clipboard offers {targets}")

        check(text is not None, "no text/plain on the clipboard")
        lines = text.split("\n")
        check(lines[-1] == "", f"the text does not end with a line end: {lines[-1]!r}")
        got = [line.split("\t") for line in lines[:-1]]
        for number, (line, want) in enumerate(zip(got, expected)):
            check(line == want, f"text/plain, line {number + 1}: {line}, the model's {want}")
        check(len(got) == len(expected),
              f"text/plain has {len(got)} lines, the model's table {len(expected)}")

        html = clipboard("text/html")
        check(html is not None, "no text/html on the clipboard")
        cells = TableCells(html).rows
        for number, (row, want) in enumerate(zip(cells, expected)):
            check(row == want, f"text/html, row {number + 1}: {row}, the model's {want}")
        check(len(cells) == len(expected),
              f"text/html has {len(cells)} rows, the model's table {len(expected)}")
        check(started.running(), "the program ended while the clipboard was read")

        pasted = pasted_in_calc(soffice, html, other_region)
        check(pasted[:1] and [value for _, value in pasted[0]] == run_model.HEADERS,
              f"Calc ({other_region}) took the header row as {pasted[:1]}")
        for number, (row, want) in enumerate(zip(pasted[1:], run_model.rows(SETTINGS)), 2):
            numbers = [("float", value) for value in run_model.rounded_row(want)]
            check(row == numbers, f"Calc ({other_region}) took row {number} as {row}, the "
                  f"model's {numbers}")
        check(len(pasted) == len(expected),
              f"Calc ({other_region}) took {len(pasted)} rows, the model's table {len(expected)}")

        xdotool("key", "--clearmodifiers", "Escape")
        close(simulation, started)
        started.ended_well()
    print(f"PASS: the table on the X clipboard in {locale}: {len(expected) - 1} rows, as text "
          f"and as HTML, every number a number in a Calc of language {other_region}")
    return 0


if __name__ == "__main__":
    run(lambda program: main(program, sys.argv[2], sys.argv[3]))

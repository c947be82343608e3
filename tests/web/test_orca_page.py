#!/usr/bin/python3
"""The page through a real screen reader: Debian's Orca reading Debian's Chromium, as it reads
any web page, in a Spanish session, speaking through speech-dispatcher, while the student drives
the program on the page by keys on a real X desktop. Orca reads the page when it has loaded; the
student then turns Orca's focus mode on (Orca+A), as the page's sentence for screen-reader users
says, so that the arrows reach the program. What reaches the synthesiser is checked as the
desktop's lessons through Orca check it (tests/desktop/test_orca*.py): each focus move with the
control's name, kind and value, a slider's value as its readout shows it, a run's results, a
ball's place, the sound, the data window and the switches of windows. The transcript, key by
key, is printed; ROTELIA_ORCA_DEBUG=1 also keeps Orca's debug log, ROTELIA_KEEP_SPEECH=1 the
speech log.
Usage: test_orca_page.py DIST (inside tools/with_accessibility_bus.sh, on an X server with a
window manager)"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "desktop"))
from desktop import check, session  # noqa: E402
from lesson import Lesson, said  # noqa: E402
from speech import SpeakingDesktop, stop_process  # noqa: E402

LOCALE = "es_ES.UTF-8"
PLACE = re.compile(r"(?:a las? \d+|entre las? \d+ y las? \d+), \d+ grados?, \d+ vueltas?")


class Page:
    """The page served from 127.0.0.1 (tests/web/page_server.js) and opened in Chromium, with
    its accessibility on and its interface in Spanish; a context manager that ends both."""

    def __init__(self, dist, env):
        self.folder = tempfile.mkdtemp(prefix="rotelia-chromium-")
        serve = ("require(process.argv[1]).servePage(process.argv[2]).then((server) => "
                 "console.log(server.address().port))")
        self.server = subprocess.Popen(
            ["node", "-e", serve, os.path.join(HERE, "page_server.js"), dist],
            stdout=subprocess.PIPE, text=True)
        port = int(self.server.stdout.readline())
        # A page in another language than the browser's own gets an offer to translate it,
        # which a reader announces: the profile says no once and for all.
        profile = os.path.join(self.folder, "profile")
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w", encoding="utf-8") as f:
            json.dump({"translate": {"enabled": False}}, f)
        self.process = subprocess.Popen(
            [os.environ.get("CHROMIUM", "/usr/bin/chromium"), "--no-sandbox",
             "--force-renderer-accessibility", f"--user-data-dir={profile}", "--no-first-run",
             "--no-default-browser-check", "--disable-features=Translate",
             "--window-position=0,0", "--window-size=1280,900", "--use-angle=swiftshader",
             "--enable-unsafe-swiftshader", "--lang=es-ES", "--accept-lang=es-ES",
             f"http://127.0.0.1:{port}/"],
            env=dict(os.environ, **dict(env, LANGUAGE="es")), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.folder, "chromium.log"), "w"))

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        stop_process(self.process)
        stop_process(self.server)
        shutil.rmtree(self.folder, ignore_errors=True)

    def running(self):
        return self.process.poll() is None


def main(dist):
    env = session(LOCALE)
    debug = bool(os.environ.get("ROTELIA_ORCA_DEBUG"))
    with SpeakingDesktop(env, debug, (), "es") as desktop, Page(dist, env) as page:
        lesson = Lesson(desktop, page, "es")
        try:
            lesson_through(lesson)
        finally:
            print(f"What Orca said of the page, key by key ({LOCALE}):")
            lesson.print_transcript()
        check(not lesson.failures, "\n  ".join([f"{len(lesson.failures)} checks failed:"]
                                                + lesson.failures))
    print("PASS: the page through Orca and Chromium")
    return 0


def lesson_through(lesson):
    expect = lesson.expect
    opening = lesson.listen(lambda t: "Ventana de simulación" in t, timeout=90)
    lesson.transcript.append(("(start)", "the page loads and is read", opening))
    expect("Desplazamiento Angular Inicial 1 control deslizante 0." in said(opening),
           f"the page's opening: {said(opening)!r}")
    heard = lesson.press("Insert+a", "Orca's focus mode", until=lambda t: "foco" in t.lower())
    expect("modo foco" in said(heard).lower(), f"Orca+A: {said(heard)!r}")

    def value_heard(key, shown):
        heard = lesson.press(key, f"the slider to {shown}")
        last = heard[-1].text.strip().rstrip(".") if heard else ""
        expect(last == shown, f"{key}: heard {said(heard)!r}, the readout shows {shown!r}")

    def focus_moves(key, what, last):
        heard = lesson.press(key, what, until=lambda t: last.split(" ")[0] in t)
        expect(said(heard).endswith(last), f"{key} {what}: {said(heard)!r}, not {last!r}")
        return heard

    value_heard("Right", "1")
    focus_moves("Tab", "to velocity 1", "Velocidad Angular Inicial 1 control deslizante 0.")
    value_heard("Next", "0,5")
    focus_moves("shift+Tab", "to angle 1", "Desplazamiento Angular Inicial 1 control deslizante 1.")
    focus_moves("shift+Tab", "to Tiempo Final", "Tiempo Final control deslizante 0.")
    value_heard("Next", "20")
    for what in ("angle 1", "velocity 1", "acceleration 1", "angle 2", "velocity 2",
                 "acceleration 2"):
        lesson.press("Tab", f"to {what}")
    focus_moves("Tab", "to Iniciar Movimiento", "Iniciar Movimiento botón.")

    # A run of 20 time units that ends by itself: Stop, then the results and Start, once each.
    results = "Tiempo 20. Ángulo 1, 11 grados. Ángulo 2, 0 grados."
    heard = lesson.press("space", "start a run", until=lambda t: "Iniciar Movimiento" in t,
                         timeout=15)
    expect("Detener Movimiento botón." in said(heard) and said(heard).count(results) == 1
           and said(heard).count("Tiempo 20") == 1
           and said(heard).count("Iniciar Movimiento botón.") == 1,
           f"the run: {said(heard)!r}, not Stop and then {results!r} with Start")

    # Ball 1 tells its place on the focus and on Space.
    focus_moves("Tab", "to Regresar", "Regresar botón.")
    heard = lesson.press("Tab", "to ball 1", until=lambda t: PLACE.search(t))
    expect("Pelota 1 imagen." in said(heard) and PLACE.search(said(heard)),
           f"Tab to ball 1: {said(heard)!r}")
    heard = lesson.press("space", "where is ball 1", until=lambda t: PLACE.search(t))
    expect(len(PLACE.findall(said(heard))) == 1, f"Space on ball 1: {said(heard)!r}")

    # The sound, said from the control with the focus.
    heard = lesson.press("ctrl+m", "sound on", until=lambda t: "Sonido" in t)
    expect(said(heard).count("Sonido activado") == 1, f"Ctrl+M: {said(heard)!r}")

    # The data window with its table, a row, and back by Esc.
    heard = lesson.press("ctrl+d", "open the data window", until=lambda t: "filas" in t)
    expect("Datos de la corrida." in said(heard)
           and "Tabla de la corrida tabla con 21 filas 5 columnas." in said(heard),
           f"Ctrl+D: {said(heard)!r}")
    heard = lesson.press("Down", "to the next row", until=lambda t: "1,0" in t)
    expect(said(heard).endswith("tiempo 1,0. ángulo 1 1,50. velocidad 1 0,50. ángulo 2 0,00. "
                                "velocidad 2 0,00."), f"Down: {said(heard)!r}")
    heard = lesson.press("Escape", "close the data window", until=lambda t: PLACE.search(t))
    expect("Rotelia. Ventana de simulación. Pelota 1 imagen." in said(heard),
           f"Esc in the data window: {said(heard)!r}")

    # To the title window.
    focus_moves("shift+Tab", "to Regresar", "Regresar botón.")
    # The title window tells its name, then its texts, then the button with the focus.
    heard = focus_moves("space", "Regresar", "Salir botón.")
    expect("Rotelia. Ventana de título." in said(heard) and "Equipo de Rotelia" in said(heard),
           f"Regresar: {said(heard)!r}, not the title window's name and texts")


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1]))
    except AssertionError as failure:
        print("FAIL:", failure)
        sys.exit(1)

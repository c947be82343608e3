#!/usr/bin/python3
"""Qt's own dialogs speak the desktop's language, as the program's question does: after a run,
"Guardar datos..." (Ctrl+S on the data window) opens the file dialog, and Enter on the name it
offers, which is already taken, asks whether to replace it. Both are read over the accessibility bus as a screen reader reads
them, on a Spanish desktop, on one that asks for Catalan and on one that asks for Galician, for
which the program carries Qt's texts itself. The keys are pressed on the X server.
Usage: test_save_dialog_language.py PROGRAM (inside tools/with_accessibility_bus.sh)"""

import pathlib
import tempfile
import time

from desktop import Program, active_window, check, close, run, session, xdotool
from reader import children, on_bus, pump, states, wait_for

# The desktop's locale and LANGUAGE, the data window's caption, the file name it offers, and
# what the file dialog and the question the program asks over a file already there show: the
# dialog's title, its labels and buttons; the question's text and its buttons.
DESKTOPS = [
    ("es_ES.UTF-8", "", "Datos de la corrida", "corrida.csv", "Guardar datos",
     ["Ver en:", "Nombre de fichero:", "Ficheros de tipo:", "Guardar", "Cancelar"],
     "Ya existe un archivo llamado «{}» en «{}». ¿Quiere reemplazarlo?",
     ["Reemplazar", "No reemplazar"]),
    ("C.UTF-8", "ca", "Dades de l'execució", "execució.csv", "Desa les dades",
     ["Cerca a:", "Nom de fitxer:", "Fitxers de tipus:", "Desa", "Cancel·la"],
     "Ja existeix un fitxer anomenat «{}» a «{}». El voleu substituir?",
     ["Substitueix", "No substitueixis"]),
    ("es_ES.UTF-8", "gl", "Datos da execución", "execución.csv", "Gardar os datos",
     ["Buscar en:", "Nome do ficheiro:", "Ficheiros do tipo:", "Gardar", "Cancelar"],
     "Xa existe un ficheiro chamado «{}» en «{}». Quere substituílo?",
     ["Substituír", "Non substituír"]),
]
# From the first slider: to "Iniciar Movimiento" and press it; the data window has rows to save
# as soon as the run has begun.
START_RUN = ["Tab"] * 6 + ["space"]


def everything(obj, depth=0):
    found = [obj]
    if depth < 12:
        for child in children(obj):
            found += everything(child, depth + 1)
    return found


def shown_dialog(app, title):
    def found():
        for window in app:
            if window.name == title and "showing" in states(window):
                return window
        return None
    return wait_for(found, f"a dialog titled {title!r}")


def names(window):
    return {obj.name for obj in everything(window) if obj.name}


def active_caption():
    window = xdotool("getactivewindow").strip()
    return xdotool("getwindowname", window).strip() if window else ""


def wait_until_active(caption):
    deadline = time.monotonic() + 20
    while active_caption() != caption:
        check(time.monotonic() < deadline, f"{caption!r} did not take the keyboard")
        time.sleep(0.05)


def lesson(program, home, desktop):
    locale, language, caption, offered, title, dialog_texts, question, answers = desktop
    documents = home / "Documents"
    documents.mkdir(exist_ok=True)
    (documents / offered).write_text("a lab report's earlier data\n", encoding="utf-8")
    env = dict(session(locale), LANGUAGE=language, HOME=str(home),
               XDG_CONFIG_HOME=str(home / "config"))
    with Program(program, env=env) as started:
        simulation = active_window(started, "simulation", "the start")
        for key in START_RUN:
            xdotool("key", "--clearmodifiers", key)
        app = on_bus(started)
        xdotool("key", "--clearmodifiers", "ctrl+d")
        wait_until_active(caption)
        xdotool("key", "--clearmodifiers", "ctrl+s")
        dialog = shown_dialog(app, title)
        shown = names(dialog)
        missing = [text for text in dialog_texts if text not in shown]
        check(not missing, f"{language or locale}: the file dialog lacks {missing}: {sorted(shown)}")
        wait_until_active(title)
        xdotool("key", "--clearmodifiers", "Return")
        text = question.format(offered, documents)
        asked = wait_for(lambda: next((w for w in app if "showing" in states(w)
                                       and text in names(w)), None),
                         f"the question {text!r}")
        shown = names(asked)
        missing = [answer for answer in answers if answer not in shown]
        check(not missing, f"{language or locale}: the question lacks {missing}: {sorted(shown)}")
        # Kept: the earlier file stays as it was, and the dialog that comes back is closed.
        xdotool("key", "--clearmodifiers", "Escape")
        pump(0.2)
        xdotool("key", "--clearmodifiers", "Escape")
        check((documents / offered).read_text(encoding="utf-8").startswith("a lab report"),
              "the earlier file was replaced")
        close(simulation, started)
        started.ended_well()


def main(program):
    with tempfile.TemporaryDirectory() as scratch:
        for number, desktop in enumerate(DESKTOPS):
            home = pathlib.Path(scratch) / str(number)
            home.mkdir()
            lesson(program, home, desktop)
    print("PASS: the file dialog and the overwrite question in Spanish, Catalan and Galician")
    return 0


if __name__ == "__main__":
    run(main)

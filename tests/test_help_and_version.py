#!/usr/bin/python3
"""rotelia --help and rotelia --version print their answer in Spanish and end with status 0
before Qt starts: they are run here with no display and a Qt platform that does not exist, where
any QApplication would abort. Anything after "--" is no option, so Qt does start then. The
help names every key the manual page gives. On a desktop that asks for another of the program's
languages (LANGUAGE), both answer in it, within a terminal's width.
Usage: test_help_and_version.py PROGRAM VERSION MANUAL_PAGE"""

import os
import re
import shlex
import subprocess
import sys

NO_PLATFORM = "ninguna"


def cases(version):
    help_lines = ["Uso: rotelia [--help | --version] [LECCIÓN]", "  --help ", "  --version ",
                  "archivo .rotelia", "Teclas:",
                  "Tab, Mayús+Tab", "Re Pág, Av Pág", "Espacio, Intro",
                  "Ctrl++, Ctrl+-, Ctrl+0", "Ctrl+=", "teclado numérico",
                  "Ctrl+D, Menú, Mayús+F10", "Datos de la corrida", "Ctrl+M", "Ctrl+L",
                  "enlace de la lección", "Ctrl+C", "Ctrl+S",
                  "Esc, Ctrl+W", "man rotelia"]
    version_lines = [f"rotelia (Rotelia) {version}", "GPLv3+", "NINGUNA GARANTÍA"]
    # name, arguments, what the first line is, what else it prints, the desktop's languages
    return [
        ("help", ["--help"], help_lines[0], help_lines, None),
        ("version", ["--version"], version_lines[0], version_lines, None),
        ("help after ignored arguments", ["-x", "archivo.txt", "--help"], help_lines[0],
         help_lines, None),
        ("the first of the two answers", ["--version", "--help"], version_lines[0],
         version_lines, None),
        ("help with Qt's options", ["-platform", "xcb", "--help", "-reverse"], help_lines[0],
         help_lines, None),
        ("help on a French desktop", ["--help"], help_lines[0], help_lines, "fr"),
        ("help in Catalan", ["--help"], "Ús: rotelia [--help | --version] [LLIÇÓ]",
         ["Tecles:", "Tab, Maj+Tab", "Dades de l'execució", "enllaç de la lliçó",
          "man rotelia"], "ca"),
        ("help in English after French", ["--help"],
         "Usage: rotelia [--help | --version] [LESSON]",
         ["Keys:", "Page Up, Page Down", "Run data", "lesson's link"], "fr:en"),
        ("help in Basque", ["--help"], "Erabilera: rotelia [--help | --version] [IKASGAIA]",
         ["Teklak:"], "eu"),
        ("help in Galician", ["--help"], "Uso: rotelia [--help | --version] [LECCIÓN]",
         ["Datos da execución"], "gl"),
        ("help in Brazilian Portuguese", ["--help"],
         "Uso: rotelia [--help | --version] [LIÇÃO]",
         ["Dados da execução", "arquivo CSV"], "pt_BR"),
        ("help in European Portuguese", ["--help"],
         "Utilização: rotelia [--help | --version] [LIÇÃO]",
         ["ficheiro CSV"], "pt_PT"),
        ("version in English", ["--version"], version_lines[0], ["NO WARRANTY"], "en"),
    ]


def run(program, args, languages=None):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C.UTF-8",
           "QT_QPA_PLATFORM": NO_PLATFORM}
    if languages:
        env["LANGUAGE"] = languages
    return subprocess.run([program] + args, env=env, capture_output=True, timeout=20,
                          stdin=subprocess.DEVNULL)


def manual_keys(page):
    """The keys of each entry of the manual page's TECLADO section, as it sets them in bold:
    `.BR "Re Pág" ", " "Av Pág"` gives ["Re Pág", "Av Pág"]."""
    with open(page, encoding="utf-8") as manual:
        lines = manual.read().splitlines()
    entries = []
    section = None
    for line, following in zip(lines, lines[1:]):
        if line.startswith(".SH "):
            section = line[4:].strip()
        elif section == "TECLADO" and line == ".TP":
            words = [w.replace("\\-", "-") for w in shlex.split(following)[1:]]
            entries.append(words[::2])
    return entries


def missing_keys(help_text, page):
    """The manual's keys that the help's key list does not name: each word of a key on one of
    its lines ("Flecha arriba" in "Flecha izquierda o arriba")."""
    keys_section = help_text.split("Teclas:\n", 1)[-1].split("\n\n", 1)[0]
    lines = [set(re.split(r"[ ,]+", line)) for line in keys_section.splitlines()]
    entries = manual_keys(page)
    if not entries:
        return [f"no keys found in {page}"]
    return [key for keys in entries for key in keys
            if not any(set(key.split()) <= words for words in lines)]


def main(program, version, page):
    failures = []
    for name, args, first, expected, languages in cases(version):
        done = run(program, args, languages)
        out = done.stdout.decode("utf-8", "replace")
        err = done.stderr.decode("utf-8", "replace")
        if done.returncode != 0:
            failures.append(f"{name}: exit status {done.returncode}, stderr {err.strip()!r}")
            continue
        if err:
            failures.append(f"{name}: printed on stderr {err.strip()!r}")
        if not out.endswith("\n") or out.splitlines()[0] != first:
            failures.append(f"{name}: first line {out.splitlines()[:1]}, not {first!r}")
        failures += [f"{name}: no {line!r} in {out!r}" for line in expected if line not in out]
        too_long = [line for line in out.splitlines() if len(line) > 80]
        if too_long:
            failures.append(f"{name}: lines wider than a terminal: {too_long}")

    keys = missing_keys(run(program, ["--help"]).stdout.decode("utf-8", "replace"), page)
    if keys:
        failures.append(f"help: the manual page's keys {keys} are not in the help's keys")

    # After "--" nothing is an option: the program goes on to start Qt, which fails here.
    done = run(program, ["--", "--help"])
    err = done.stderr.decode("utf-8", "replace")
    if done.returncode == 0 or NO_PLATFORM not in err or done.stdout:
        failures.append(f"-- --help: status {done.returncode}, stdout {done.stdout!r}, "
                        f"stderr {err.strip()!r}: Qt was not started")

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("PASS: --help and --version answer without Qt; after -- Qt starts")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))

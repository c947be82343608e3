#!/usr/bin/python3
"""Checks the catalogues of the program's languages (languages/rotelia_LANG.ts, and for Spanish,
the source language, the plural forms alone, languages/rotelia_es.ts): lupdate, run
over the sources into a copy of each, must find every text already there and none gone, and
every text must be translated, none left unfinished, obsolete or vanished, each keeping the
source's %1, %2... The catalogues of Qt's own texts (languages/qt_LANG.ts) must be complete and
hold the same texts.
With --update, lupdate writes the program's catalogues themselves instead, and makes one for each
new language named: what a translator runs after the sources have changed, before translating
the entries it marks unfinished.
Usage: check_catalogues.py SOURCE_DIR LUPDATE
       check_catalogues.py --update SOURCE_DIR LUPDATE [NEW_LANGUAGE...]"""

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Every folder of the program is scanned but these, which carry no text a person sees or hears,
# and the page's own texts.
NOT_SCANNED = {"tests", "bench", "tools", "docs", "packaging", "cmake", "languages", "build",
               "model", "display"}
PLACE_MARKER = re.compile(r"%L?\d")


def scanned(source):
    folders = [path for path in sorted(source.iterdir())
               if path.is_dir() and (path / "CMakeLists.txt").exists()
               and path.name not in NOT_SCANNED]
    page_texts = source / "web" / "page_texts.js"
    return folders + ([page_texts] if page_texts.exists() else [])


def messages(ts_file):
    """(context, source, comment) -> (translation, its type or "", numerus forms)"""
    found = {}
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.iter("numerusform")]
            found[key] = (translation.text or "", translation.get("type", ""), forms)
    return found


def shown(key):
    context, text, comment = key
    return f"{context}: \"{text}\"" + (f" ({comment})" if comment else "")


def run_lupdate(lupdate, source, language, ts_file):
    # Every room's header is included by its room's name, from the top of the sources. Spanish,
    # the source language, holds only the plural forms of the texts that count.
    source_only = ["-pluralonly"] if language == "es" else []
    subprocess.run([lupdate, "-silent", "-locations", "none", *source_only, "-I", str(source),
                    "-source-language", "es",
                    "-target-language", language, *map(str, scanned(source)), "-ts",
                    str(ts_file)], check=True)


def check_entries(name, entries):
    problems = []
    for key, (translation, kind, forms) in entries.items():
        if kind in ("unfinished", "obsolete", "vanished"):
            problems.append(f"{name}: {kind}: {shown(key)}")
            continue
        for text in forms or [translation]:
            if not text.strip():
                problems.append(f"{name}: empty translation: {shown(key)}")
            elif set(PLACE_MARKER.findall(text)) != set(PLACE_MARKER.findall(key[1])):
                problems.append(f"{name}: the translation \"{text}\" does not keep the places "
                                f"of {shown(key)}")
    return problems


def main(arguments):
    update = arguments[:1] == ["--update"]
    if update:
        arguments = arguments[1:]
    if len(arguments) < 2 or (len(arguments) > 2 and not update):
        print(__doc__, file=sys.stderr)
        return 2
    source, lupdate = pathlib.Path(arguments[0]), arguments[1]
    folder = source / "languages"
    problems = []
    new = [folder / f"rotelia_{language}.ts" for language in arguments[2:]]
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in sorted(set(folder.glob("rotelia_*.ts")) | set(new)):
            language = ts_file.stem.removeprefix("rotelia_")
            if update:
                run_lupdate(lupdate, source, language, ts_file)
                continue
            copy = pathlib.Path(scratch) / ts_file.name
            shutil.copyfile(ts_file, copy)
            run_lupdate(lupdate, source, language, copy)
            before, after = messages(ts_file), messages(copy)
            for key in after.keys() - before.keys():
                problems.append(f"{ts_file.name}: a text of the sources is not in the "
                                f"catalogue: {shown(key)}")
            for key, (_, kind, _) in after.items():
                if kind == "vanished" and before.get(key, ("", "", []))[1] != "vanished":
                    problems.append(f"{ts_file.name}: no longer in the sources: {shown(key)}")
            problems += check_entries(ts_file.name, before)
    if update:
        return 0
    qt_catalogues = sorted(folder.glob("qt_*.ts"))
    for ts_file in qt_catalogues:
        entries = messages(ts_file)
        problems += check_entries(ts_file.name, entries)
        if entries.keys() != messages(qt_catalogues[0]).keys():
            problems.append(f"{ts_file.name}: does not hold the same texts of Qt's as "
                            f"{qt_catalogues[0].name}")
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problems in {len(list(folder.glob('*.ts')))} catalogues")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

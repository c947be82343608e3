#!/usr/bin/python3
"""The CSV file "Guardar datos..." saves, opened by a real LibreOffice Calc (headless) as a Calc
of each regional form opens it: Spain's (es-ES), which writes a decimal comma and so takes ";"
between fields, and Mexico's (es-MX), which writes a point and takes ",". Each file is opened
twice: with the region's separator alone, as Excel opens a CSV file (the list separator of the
region, every field quoted, a byte-order mark), and with the text import's options as a fresh
LibreOffice profile has them, which a teacher who double-clicks the file gets: the comma, the
semicolon and the tab all separators. The file is made by the program's own run and record
(run_csv); Calc turns it into a flat spreadsheet document, read back here: the header row as
text, and every other cell a number cell whose value is the model's rounded value
(tests/run_model.py). Says how long each Calc took.
Usage: test_spreadsheet.py RUN_CSV SOFFICE WORK_FOLDER"""

import os
import shutil
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

import run_model

# A run whose angle passes 1000 (a number no spreadsheet may read as grouped) and whose values
# have decimals in every column.
SETTINGS = run_model.Settings(angle1=355, velocity1=97, acceleration1=7, angle2=12, velocity2=3,
                              acceleration2=10, final_time=60)
# The program's regional form, Calc's language for it (its LCID), the field separator and the
# decimal sign the file has there.
REGIONS = [("es_ES", "es-ES", 3082, ";", ","), ("es_MX", "es-MX", 2058, ",", ".")]
# The separators of LibreOffice's text import in a fresh profile (officecfg's
# Calc/Dialogs/CSVImport/Separators: comma, semicolon, tab); its language is the locale's own,
# which is the region's.
DEFAULT_SEPARATORS = ",;\t"

NS = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
      "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}


def attribute(element, prefix, name):
    return element.get(f"{{{NS[prefix]}}}{name}")


def sheet_cells(path):
    """The first sheet's rows, each a list of (value type, value) for its cells, empty cells at
    the ends of rows and empty rows at the end left out."""
    sheet = ElementTree.parse(path).getroot().find(".//table:table", NS)
    rows = []
    for row in sheet.iter(f"{{{NS['table']}}}table-row"):
        cells = []
        for cell in row.iter(f"{{{NS['table']}}}table-cell"):
            kind = attribute(cell, "office", "value-type")
            if kind == "float":
                value = float(attribute(cell, "office", "value"))
            else:
                value = "".join("".join(p.itertext()) for p in cell.findall("text:p", NS))
            repeated = int(attribute(cell, "table", "number-columns-repeated") or 1)
            cells += [(kind, value)] * (repeated if kind else min(repeated, 1))
        while cells and cells[-1][0] is None:
            cells.pop()
        repeated = int(attribute(row, "table", "number-rows-repeated") or 1)
        rows += [cells] * (repeated if cells else 1)
    while rows and not rows[-1]:
        rows.pop()
    return rows


def opened_by_calc(soffice, csv, language, separators, work):
    """The CSV file as Calc opens it with that import: the separators, quotes around text,
    UTF-8, the first line, the language's number recognition, quoted fields not taken as text
    and no special numbers, as the import dialog starts; converted to a flat ODF spreadsheet and
    read back."""
    options = ",".join(["/".join(str(ord(s)) for s in separators), str(ord('"')), "76", "1", "",
                        str(language), "false", "false"])
    profile = os.path.join(work, "calc-profile")
    folder = os.path.join(work, f"opened_with_{'_'.join(str(ord(s)) for s in separators)}")
    done = subprocess.run(
        [soffice, f"-env:UserInstallation=file://{profile}", "--headless", "--norestore",
         f"--infilter=Text - txt - csv (StarCalc):{options}", "--convert-to", "fods",
         "--outdir", folder, csv],
        capture_output=True, text=True, timeout=120)
    converted = os.path.join(folder, os.path.splitext(os.path.basename(csv))[0] + ".fods")
    if done.returncode != 0 or not os.path.exists(converted):
        raise AssertionError(f"Calc did not convert {csv}: {done.returncode} {done.stdout} "
                             f"{done.stderr}")
    return sheet_cells(converted)


def check_import(place, rows, expected, what):
    failures = []
    header = [value for _, value in rows[0]] if rows else []
    if header != run_model.HEADERS or any(kind != "string" for kind, _ in rows[0]):
        failures.append(f"{place}, {what}: the header row reads {rows[:1]}")
    if len(rows) - 1 != len(expected):
        failures.append(f"{place}, {what}: {len(rows) - 1} rows of numbers, the model's table "
                        f"has {len(expected)}")
    for number, (cells, row) in enumerate(zip(rows[1:], expected), start=2):
        want = [("float", value) for value in run_model.rounded_row(row)]
        if cells != want:
            failures.append(f"{place}, {what}, row {number}: Calc read {cells}, the model's "
                            f"{want}")
    return failures, len(header)


def check_region(run_csv, soffice, work, region):
    place, language_tag, language, separator, decimal = region
    csv = os.path.join(work, f"corrida_{place}.csv")
    subprocess.run([run_csv, place, *SETTINGS.args(), csv], check=True, timeout=60)
    with open(csv, "rb") as written:
        head = written.read(200)
    failures = []
    if not head.startswith(b'\xef\xbb\xbf"') or f'"{separator}"'.encode() not in head:
        failures.append(f"{place}: the file starts {head[:40]!r}, not a UTF-8 mark and quoted "
                        f"fields with {separator!r} between them")
    expected = run_model.rows(SETTINGS)
    took = 0.0
    for separators, what in ((separator, f"{separator!r} alone"),
                             (DEFAULT_SEPARATORS, "the default import")):
        start = time.monotonic()
        rows = opened_by_calc(soffice, csv, language, separators, work)
        took += time.monotonic() - start
        found, columns = check_import(place, rows, expected, what)
        failures += found
        print(f"{place} ({language_tag}, {decimal!r} for decimals), {what}: {len(rows) - 1} rows "
              f"of {columns} columns")
    print(f"{place}: opened twice by Calc in {took:.1f} s")
    return failures, took


def main(run_csv, soffice, work):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    failures = []
    total = 0.0
    for region in REGIONS:
        found, took = check_region(run_csv, soffice, work, region)
        failures += found
        total += took
    print(f"Calc took {total:.1f} s in all")
    if failures:
        print("FAIL:", "\n  ".join([f"{len(failures)} checks failed:"] + failures[:20]))
        return 1
    print("PASS: every number of the CSV file is a number in Calc, the model's, in es-ES and "
          "es-MX, with the region's separator alone and with the default import")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))

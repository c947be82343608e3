#!/usr/bin/python3
"""The guide, the worksheet and its key, as built for the package, printed to PDF by a real
headless Chromium and read back with poppler's tools: every page is A4, each document has a
sane number of pages, no table is split across two pages, every worksheet task is on a page
of its own, and every picture is printed, neither blown up past its pixels nor shrunk to a
thumbnail. Each page is also taken as a screenshot, to be looked at; the PDFs, the screenshots
and a picture of every printed page are left in OUT_DIR.
Usage: test_printed_pages.py CHROMIUM PAGES_DIR OUT_DIR"""

import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile

A4 = (595.28, 841.89)  # points
TOLERANCE = 2.0
# The pages each document may take: the guide with its two sideways answer pages, the
# worksheet with a page or two of introduction and a page for each task, the key.
PAGES = {
    "guia-docente": (6, 16),
    "hoja-de-trabajo": None,  # from its tasks
    "hoja-de-trabajo-soluciones": (2, 5),
}
INTRODUCTION_PAGES = (1, 3)
# Printed pixels per inch of a picture: below 96 a screenshot is blown up past its pixels,
# above 400 it is shrunk to a thumbnail.
PPI = (96, 400)


def words(text):
    return " ".join(text.split())


class Document(html.parser.HTMLParser):
    """the headings, tables (as their cells' text) and pictures of a page, in order"""

    def __init__(self):
        super().__init__()
        self.blocks = []  # ("heading", level, text) or ("table", [cell, ...])
        self.pictures = []
        self._heading = None
        self._cells = None
        self._cell = None

    def handle_starttag(self, tag, attrs):
        if re.fullmatch(r"h[1-6]", tag):
            self._heading = (int(tag[1]), [])
        elif tag == "table":
            self._cells = []
        elif tag in ("td", "th") and self._cells is not None:
            self._cell = []
        elif tag == "img":
            self.pictures.append(dict(attrs)["src"])

    def handle_endtag(self, tag):
        if re.fullmatch(r"h[1-6]", tag) and self._heading:
            level, text = self._heading
            self.blocks.append(("heading", level, words("".join(text))))
            self._heading = None
        elif tag in ("td", "th") and self._cell is not None:
            self._cells.append(words("".join(self._cell)))
            self._cell = None
        elif tag == "table" and self._cells is not None:
            self.blocks.append(("table", [cell for cell in self._cells if cell]))
            self._cells = None

    def handle_data(self, data):
        if self._cell is not None:
            self._cell.append(data)
        elif self._heading:
            self._heading[1].append(data)


def run(command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, timeout=120, **kwargs)


def chromium(browser, url, *options):
    with tempfile.TemporaryDirectory() as profile:
        command = [browser, "--headless", "--disable-gpu", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", f"--user-data-dir={profile}"]
        if os.geteuid() == 0:
            command.append("--no-sandbox")
        run(command + list(options) + [url], env=dict(os.environ, HOME=profile))


def page_sizes(pdf):
    info = run(["pdfinfo", "-f", "1", "-l", "100000", pdf], text=True).stdout
    return [(float(w), float(h)) for w, h in
            re.findall(r"^Page +\d+ size: +([\d.]+) x ([\d.]+) pts", info, re.M)]


def page_texts(pdf, count):
    return [words(run(["pdftotext", "-raw", "-f", str(n), "-l", str(n), pdf, "-"],
                      text=True).stdout) for n in range(1, count + 1)]


def printed_pictures(pdf):
    listing = run(["pdfimages", "-list", pdf], text=True).stdout.splitlines()[2:]
    return [(int(row.split()[0]), int(row.split()[12])) for row in listing
            if row.split()[2] == "image"]


def is_a4(size):
    return any(abs(size[0] - w) <= TOLERANCE and abs(size[1] - h) <= TOLERANCE
               for w, h in (A4, A4[::-1]))


def pages_of(texts, needle):
    return [n for n, text in enumerate(texts, 1) if needle in text]


def check(name, document, pdf):
    failures = []
    sizes = page_sizes(pdf)
    count = len(sizes)
    failures += [f"page {n} is {w:.0f} x {h:.0f} pt, not A4"
                 for n, (w, h) in enumerate(sizes, 1) if not is_a4((w, h))]

    tasks = [block[2] for block in document.blocks
             if block[0] == "heading" and block[1] == 3 and block[2].startswith("Tarea ")]
    fewest, most = PAGES[name] or (len(tasks) + INTRODUCTION_PAGES[0],
                                   len(tasks) + INTRODUCTION_PAGES[1])
    if not fewest <= count <= most:
        failures.append(f"{count} pages, not {fewest} to {most}")

    texts = page_texts(pdf, count)
    tables = [block[1] for block in document.blocks if block[0] == "table"]
    unbroken = {}
    for number, cells in enumerate(tables, 1):
        whole = " ".join(cells)
        unbroken[number] = pages_of(texts, whole)
        if not unbroken[number]:
            failures.append(f"table {number} ({cells[0]!r} ... {cells[-1]!r}) is not whole "
                            f"on any page: split across pages")

    # A task's heading and every one of its tables on one page.
    heading = None
    for block in document.blocks:
        if block[0] == "heading":
            heading = block[2] if block[1] == 3 and block[2].startswith("Tarea ") else None
            heading_pages = pages_of(texts, heading) if heading else []
            if heading and len(heading_pages) != 1:
                failures.append(f"{heading!r} is on pages {heading_pages}, not on one")
        elif heading and heading_pages:
            if heading_pages[0] not in pages_of(texts, " ".join(block[1])):
                failures.append(f"{heading!r} goes on past page {heading_pages[0]}")
                heading = None

    pictures = printed_pictures(pdf)
    if len(pictures) != len(document.pictures):
        failures.append(f"{len(pictures)} pictures printed of the {len(document.pictures)} "
                        f"the page shows")
    failures += [f"a picture on page {page} is printed at {ppi} ppi, not {PPI[0]} to {PPI[1]}"
                 for page, ppi in pictures if not PPI[0] <= ppi <= PPI[1]]
    return count, failures


def main(browser, pages_dir, out_dir):
    shutil.rmtree(out_dir, ignore_errors=True)
    os.makedirs(out_dir)
    failures = []
    for name in PAGES:
        page = os.path.join(pages_dir, name + ".html")
        url = "file://" + os.path.abspath(page)
        document = Document()
        with open(page, encoding="utf-8") as source:
            document.feed(source.read())
        pdf = os.path.join(out_dir, name + ".pdf")
        chromium(browser, url, "--no-pdf-header-footer", f"--print-to-pdf={pdf}")
        chromium(browser, url, "--hide-scrollbars", "--window-size=1000,1400",
                 f"--screenshot={os.path.join(out_dir, name + '-screen.png')}")
        run(["pdftoppm", "-r", "50", "-png", pdf, os.path.join(out_dir, name + "-page")])
        count, found = check(name, document, pdf)
        failures += [f"{name}: {failure}" for failure in found]
        print(f"{name}: {count} pages, {len(document.pictures)} pictures")
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"PASS: the pages print on A4 with their tables whole; they are in {out_dir}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))

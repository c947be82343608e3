#!/usr/bin/python3
"""The QR codes of the printed worksheet and guide, as a phone or a Chromebook reads them: each
page built, printed to PDF by a real headless Chromium, rendered as the paper looks and read by
zbar. Every task and exercise prints one code, on its own page, which decodes to its lesson:
the page's link with the lesson as its fragment where the pages were built with the web page's
address (the page's link is that link too), the lesson's text alone where they were not; and the
set-up the lesson names is the task's own table. The pages are built twice, as the build made
them and with a school's address.
Usage: test_lesson_codes.py CHROMIUM CMARK_GFM QRENCODE SOURCE_DIR OUT_DIR [WEB_URL]"""

import html.parser
import os
import re
import shutil
import subprocess
import sys
import urllib.parse
from xml.etree import ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_printed_pages import chromium, page_sizes, run  # noqa: E402

DOCUMENTS = {"hoja-de-trabajo": ("worksheet", "Tarea"), "guia-docente": ("guide", "Ejercicio")}
SCHOOL = "https://escuela.example/fisica/rotelia/"
LESSON = re.compile(r"^\*\*Lección:\*\* `(rotelia=[^`]+)`$")
KEYS = ["d1", "v1", "a1", "d2", "v2", "a2", "t"]
CONTROLS = ["Desplazamiento Angular Inicial 1", "Velocidad Angular Inicial 1",
            "Aceleración Angular 1", "Desplazamiento Angular Inicial 2",
            "Velocidad Angular Inicial 2", "Aceleración Angular 2", "Tiempo Final"]
DIVISORS = [1, 10, 100, 1, 10, 100, 1]
ZBAR = "{http://zbar.sourceforge.net/2008/barcode}"


def tasks_of(markdown, word):
    """Each task's heading text ("Tarea 1. Reposo") and the lesson under it, in order."""
    found = []
    for line in markdown.splitlines():
        if line.startswith(f"### {word} "):
            found.append([line[4:], None])
        elif found and found[-1][1] is None and LESSON.match(line):
            found[-1][1] = LESSON.match(line).group(1)
    return found


def worksheet_settings(markdown):
    """Each worksheet task's settings from its table "| Control | Valor |", by heading."""
    settings, heading = {}, None
    for line in markdown.splitlines():
        if line.startswith("### Tarea "):
            heading = line[4:]
            settings[heading] = {}
        elif heading and line.startswith("| ") and line.split("|")[1].strip() in CONTROLS:
            control, value = (cell.strip() for cell in line.split("|")[1:3])
            settings[heading].setdefault(control, value)
    return settings


class Links(html.parser.HTMLParser):
    """The links of the lessons' paragraphs."""

    def __init__(self, text):
        super().__init__()
        self.links, self._in = [], False
        self.feed(text)

    def handle_starttag(self, tag, attrs):
        if tag == "p":
            self._in = ("class", "leccion") in attrs
        elif tag == "a" and self._in:
            self.links.append(dict(attrs)["href"])


def build_page(cmark, qrencode, source, name, kind, folder, url):
    output = os.path.join(folder, name + ".html")
    run(["cmake", f"-DCMARK_GFM={cmark}", f"-DQRENCODE={qrencode}",
         f"-DINPUT={os.path.join(source, 'docs', name + '.md')}", f"-DOUTPUT={output}",
         f"-DSTYLESHEET={os.path.join(source, 'docs', 'page.css')}",
         f"-DPICTURES_DIR={os.path.join(source, 'docs')}", f"-DPAGE_KIND={kind}",
         f"-DWEB_URL={url}", "-P", os.path.join(source, "cmake", "markdown_page.cmake")])
    # The pictures the page shows, beside it as the build puts them.
    for picture in re.findall(r'<img src="([^"]+)"', open(output, encoding="utf-8").read()):
        shutil.copy(os.path.join(source, "docs", picture), folder)
    return output


def codes_by_page(browser, page, folder, name):
    """The codes zbar reads on each printed page, in the order of the pages, and each page's
    text."""
    pdf = os.path.join(folder, name + ".pdf")
    chromium(browser, "file://" + page, "--no-pdf-header-footer", f"--print-to-pdf={pdf}")
    count = len(page_sizes(pdf))
    # Grey, at 150 dpi: the paper a student holds the camera over, without its colours.
    run(["pdftoppm", "-r", "150", "-gray", "-png", pdf, os.path.join(folder, name)])
    pictures = [os.path.join(folder, f"{name}-{n:0{len(str(count))}d}.png")
                for n in range(1, count + 1)]
    done = subprocess.run(["zbarimg", "--quiet", "--xml", "-Sdisable", "-Sqrcode.enable",
                           *pictures], capture_output=True, text=True, timeout=120)
    read = ElementTree.fromstring(done.stdout)
    found = {source.get("href"): [data.text for data in source.iter(f"{ZBAR}data")]
             for source in read.iter(f"{ZBAR}source")}
    # One reading of the whole text, its pages apart at their form feeds.
    texts = [" ".join(text.split()) for text in
             run(["pdftotext", "-raw", pdf, "-"], text=True).stdout.split("\f")[:count]]
    return [found.get(picture, []) for picture in pictures], texts


def set_up(lesson):
    pairs = dict(urllib.parse.parse_qsl(lesson, keep_blank_values=True))
    return [int(pairs[key]) for key in KEYS], pairs.get("titulo")


def check_document(browser, cmark, qrencode, source, out, name, url):
    kind, word = DOCUMENTS[name]
    folder = os.path.join(out, (urllib.parse.urlparse(url).hostname or "sin-direccion"))
    os.makedirs(folder, exist_ok=True)
    markdown = open(os.path.join(source, "docs", name + ".md"), encoding="utf-8").read()
    tasks = tasks_of(markdown, word)
    page = build_page(cmark, qrencode, source, name, kind, folder, url)
    codes, texts = codes_by_page(browser, page, folder, name)
    failures = []
    expected = [(url + "#" if url else "") + lesson for _, lesson in tasks]
    links = Links(open(page, encoding="utf-8").read()).links
    if url and links != expected:
        failures.append(f"the lessons' links are {links}, not {expected}")
    if not url and links:
        failures.append(f"built without an address, the lessons link to {links}")
    # Where several exercises share a page, zbar reads their codes in an order of its own.
    printed = sorted(code for page_codes in codes for code in page_codes)
    if printed != sorted(expected):
        failures.append(f"the printed codes decode to {printed}, not the lessons {expected}")
    settings = worksheet_settings(markdown) if kind == "worksheet" else {}
    for (heading, lesson), wanted in zip(tasks, expected):
        pages = [n for n, page_codes in enumerate(codes) if wanted in page_codes]
        if len(pages) != 1 or heading not in texts[pages[0]]:
            failures.append(f"{heading}: its code is on pages {[n + 1 for n in pages]}, "
                            f"not once on the task's own page")
        positions, title = set_up(wanted.split("#", 1)[-1])
        if title != heading:
            failures.append(f"{heading}: its code's lesson is titled {title!r}")
        if heading in settings:
            table = [round(float(settings[heading][control].replace(",", ".")) * divisor)
                     for control, divisor in zip(CONTROLS, DIVISORS)]
            if positions != table:
                failures.append(f"{heading}: its code sets {positions}, its table {table}")
    return len(tasks), failures


def main(browser, cmark, qrencode, source, out, built_url=""):
    shutil.rmtree(out, ignore_errors=True)
    failures = []
    for url in dict.fromkeys([built_url, SCHOOL]):
        for name in DOCUMENTS:
            count, found = check_document(browser, cmark, qrencode, source, out, name, url)
            failures += [f"{name} ({url or 'no address'}): {f}" for f in found]
            print(f"{name} ({url or 'no address'}): {count} codes read back")
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("PASS: every task's printed QR code decodes to its lesson and set-up")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

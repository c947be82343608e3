#!/usr/bin/python3
"""Writes page_catalogues.js: the web page's own sentences (the context "page" of the program's
catalogues, languages/rotelia_LANG.ts) in each language, for page.js to show in the browser's.
Usage: page_catalogues.py OUTPUT CATALOGUE..."""

import json
import pathlib
import sys
import xml.etree.ElementTree as ET


def page_texts(ts_file):
    texts = {}
    for context in ET.parse(ts_file).getroot().iter("context"):
        if context.findtext("name") != "page":
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") is None and translation.text:
                texts[message.findtext("source")] = translation.text
    return texts


def main(output, *catalogues):
    languages = {pathlib.Path(ts).stem.removeprefix("rotelia_"): page_texts(ts)
                 for ts in catalogues}
    pathlib.Path(output).write_text(
        "// Written by the build from the program's catalogues (tools/page_catalogues.py).\n"
        f"var pageCatalogues = {json.dumps(languages, ensure_ascii=False, sort_keys=True)};\n",
        encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Brings translations/tovel_de.ts and tovel_fr.ts up to date with the sources.

lupdate finds the texts: tx() and QT_TR_NOOP() in the windows, TOVEL_TR() in
the core. The captions given to the menu helpers (namedMenu, namedAction, ...)
are literals lupdate cannot see, so they are read here. Every text goes into
the one context the program translates in ("Tovel"); a translation already in
a .ts file is kept, and a text no longer in the sources is dropped.

    scripts/update-translations.py
"""
import glob
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGS = ["de", "fr"]
LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")


def unescape(literal):
    return literal.encode("latin-1", "backslashreplace").decode("unicode_escape").encode("latin-1").decode("utf-8")


def sources():
    files = glob.glob(os.path.join(ROOT, "src", "**", "*.cpp"), recursive=True)
    files += glob.glob(os.path.join(ROOT, "src", "**", "*.h"), recursive=True)
    return sorted(files)


def extracted():
    texts = []
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "all.ts")
        subprocess.run([LUPDATE, "-silent", "-locations", "none",
                        "-tr-function-alias", "QT_TRANSLATE_NOOP+=TOVEL_TR,QT_TR_NOOP+=tx", *sources(), "-ts", ts],
                       check=True, stderr=subprocess.DEVNULL)
        for message in ET.parse(ts).getroot().iter("message"):
            texts.append(message.findtext("source"))
    helper = re.compile(r'\b(?:namedMenu|namedSubmenu|namedAction|checkableAction)\([^,]+,\s*"[^"]*",\s*("(?:[^"\\]|\\.)*")')
    for f in sources():
        if "/ui/" not in f:
            continue
        for m in helper.finditer(open(f, encoding="utf-8").read()):
            texts.append(unescape(m.group(1)[1:-1]))
    seen = set()
    return [t for t in texts if t and not (t in seen or seen.add(t))]


def existing(path):
    if not os.path.exists(path):
        return {}
    found = {}
    for message in ET.parse(path).getroot().iter("message"):
        tr = message.find("translation")
        if tr is not None and tr.text and tr.get("type") != "unfinished":
            found[message.findtext("source")] = tr.text
    return found


def write(path, lang, texts, known):
    ts = ET.Element("TS", version="2.1", language=lang, sourcelanguage="en")
    context = ET.SubElement(ts, "context")
    ET.SubElement(context, "name").text = "Tovel"
    for text in sorted(texts):
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = text
        tr = ET.SubElement(message, "translation")
        if text in known:
            tr.text = known[text]
        else:
            tr.set("type", "unfinished")
    ET.indent(ts)
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(ts, encoding="unicode"))
        out.write("\n")


def main():
    texts = extracted()
    for lang in LANGS:
        path = os.path.join(ROOT, "translations", f"tovel_{lang}.ts")
        known = existing(path)
        write(path, lang, texts, known)
        missing = [t for t in texts if t not in known]
        print(f"{path}: {len(texts)} texts, {len(missing)} untranslated")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every translation uses its language's glossary word wherever the English
text uses the term: the window's and the render tool's .ts files, and the
desktop entry's and the metainfo's translated texts.

Usage: glossary-check.py TRANSLATIONS_DIR METAINFO DESKTOP_ENTRY...
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def read_glossary(path):
    terms = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3:
            raise SystemExit(f"{path}: expected three tab-separated columns: {line!r}")
        english, word, pattern = fields
        # A longer term ("wavelength") never counts as a shorter one ("wave").
        terms.append((english, word, re.compile(pattern, re.IGNORECASE),
                      re.compile(r"(?<![\w-])" + re.escape(english) + r"s?(\(s\))?(?![\w-])", re.IGNORECASE)))
    return terms


def english_uses(term_re, text):
    # Option names (--period, --steps) are not terms, nor is the render
    # tool's command waves where a message names it ("unrolled and waves",
    # "waves -o", the help's "waves: default 640x640"), nor are "in steps of
    # 10" and "out of step" (out of phase, not an animation step).
    text = re.sub(r"(?:\b(?:and|or|to) |--view |, )waves\b|\bwaves (?:-o|and|or|only)\b|\bwaves:", " ", text)
    text = re.sub(r"--?[a-z][a-z-]*|in steps of|(?:out of|in) step", " ", text)
    return term_re.search(text) is not None


def ts_pairs(path):
    for message in ET.parse(path).iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        forms = [f.text or "" for f in translation.findall("numerusform")] or [translation.text or ""]
        for form in forms:
            yield source, form


def desktop_pairs(path, language):
    entries = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        key, _, value = line.partition("=")
        entries[key] = value
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        if f"{key}[{language}]" in entries:
            yield entries.get(key, ""), entries[f"{key}[{language}]"]


def metainfo_pairs(path, language):
    root = ET.parse(path).getroot()

    def texts(parent, tag):
        english, translated = [], []
        for element in parent.iter(tag):
            text = " ".join("".join(element.itertext()).split())
            lang = element.get(XML_LANG)
            if lang is None:
                english.append(text)
            elif lang == language:
                translated.append(text)
        return english, translated

    for tag in ("name", "summary"):
        english, translated = texts(root, tag)
        if english and translated:
            yield english[0], translated[0]
    description = root.find("description")
    if description is not None:
        english, translated = texts(description, "p")
        yield from zip(english, translated)
        if len(english) != len(translated):
            yield "", None  # a paragraph left untranslated


def main():
    directory, metainfo, *desktops = map(pathlib.Path, sys.argv[1:])
    faults = []
    glossaries = sorted(directory.glob("glossary_*.tsv"))
    if not glossaries:
        raise SystemExit(f"no glossary in {directory}")
    for glossary in glossaries:
        language = glossary.stem.removeprefix("glossary_")
        terms = read_glossary(glossary)
        sources = [(f.name, ts_pairs(f)) for f in sorted(directory.glob(f"*_{language}.ts"))]
        sources += [(desktop.name, desktop_pairs(desktop, language)) for desktop in desktops]
        sources.append((metainfo.name, metainfo_pairs(metainfo, language)))
        for name, pairs in sources:
            for source, translation in pairs:
                if translation is None:
                    faults.append(f"{name} [{language}]: a description paragraph is not translated")
                    continue
                for english, word, pattern, term_re in terms:
                    if english_uses(term_re, source) and not pattern.search(translation):
                        faults.append(f"{name} [{language}]: '{english}' is not '{word}' in: {translation.strip()[:90]}")
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"{len(glossaries)} glossaries followed")


if __name__ == "__main__":
    main()

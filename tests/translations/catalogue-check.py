#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every Qt Linguist file holds each message once in its context: lrelease
keeps the first of two and drops the other with only a warning, so a second
copy that differs would be lost without a failure.

Usage: catalogue-check.py TRANSLATIONS_DIR
"""
import collections
import pathlib
import sys
import xml.etree.ElementTree as ET


def main():
    directory = pathlib.Path(sys.argv[1])
    faults = []
    files = sorted(directory.glob("*.ts"))
    if not files:
        raise SystemExit(f"no .ts file in {directory}")
    for path in files:
        for context in ET.parse(path).iter("context"):
            name = context.findtext("name")
            sources = collections.Counter(message.findtext("source") for message in context.iter("message"))
            faults += [f"{path.name} [{name}]: {count} messages for: {source[:80]!r}"
                       for source, count in sources.items() if count > 1]
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"{len(files)} catalogues, each message once")


if __name__ == "__main__":
    main()

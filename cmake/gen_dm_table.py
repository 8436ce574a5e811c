#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the Daitch-Mokotoff rule table of the sounds-like search.

Reads data/daitch-mokotoff.tsv (letters, code at the start of a name, code
before a vowel, code elsewhere; '|' between a branching rule's codes) and
writes one row per rule, {"letters", "start", "before vowel", "other"}, the
letters as UTF-8 escapes so the table needs no source encoding.
"""
import sys


def c_string(text):
    # A byte beyond ASCII as a literal of its own, so that its hex escape
    # cannot run into a letter after it.
    parts, run = [], ""
    for c in text:
        if c.isascii():
            run += c
            continue
        if run:
            parts.append('"%s"' % run)
            run = ""
        parts += ['"\\x%02x"' % b for b in c.encode("utf-8")]
    if run or not parts:
        parts.append('"%s"' % run)
    return "".join(parts)


def main(source, target):
    rows = []
    with open(source, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if cells[0] == "letters":
                continue
            cells += [""] * (4 - len(cells))
            rows.append(cells[:4])
    if not rows:
        sys.exit("no rules in " + source)
    with open(target, "w", encoding="ascii") as out:
        out.write("// Generated at build time from %s by cmake/gen_dm_table.py.\n" % source)
        out.write("// Rows: letters, code at the start, code before a vowel, code elsewhere.\n")
        for cells in rows:
            out.write("{%s},\n" % ", ".join(c_string(c) for c in cells))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

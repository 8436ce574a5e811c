#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the two tables that text decoding composes accented letters with.

ComposeTable.inc: every primary composite of Unicode, as {base, mark,
composed}, sorted by base and mark. A composite is a canonical decomposition
(field 5 without a <tag>) into exactly two code points whose first is a
starter, not listed in CompositionExclusions.txt.

CombiningClass.inc: every code point whose canonical combining class (field 3)
is not 0, as {code, class}, sorted.
"""
import sys


def read_exclusions(path):
    excluded = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            if ".." in line:
                lo, hi = line.split("..")
                excluded.update(range(int(lo, 16), int(hi, 16) + 1))
            else:
                excluded.add(int(line, 16))
    return excluded


def main(data, exclusions, compose_out, class_out):
    classes = {}
    pairs = []
    with open(data, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split(";") for line in f]
    for fields in rows:
        if len(fields) < 15:
            continue
        code = int(fields[0], 16)
        if int(fields[3]):
            classes[code] = int(fields[3])
    excluded = read_exclusions(exclusions)
    for fields in rows:
        if len(fields) < 15 or not fields[5] or fields[5].startswith("<"):
            continue
        parts = [int(p, 16) for p in fields[5].split()]
        code = int(fields[0], 16)
        if len(parts) != 2 or code in excluded or classes.get(parts[0], 0) != 0:
            continue
        pairs.append((parts[0], parts[1], code))
    pairs.sort()
    with open(compose_out, "w", encoding="ascii") as out:
        out.write("// Generated at build time from %s by cmake/gen_compose_table.py.\n" % data)
        out.write("// Rows: base, combining mark, precomposed character.\n")
        for base, mark, code in pairs:
            out.write("{0x%04X, 0x%04X, 0x%04X},\n" % (base, mark, code))
    with open(class_out, "w", encoding="ascii") as out:
        out.write("// Generated at build time from %s by cmake/gen_compose_table.py.\n" % data)
        out.write("// Rows: code point, canonical combining class.\n")
        for code in sorted(classes):
            out.write("{0x%04X, %d},\n" % (code, classes[code]))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit("usage: gen_compose_table.py UnicodeData.txt CompositionExclusions.txt COMPOSE_OUT CLASS_OUT")
    main(*sys.argv[1:])

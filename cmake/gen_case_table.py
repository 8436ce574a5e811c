#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the simple case-mapping table of the casing helper.

Reads UnicodeData.txt and keeps every code point that has a simple uppercase
(field 12) or simple lowercase (field 13) mapping. Each row is
{code, upper, lower}; a missing mapping is the code point itself.
"""
import sys


def main(source, target):
    rows = []
    with open(source, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split(";")
            if len(fields) < 15:
                continue
            code = int(fields[0], 16)
            upper = int(fields[12], 16) if fields[12] else code
            lower = int(fields[13], 16) if fields[13] else code
            if upper != code or lower != code:
                rows.append((code, upper, lower))
    rows.sort()
    with open(target, "w", encoding="ascii") as out:
        out.write("// Generated at build time from %s by cmake/gen_case_table.py.\n" % source)
        out.write("// Rows: code point, simple uppercase, simple lowercase.\n")
        for code, upper, lower in rows:
            out.write("{0x%04X, 0x%04X, 0x%04X},\n" % (code, upper, lower))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: gen_case_table.py UnicodeData.txt OUTPUT")
    main(sys.argv[1], sys.argv[2])

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a GEDCOM file of one-line records ("0 @I1@ INDI"), the shape where a
record's fixed cost is all it costs: --mixed cycles individuals, families,
sources and notes."""
import argparse

parser = argparse.ArgumentParser(description=__doc__)
parser.add_argument("--records", type=int, default=5_000_000)
parser.add_argument("--mixed", action="store_true", help="INDI, FAM, SOUR and NOTE records in turn")
parser.add_argument("--out", required=True)
args = parser.parse_args()

kinds = [("I", "INDI"), ("F", "FAM"), ("S", "SOUR"), ("N", "NOTE")] if args.mixed else [("I", "INDI")]
with open(args.out, "w", newline="\n") as out:
    out.write("0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n")
    batch = []
    for i in range(args.records):
        letter, tag = kinds[i % len(kinds)]
        batch.append(f"0 @{letter}{i // len(kinds) + 1}@ {tag}\n")
        if len(batch) == 100_000:
            out.write("".join(batch))
            batch.clear()
    out.write("".join(batch))
    out.write("0 TRLR\n")

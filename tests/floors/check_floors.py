#!/usr/bin/env python3
"""Reads every #include "..." under src/ and app/ against the floors table
(src/floors.txt) and fails on an include the table does not allow, on a
folder the table does not know, and on two files that include each other.

    check_floors.py SOURCE_DIR
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(rel):
    """'tree/ui/frmTree.h' -> 'tree/ui'; 'tree/TreeState.h' -> 'tree'."""
    parts = rel.split("/")
    if len(parts) >= 3 and parts[1] == "ui":
        return parts[0] + "/ui"
    return parts[0]


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            name, sep, rest = line.partition(":")
            if not sep:
                sys.exit(f"{path}:{n}: expected 'folder: folders'")
            table[name.strip()] = set(rest.split())
    return table


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    src = os.path.join(root, "src")
    table = read_table(os.path.join(src, "floors.txt"))
    faults = []
    includes = {}
    for top in ("src", "app"):
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, os.path.join(root, top)).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                found = INCLUDE.findall(text)
                shown = f"{top}/{rel}"
                if top == "src":
                    includes[rel] = set(found)
                    here = folder_of(rel)
                    if here not in table:
                        faults.append(f"{shown}: folder {here} is not in src/floors.txt")
                        continue
                    for inc in found:
                        if "/" not in inc:
                            continue  # a generated table beside the file
                        there = folder_of(inc)
                        if there != here and there not in table[here]:
                            faults.append(f"{shown}: includes {inc}, but {here} may not include {there}")
                elif rel.startswith("cli/"):
                    for inc in found:
                        if "/" in inc and folder_of(inc).endswith("/ui"):
                            faults.append(f"{shown}: includes {inc}; tovel-cli includes no window")
    # A header and its source are one unit: Casing.cpp including
    # TextDecoding.h while TextDecoding.cpp includes Casing.h is a cycle too.
    units = {}
    for rel, incs in includes.items():
        units.setdefault(os.path.splitext(rel)[0], set()).update(os.path.splitext(i)[0] for i in incs)
    for a, incs in sorted(units.items()):
        for b in sorted(incs):
            if b > a and a in units.get(b, ()):
                faults.append(f"src/{a} and src/{b} include each other")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) break the floors")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

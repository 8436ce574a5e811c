#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source file does not name its licence in an SPDX line at its
head (the first line, or the second after a #! line):

    // SPDX-License-Identifier: GPL-3.0-or-later      (C++)
    # SPDX-License-Identifier: GPL-3.0-or-later       (Python, shell, CMake, make)

    check_spdx.py SOURCE_DIR          names every file without one
    check_spdx.py --add SOURCE_DIR    writes the line into every file without one
"""
import os
import sys

LICENCE = "GPL-3.0-or-later"
# The folders that hold code, and the files outside them that are code too.
FOLDERS = ["app", "src", "tests", "bench", "fuzz", "cmake", "scripts", "packaging", "data", "debian/tests"]
FILES = ["CMakeLists.txt", "debian/rules", ".ci/run"]
# Test inputs and fuzz seeds are data, whatever their names.
SKIP = ["tests/fixtures/", "fuzz/seeds/", "fuzz/corpus/", "fuzz/findings/", "bench/out/"]

SLASHES = (".cpp", ".h", ".h.in")
HASHES = (".py", ".sh", ".bash", ".cmake")


def comment_of(rel):
    """The comment leader of a source file, or None for a file that is no code."""
    name = os.path.basename(rel)
    if name.endswith(SLASHES):
        return "//"
    if name.endswith(HASHES) or name == "CMakeLists.txt" or rel in FILES:
        return "#"
    if rel.startswith("debian/tests/") and name != "control":
        return "#"
    return None


def sources(root):
    found = [f for f in FILES if os.path.isfile(os.path.join(root, f))]
    for top in FOLDERS:
        for folder, dirs, names in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(names):
                rel = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                if not any(rel.startswith(s) for s in SKIP) and comment_of(rel):
                    found.append(rel)
    return found


def line_for(rel):
    return f"{comment_of(rel)} SPDX-License-Identifier: {LICENCE}\n"


def has_line(lines, rel):
    head = lines[1:2] if lines and lines[0].startswith("#!") else lines[:1]
    return head == [line_for(rel)]


def main(argv):
    add = len(argv) == 3 and argv[1] == "--add"
    if len(argv) != (3 if add else 2):
        print(__doc__, file=sys.stderr)
        return 2
    root = argv[-1]
    missing = []
    for rel in sources(root):
        path = os.path.join(root, rel)
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
        if has_line(lines, rel):
            continue
        if not add:
            missing.append(rel)
            continue
        at = 1 if lines and lines[0].startswith("#!") else 0
        lines.insert(at, line_for(rel))
        with open(path, "w", encoding="utf-8") as f:
            f.writelines(lines)
    for rel in missing:
        print(f"{rel}: no '{line_for(rel).strip()}' at its head")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

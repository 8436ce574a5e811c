#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The floors checker over a small house of its own: a clean tree first,
then one change to it per case and the faults the checker must report."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_floors  # noqa: E402

TABLE = """\
# a comment, and a floor that includes nothing
files:
records:   files
lineage:   records
tree:      lineage
tree/ui:   tree
shell:     tree
app/cli:   lineage
app:       shell app/cli
"""

# Library headers, a generated table beside the file and an include in
# angle brackets of our own all appear in the clean house.
HOUSE = {
    "src/files/Read.h": "#pragma once\n#include <string>\n",
    "src/records/Store.h": '#pragma once\n#include "files/Read.h"\n#include <sys/types.h>\n',
    "src/records/Store.cpp": '#include "records/Store.h"\n#include "CaseTable.inc"\n',
    "src/lineage/Ancestors.h": "#pragma once\n#include <records/Store.h>\n",
    "src/lineage/Ancestors.cpp": '#include "lineage/Ancestors.h"\n#include <vector>\n',
    "src/tree/Tree.h": '#pragma once\n#include "lineage/Ancestors.h"\n',
    "src/tree/Colours.h": "#pragma once\n",
    "src/tree/ui/Window.h": '#pragma once\n#include <QWidget>\n#include "tree/Tree.h"\n',
    "src/shell/Main.h": '#pragma once\n#include "tree/Tree.h"\n',
    "app/cli/Cmd.cpp": '#include "lineage/Ancestors.h"\n',
    "app/main.cpp": '#include "cli/Cmd.h"\n#include "shell/Main.h"\n',
    "app/cli/Cmd.h": "#pragma once\n",
}


def faults_of(files, table=TABLE):
    with tempfile.TemporaryDirectory() as root:
        for rel, text in {**HOUSE, **files, "src/floors.txt": table}.items():
            if text is None:
                continue
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        return check_floors.check(root)


def plus(rel, line):
    return {rel: HOUSE[rel] + line + "\n"}


CASES = [
    ("the clean house", {}, TABLE, []),
    (
        "a quoted include up a floor",
        plus("src/lineage/Ancestors.cpp", '#include "tree/Colours.h"'),
        TABLE,
        ['src/lineage/Ancestors.cpp: includes "tree/Colours.h", but lineage may not include tree'],
    ),
    (
        "an include in angle brackets up a floor",
        plus("src/lineage/Ancestors.cpp", "#include <tree/Colours.h>"),
        TABLE,
        ["src/lineage/Ancestors.cpp: includes <tree/Colours.h>, but lineage may not include tree"],
    ),
    (
        "an include of a file not yet written, in a folder of ours",
        plus("src/records/Store.cpp", '#  include "shell/Later.h"'),
        TABLE,
        ['src/records/Store.cpp: includes "shell/Later.h", but records may not include shell'],
    ),
    (
        "three files in one folder in a circle, one include beside its file",
        {
            "src/tree/A.h": '#pragma once\n#include "B.h"\n',
            "src/tree/B.h": '#pragma once\n#include "tree/C.h"\n',
            "src/tree/C.h": "#pragma once\n#include <tree/A.h>\n",
        },
        TABLE,
        ["a circle of includes: src/tree/A -> src/tree/B -> src/tree/C -> src/tree/A"],
    ),
    (
        "a header and source each including the other unit",
        {
            "src/records/Other.h": "#pragma once\n",
            "src/records/Other.cpp": '#include "records/Other.h"\n#include "records/Store.h"\n',
            "src/records/Store.cpp": '#include "records/Store.h"\n#include "records/Other.h"\n',
        },
        TABLE,
        ["a circle of includes: src/records/Other -> src/records/Store -> src/records/Other"],
    ),
    (
        "an arrow of the table that no file uses",
        {},
        TABLE.replace("lineage:   records", "lineage:   records files"),
        ["src/floors.txt: lineage may include files, but no file of lineage does"],
    ),
    (
        "a folder the table does not know",
        {"src/newsub/X.h": '#pragma once\n#include "records/Store.h"\n'},
        TABLE,
        ["src/newsub/X.h: folder newsub is not in src/floors.txt"],
    ),
    ("a row for a folder with no files", {}, TABLE + "ghost: records\n", ["src/floors.txt: ghost has a row but no files"]),
    (
        "a floor below the top that includes src/shell/",
        {"src/reports/R.h": '#pragma once\n#include "shell/Main.h"\n'},
        TABLE + "reports: shell\n",
        ["src/floors.txt: reports may include src/shell/, which only app/ and shell/ui include"],
    ),
    (
        "two floors that include each other",
        plus("src/lineage/Ancestors.cpp", '#include "tree/Colours.h"'),
        TABLE.replace("lineage:   records", "lineage:   records tree"),
        ["src/floors.txt: a circle of floors: lineage -> tree -> lineage"],
    ),
    (
        "tovel-cli including a window",
        plus("app/cli/Cmd.cpp", '#include "tree/ui/Window.h"'),
        TABLE,
        ['app/cli/Cmd.cpp: includes "tree/ui/Window.h"; tovel-cli includes no window'],
    ),
]


class CheckFloorsTest(unittest.TestCase):
    def test_cases(self):
        for name, files, table, want in CASES:
            with self.subTest(name):
                self.assertEqual(faults_of(files, table), want)


if __name__ == "__main__":
    unittest.main()

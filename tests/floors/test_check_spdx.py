#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The SPDX checker over a small tree of its own: it names the code files
without the line (and no data file), and --add puts the line where the
check looks for it, after a #! line, leaving the rest of the file as it was."""
import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_spdx  # noqa: E402

CPP = "// SPDX-License-Identifier: GPL-3.0-or-later\n"
HASH = "# SPDX-License-Identifier: GPL-3.0-or-later\n"
TREE = {
    "src/a/Good.h": CPP + "#pragma once\n",
    "src/a/Bare.cpp": "int f() { return 1; }\n",
    "src/a/Wrong.h": HASH + "#pragma once\n",
    "scripts/good.sh": "#!/bin/sh\n" + HASH + "echo\n",
    "scripts/late.sh": "#!/bin/sh\necho\n" + HASH,
    "cmake/x.cmake": "set(a 1)\n",
    "CMakeLists.txt": HASH + "project(x)\n",
    "debian/rules": "#!/usr/bin/make -f\n%:\n\tdh $@\n",
    "debian/tests/control": "Tests: t\n",
    "tests/fixtures/Bare.cpp": "data\n",
    "data/sample.ged": "0 HEAD\n",
}


class SpdxTest(unittest.TestCase):
    def run_on(self, *args):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check_spdx.main(["check_spdx.py", *args])
        return status, sorted(line.split(":")[0] for line in out.getvalue().splitlines())

    def test_names_the_files_without_the_line_and_adds_it(self):
        with tempfile.TemporaryDirectory() as root:
            for rel, text in TREE.items():
                os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
                with open(os.path.join(root, rel), "w") as f:
                    f.write(text)
            self.assertEqual(self.run_on(root), (1, ["cmake/x.cmake", "debian/rules", "scripts/late.sh",
                                                     "src/a/Bare.cpp", "src/a/Wrong.h"]))
            self.assertEqual(self.run_on("--add", root), (0, []))
            self.assertEqual(self.run_on(root), (0, []))

            def read(rel):
                with open(os.path.join(root, rel)) as f:
                    return f.read()

            self.assertEqual(read("debian/rules"), "#!/usr/bin/make -f\n" + HASH + "%:\n\tdh $@\n")
            self.assertEqual(read("src/a/Bare.cpp"), CPP + "int f() { return 1; }\n")
            self.assertEqual(read("src/a/Good.h"), TREE["src/a/Good.h"])
            self.assertEqual(read("tests/fixtures/Bare.cpp"), "data\n")


if __name__ == "__main__":
    unittest.main()

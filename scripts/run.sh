#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts tovel on the file given
# (the bundled sample when none is given).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
start=$(pwd)
"$here/scripts/install-deps.sh"
# Only the program: the tests and their tools are scripts/test.sh's.
"$here/scripts/build.sh" build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
if [ $# -eq 0 ]; then
  set -- "$here/data/sample.ged"
else
  # The program resolves a relative path against the directory it was started in.
  cd "$start"
fi
exec "$here/build/tovel" "$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file is not laid out as .clang-format says:
#   check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
find src app tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -not -path 'tests/fixtures/*' -print0 |
  sort -z | xargs -0 clang-format --dry-run -Werror

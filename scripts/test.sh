#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the programs and tests, runs every test, then the core
# tests and the CLI tests again under AddressSanitizer and UBSan, then each fuzz target
# for a few seconds (a smoke run; fuzz/run.sh runs them longer).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
jobs=$(nproc 2>/dev/null || echo 2)
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DTOVEL_BUILD_BENCH=OFF -DTOVEL_WERROR=ON -DBUILD_TESTING=ON
(cd build && ctest --output-on-failure --timeout 300 -j "$jobs")
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DTOVEL_SANITIZE=ON -DTOVEL_WERROR=ON -DTOVEL_BUILD_BENCH=ON
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure --timeout 300 -j "$jobs")
FUZZ_JOBS=$(( jobs < 4 ? jobs : 4 )) fuzz/run.sh "${TOVEL_FUZZ_SMOKE_SECONDS:-5}"

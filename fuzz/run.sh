#!/usr/bin/env bash
# Builds the fuzz targets (CMake option TOVEL_FUZZ, clang's libFuzzer with
# ASan + UBSan) and runs each on the fixtures for a while:
# fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-60}
scripts/install-deps.sh
# clang and its fuzzer runtime are needed only here.
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev >/dev/null
fi
CXX=clang++ scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DTOVEL_FUZZ=ON
mkdir -p fuzz/corpus
for t in fuzz/*.cpp; do
  n=$(basename "$t" .cpp)
  mkdir -p "fuzz/corpus/$n"
  cp -n tests/fixtures/*.ged "fuzz/corpus/$n/" 2>/dev/null || true
  "build-fuzz/$n" -max_total_time="$secs" -max_len=4096 "fuzz/corpus/$n" 2>&1 | tail -3
done

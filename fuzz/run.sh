#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a while:
# fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-60}
mkdir -p build-fuzz fuzz/corpus
for t in fuzz/*.cpp; do
  n=$(basename "$t" .cpp)
  clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -Isrc "$t" src/records/RecordStore.cpp src/records/GedcomReader.cpp src/records/TextValue.cpp -o "build-fuzz/$n"
  mkdir -p "fuzz/corpus/$n"
  cp -n tests/fixtures/*.ged "fuzz/corpus/$n/" 2>/dev/null || true
  "build-fuzz/$n" -max_total_time="$secs" -max_len=4096 "fuzz/corpus/$n" 2>&1 | tail -3
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (CMake option TOVEL_FUZZ, clang's libFuzzer with
# ASan + UBSan) and runs each for a bounded time on a corpus seeded from the
# test fixtures:
#   fuzz/run.sh [SECONDS] [TARGET...]     (default 60 seconds, every target)
#   FUZZ_JOBS=3 fuzz/run.sh 600           (three targets at a time)
# The corpus grows in fuzz/corpus/TARGET (not committed); a crash, hang or
# sanitizer report leaves its input in fuzz/findings/TARGET and makes the
# script fail. Replay one input: build-fuzz/TARGET FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-60}
shift || true
# clang and its fuzzer runtime come with the other packages.
scripts/install-deps.sh --test
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in fuzz/*.cpp; do targets+=("$(basename "$t" .cpp)"); done
fi
# Only the targets (and the core they link) are built.
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DTOVEL_FUZZ=ON >/dev/null
# FUZZ_JOBS targets run at once (default 1; the machine may be shared), and
# the build takes as many compile jobs.
jobs=${FUZZ_JOBS:-1}
cmake --build build-fuzz -j "$jobs" --target "${targets[@]}"

# Seeds: every input the target reads, from the fixtures and the shipped files.
seed() {
  local n=$1 dir=fuzz/corpus/$1
  mkdir -p "$dir"
  case $n in
    fuzz_gedcom | fuzz_load)
      cp -n tests/fixtures/*.ged tests/fixtures/*.gdz tests/fixtures/archives/*.gdz tests/fixtures/fuzz/* fuzz/seeds/gedcom/* "$dir/" 2>/dev/null || true
      # A file one individual past what the store holds (made here, not kept).
      if [ "$n" = fuzz_load ] && [ ! -e "$dir/store-filling" ]; then
        awk 'BEGIN { printf "0 HEAD\r\n"; for (i = 1; i <= 40001; i++) printf "0 @I%d@ INDI\r\n", i; printf "0 TRLR\r\n" }' \
            >"$dir/store-filling"
      fi ;;
    fuzz_help) [ -e "$dir/help" ] || { printf 'QuickStart\n'; cat data/help.txt; } >"$dir/help" ;;
    fuzz_settings) cp -n fuzz/seeds/settings/* "$dir/" 2>/dev/null || true ;;
    fuzz_treeview) cp -n tests/fixtures/*.gds fuzz/seeds/treeview/* "$dir/" 2>/dev/null || true ;;
    fuzz_cli) cp -n fuzz/seeds/cli/* "$dir/" 2>/dev/null || true ;;
  esac
}

# One target: its log in fuzz/findings/TARGET.log, status 1 on a finding.
run_one() {
  local n=$1 dict=() extra=() len=16384
  # Absolute paths: a target may move to a folder of its own (fuzz_cli).
  [ -f "fuzz/$n.dict" ] && dict=(-dict="$PWD/fuzz/$n.dict")
  case $n in
    fuzz_load) len=1048576 ;;  # the store-filling seed fits
    fuzz_help) len=32768 ;;    # the shipped help file fits
    fuzz_cli) extra=(-close_fd_mask=3) ;;  # what the commands print is not looked at
  esac
  # A hang is an input that takes 10 seconds; 2 GB is more than any load takes.
  "build-fuzz/$n" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -max_len="$len" \
      -print_final_stats=1 -artifact_prefix="$PWD/fuzz/findings/$n/" "${extra[@]}" "${dict[@]}" "$PWD/fuzz/corpus/$n" \
      >"fuzz/findings/$n.log" 2>&1
}

report() {
  local n=$1 rc=$2
  echo "--- $n, ${secs}s"
  if [ "$rc" -ne 0 ]; then
    echo "FINDING in $n (fuzz/findings/$n.log):"
    grep -E "ERROR|runtime error|SUMMARY|Test unit written" "fuzz/findings/$n.log" | head -8 || true
  fi
  { grep -E "cov: " "fuzz/findings/$n.log" | tail -1; grep -E "stat::number_of_executed_units" "fuzz/findings/$n.log"; } |
      sed 's/^/  /' || true
}

status=0
pending=("${targets[@]}")
while [ ${#pending[@]} -gt 0 ]; do
  batch=("${pending[@]:0:$jobs}")
  pending=("${pending[@]:$jobs}")
  pids=()
  for n in "${batch[@]}"; do
    seed "$n"
    mkdir -p "fuzz/findings/$n"
    run_one "$n" & pids+=($!)
  done
  for i in "${!batch[@]}"; do
    rc=0; wait "${pids[$i]}" || rc=$?
    [ "$rc" -eq 0 ] || status=1
    report "${batch[$i]}" "$rc"
  done
done
exit $status

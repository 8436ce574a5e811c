#!/usr/bin/env bash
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
scripts/install-deps.sh
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in fuzz/*.cpp; do targets+=("$(basename "$t" .cpp)"); done
fi
# Only the targets (and the core they link) are built.
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DTOVEL_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc 2>/dev/null || echo 2)" --target "${targets[@]}"

# Seeds: every input the target reads, from the fixtures and the shipped files.
seed() {
  local n=$1 dir=fuzz/corpus/$1
  mkdir -p "$dir"
  case $n in
    fuzz_gedcom) cp -n tests/fixtures/*.ged tests/fixtures/*.gdz tests/fixtures/fuzz/* "$dir/" 2>/dev/null || true ;;
    fuzz_help) [ -e "$dir/help" ] || { printf 'QuickStart\n'; cat data/help.txt; } >"$dir/help" ;;
    fuzz_settings) cp -n fuzz/seeds/settings/* "$dir/" 2>/dev/null || true ;;
    fuzz_treeview) cp -n tests/fixtures/*.gds fuzz/seeds/treeview/* "$dir/" 2>/dev/null || true ;;
  esac
}

# One target: its log in fuzz/findings/TARGET.log, status 1 on a finding.
run_one() {
  local n=$1 dict=()
  [ -f "fuzz/$n.dict" ] && dict=(-dict="fuzz/$n.dict")
  # A hang is an input that takes 10 seconds; 2 GB is more than any load takes.
  "build-fuzz/$n" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
      -print_final_stats=1 -artifact_prefix="fuzz/findings/$n/" "${dict[@]}" "fuzz/corpus/$n" \
      >"fuzz/findings/$n.log" 2>&1
}

report() {
  local n=$1 rc=$2
  echo "--- $n, ${secs}s"
  if [ "$rc" -ne 0 ]; then
    echo "FINDING in $n (fuzz/findings/$n.log):"
    grep -E "ERROR|runtime error|SUMMARY|Test unit written" "fuzz/findings/$n.log" | head -8 || true
  fi
  grep -E "stat::number_of_executed_units|DONE" "fuzz/findings/$n.log" | tail -2 | sed 's/^/  /' || true
}

# FUZZ_JOBS targets run at once (default 1; the machine may be shared).
jobs=${FUZZ_JOBS:-1}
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

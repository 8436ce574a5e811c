#!/usr/bin/env bash
# Builds the benchmarks, generates a 40000-person file and measures the load:
# Google Benchmark in-process, then the whole `tovel-cli info` process on one
# core against a plain line splitter, with peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
command -v hyperfine >/dev/null || { [ "$(id -u)" -eq 0 ] && apt-get install -y -qq hyperfine >/dev/null || true; }
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DTOVEL_BUILD_BENCH=ON
mkdir -p bench/out
big=bench/out/big.ged
# Made again whenever the generator has changed since.
[ "$big" -nt data/make_large.py ] || python3 data/make_large.py --individuals 40000 --out "$big" --quiet
export TOVEL_BENCH_FILE=$PWD/$big
export XDG_CONFIG_HOME=$PWD/bench/out/config
for b in build/bench_*; do [ -x "$b" ] && "$b"; done
echo "--- whole process on one core"
if command -v hyperfine >/dev/null; then
  hyperfine -N -w 3 -r 20 "taskset -c 0 build/tovel-cli info $big" "taskset -c 0 build/plain_split $big"
else
  for c in "build/tovel-cli info $big" "build/plain_split $big"; do
    /usr/bin/time -f "%e s  %C" taskset -c 0 $c >/dev/null
  done
fi
echo "--- peak memory"
/usr/bin/time -f "tovel-cli info: %M KB peak" build/tovel-cli info "$big" >/dev/null
/usr/bin/time -f "plain_split:    %M KB peak" build/plain_split "$big" >/dev/null

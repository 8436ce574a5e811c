#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks, generates a 40000-person and a 1000000-person file,
# each also with its records shuffled, and measures the load: Google Benchmark
# in-process, then the whole `tovel-cli info` process on one core against a
# plain line splitter, with peak memory (every file read whole).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
command -v hyperfine >/dev/null || { [ "$(id -u)" -eq 0 ] && apt-get install -y -qq hyperfine >/dev/null || true; }
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DTOVEL_BUILD_BENCH=ON
mkdir -p bench/out
big=bench/out/big.ged
# Made again whenever the generator has changed since.
[ "$big" -nt data/make_large.py ] || python3 data/make_large.py --individuals 40000 --out "$big" --quiet
bigShuffled=bench/out/big-shuffled.ged
[ "$bigShuffled" -nt data/make_large.py ] ||
  python3 data/make_large.py --individuals 40000 --shuffle --out "$bigShuffled" --quiet
export TOVEL_BENCH_FILE=$PWD/$big
export XDG_CONFIG_HOME=$PWD/bench/out/config
# The benchmarks' own copy of the million-person file (bench/BenchFile.h).
million=$(python3 -c 'import tempfile; print(tempfile.gettempdir())')/tovel-make-large-1000000.ged
[ "$million" -nt data/make_large.py ] || python3 data/make_large.py --individuals 1000000 --out "$million" --quiet
millionShuffled=${million%.ged}-shuffled.ged
[ "$millionShuffled" -nt data/make_large.py ] ||
  python3 data/make_large.py --individuals 1000000 --shuffle --out "$millionShuffled" --quiet
for b in build/bench_*; do [ -x "$b" ] && "$b"; done
for file in "$big" "$bigShuffled" "$million" "$millionShuffled"; do
  whole=""  # every file is read whole
  echo "--- whole process on one core: $file"
  if command -v hyperfine >/dev/null; then
    runs=$([ "$file" = "$million" ] || [ "$file" = "$millionShuffled" ] && echo 5 || echo 20)
    hyperfine -N -w 1 -r "$runs" "taskset -c 0 build/tovel-cli info $file $whole" "taskset -c 0 build/plain_split $file"
  else
    for c in "build/tovel-cli info $file $whole" "build/plain_split $file"; do
      /usr/bin/time -f "%e s  %C" taskset -c 0 $c >/dev/null
    done
  fi
  echo "--- peak memory: $file ($(stat -c %s "$file") bytes)"
  /usr/bin/time -f "tovel-cli info: %M KB peak" build/tovel-cli info "$file" $whole >/dev/null
  /usr/bin/time -f "plain_split:    %M KB peak" build/plain_split "$file" >/dev/null
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The large-file run: every command of tovel-cli on a generated file of
# 40000 individuals (data/make_large.py), each as its own process, then the
# windows driven offscreen over the same file; prints one table row per step
# with its time and peak memory (for the windows: the process's peak so far).
# A file beyond the record store's limits is read whole (tovel-cli --whole,
# the option "read whole" for the windows).
#   scripts/large-run.sh [INDIVIDUALS]     (default 40000)
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-40000}
scripts/install-deps.sh --test
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DTOVEL_BUILD_BENCH=ON >/dev/null

root=$PWD
out=$root/build/large-run
mkdir -p "$out/config" "$out/work"
big=$out/large-$n.ged
[ "$big" -nt data/make_large.py ] || python3 data/make_large.py --individuals "$n" --out "$big" --quiet
export XDG_CONFIG_HOME=$out/config TOVEL_TODAY=2024-06-01 QT_QPA_PLATFORM=offscreen
whole=()
[ "$n" -le 40000 ] || whole=(--whole)
cli=$root/build/tovel-cli

# The person with the most descendants, as "family tree from top" finds it.
top=$(cd "$out/work" && "$cli" "${whole[@]}" query "$big" 7 | sed -n 's/^I0*\([0-9][0-9]*\)\..*/\1/p' | head -1)
top=${top:-1}
last=$n

echo "| step | seconds | peak MB |"
echo "|---|---:|---:|"
row() {
  local name=$1; shift
  (cd "$out/work" && /usr/bin/time -o "$out/step.time" -f "%e %M" "$@" "${whole[@]}" >/dev/null 2>"$out/step.err") || true
  local secs kb
  read -r secs kb <"$out/step.time"
  printf "| %s | %s | %s |\n" "$name" "$secs" "$(awk -v k="$kb" 'BEGIN { printf "%.0f", k / 1024 }')"
}
row "cli: load (info)" "$cli" info "$big"
for k in ALLINDS ALLFAMS ALLSOUR ALLNOTS ALLOCCU ALLBIRT ALLDEAT ALLMARR; do
  row "cli: list $k" "$cli" list "$big" "$k"
done
for k in IND FAM SOU NOT; do row "cli: page $k 2" "$cli" page "$big" "$k" 2; done
row "cli: tree from top (query 7, then tree $top)" sh -c "'$cli' query '$big' 7 ${whole[*]} >/dev/null && '$cli' tree '$big' $top \"\$@\"" sh
row "cli: tree $top --eldest" "$cli" tree "$big" "$top" --eldest
row "cli: tree $top --png" "$cli" tree "$big" "$top" --png tree.png
row "cli: tree $top --svg" "$cli" tree "$big" "$top" --svg tree.svg
row "cli: counts $top" "$cli" counts "$big" "$top"
row "cli: relationship $last $top" "$cli" relationship "$big" "$last" "$top"
for k in Basic GivenNames ChildNaming GedcomIntegrity; do row "cli: report $k" "$cli" report "$k" "$big"; done
row "cli: find (four words, all kinds)" "$cli" find "$big" --in IFSN john 17 kent m
for q in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14; do
  case $q in 4|5) a=(8) ;; 6) a=(2) ;; 8) a=(100) ;; *) a=() ;; esac
  row "cli: query $q${a:+ ${a[*]}}" "$cli" query "$big" "$q" "${a[@]}"
done
row "cli: html $top" "$cli" html "$big" "$top"

# The windows in one process: each step's time, and the peak so far.
if [ -x "$root/build/large_run_windows" ]; then
  (cd "$out/work" && /usr/bin/time -o "$out/windows.time" -f "%e %M" "$root/build/large_run_windows" "$big" "${whole[@]}" 2>"$out/windows.err") |
    while IFS=$'\t' read -r name secs mb; do printf "| %s | %s | %s |\n" "$name" "$secs" "$mb"; done
  read -r s m <"$out/windows.time"
  printf "| windows: whole process | %s | %s |\n" "$s" "$(awk -v k="$m" 'BEGIN { printf "%.0f", k / 1024 }')"
fi

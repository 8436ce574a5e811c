#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every tovel-cli command against `tovel-cli info` on the same file, whole
# processes pinned to two cores, each command's median beside info's and
# their ratio (the command's own work over the load), at 40000 and 1000000
# people; then the start-up (--version, info on a one-person file) and what
# the program loads for a text command and for a picture.
#   bench/commands.sh [TOVEL-CLI] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build/tovel-cli}")
runs=${2:-10}
command -v hyperfine >/dev/null || { [ "$(id -u)" -eq 0 ] && apt-get install -y -qq hyperfine >/dev/null; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
tmp=$(python3 -c 'import tempfile; print(tempfile.gettempdir())')
pin="taskset -c 2,3"
[ "$(nproc)" -ge 4 ] || pin="taskset -c 0,1"

# The median seconds of each command hyperfine ran, in order.
medians() { python3 -c 'import json,sys; print(" ".join("%.4f" % r["median"] for r in json.load(open(sys.argv[1]))["results"]))' "$1"; }

pair() {  # LABEL FILE ARGS...
  local label=$1 file=$2; shift 2
  # check's status says whether it found errors, which the file it is given has.
  local status=()
  [ "$label" = check ] && status=(-i)
  hyperfine -N -w 1 -r "$runs" "${status[@]}" --export-json "$out/r.json" --output=null \
    "$pin $cli $*" "$pin $cli info $file" >/dev/null 2>&1 || { printf '%-40s failed\n' "$label"; return; }
  read -r a b < <(medians "$out/r.json")
  printf '%-40s %8s %8s %6.2fx\n' "$label" "$a" "$b" "$(python3 -c "print($a / $b)")"
}

for n in 40000 1000000; do
  f=$tmp/tovel-make-large-$n.ged
  [ "$f" -nt data/make_large.py ] || python3 data/make_large.py --individuals $n --out "$f" --quiet
  echo "--- $n people: command, its median s, info's median s, ratio"
  for k in ALLINDS ALLFAMS ALLSOUR ALLNOTS ALLOCCU ALLBIRT ALLDEAT ALLMARR ALLPLAC ALLSURN ALLEVEN ALLREPO ALLOBJE; do
    pair "list $k" "$f" list "$f" $k
  done
  for k in IND FAM SOU NOT REP OBJ; do pair "page $k 1" "$f" page "$f" $k 1; done
  pair "find (four words)" "$f" find "$f" Robert Matthew Dunmore Witney
  for q in $(seq 0 14); do pair "query $q 1" "$f" query "$f" $q 1; done
  for r in Basic GivenNames ChildNaming GedcomIntegrity; do pair "report $r" "$f" report $r "$f"; done
  pair "counts 1" "$f" counts "$f" 1
  pair "relationship 1 2" "$f" relationship "$f" 1 2
  pair "tree 1" "$f" tree "$f" 1
  pair "tree 1 --png" "$f" tree "$f" 1 --png "$out/t.png"
  pair "tree 1 --svg" "$f" tree "$f" 1 --svg "$out/t.svg"
  for c in ancestors hourglass fan relationship; do pair "chart $c 1" "$f" chart "$f" $c 1; done
  pair "chart ancestors 1 --png" "$f" chart "$f" ancestors 1 --png "$out/c.png"
  pair "check" "$f" check "$f"
  pair "html 1" "$f" html "$f" 1
done

echo "--- start-up"
printf '0 HEAD\n0 @I1@ INDI\n1 NAME A /B/\n0 TRLR\n' >"$out/one.ged"
hyperfine -N -w 3 -r 30 "$pin $cli --version" "$pin $cli info $out/one.ged" 2>/dev/null | grep -E "Benchmark|Time"
echo "--- libraries loaded: a text command, then a picture"
LD_DEBUG=files "$cli" info "$out/one.ged" 2>&1 >/dev/null | grep -c "file=.*needed by\|file=.*dynamically loaded" || true
LD_DEBUG=files "$cli" tree "$out/one.ged" 1 --png "$out/one.png" 2>&1 >/dev/null | grep -c "file=.*needed by\|file=.*dynamically loaded" || true

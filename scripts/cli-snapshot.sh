#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The outputs of every tovel-cli command, to compare two builds byte for byte:
#   scripts/cli-snapshot.sh CLI OUTDIR
# runs every list, pages of each kind for a range of records, every report,
# find, each query (with N where it takes one), counts, tree, tree --eldest,
# --png and --svg, relationship for a set of pairs and html, with the name
# and --utf8 options, on the bundled sample and on a generated file of 10000
# people, each as its own process; OUTDIR/all.txt then holds every command
# line with its stdout, stderr, exit status and the SHA-1 of each file it
# wrote. Run it with the old build and the new one and compare the two files.
set -uo pipefail
cli=$(readlink -f "$1"); out=$(mkdir -p "$2" && readlink -f "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
sample=$root/data/sample.ged
big=$out/../cli-snapshot-10k.ged
[ -s "$big" ] || python3 "$root/data/make_large.py" --individuals 10000 --out "$big" --quiet
big=$(readlink -f "$big")
rm -rf "$out"; mkdir -p "$out/cfg"
export XDG_CONFIG_HOME=$out/cfg TOVEL_TODAY=2024-06-01 QT_QPA_PLATFORM=offscreen
cmds=$out/cmds.txt
: >"$cmds"
add() { echo "$*" >>"$cmds"; }
for f in "$sample" "$big"; do
  # Every record of the sample and every 131st of the large file, and two past the end.
  records() { echo $(($(grep -c "^0 @[^@]*@ $1" "$f") + 2)); }
  ni=$(records INDI); nf=$(records FAM); ns=$(records SOUR); nn=$(records NOTE)
  step=1; [ "$f" = "$sample" ] || step=131
  for o in "" "--utf8" "--surname-style 1 --surname-posn 1" "--surname-style 2" "--surname-posn 2"; do
    add info $f $o
    for k in ALLINDS ALLFAMS ALLSOUR ALLNOTS ALLOCCU ALLBIRT ALLDEAT ALLMARR; do add list $f $k $o; done
    for k in Basic GivenNames ChildNaming GedcomIntegrity; do add report $k $f $o; done
  done
  for ((i=0;i<=ni;i+=step)); do add page $f IND $i; add counts $f $i; add tree $f $i; add tree $f $i --eldest; add html $f $i; done
  add page $f IND $((ni-1)); add page $f IND -1; add page $f IND 99999
  for ((i=0;i<=nf;i+=step)); do add page $f FAM $i; done
  for ((i=0;i<=ns;i++)); do add page $f SOU $i; done
  for ((i=0;i<=nn;i++)); do add page $f NOT $i; done
  for i in 1 5 11 40; do add page $f IND $i --utf8; add page $f FAM $i --utf8; add tree $f $i --svg tree.svg; add tree $f $i --png tree.png; done
  for a in 1 2 3 7 11 20 37 55 80 101 114; do for b in 1 4 9 13 50 99 113; do add relationship $f $a $b; done; done
  add relationship $f 0 0; add relationship $f 1 1; add relationship $f $((ni-2)) 3
  for w in "john" "smith" "17" "kent m" "--in IFSN john 17 kent m" "--case John" "--in S a" "--in N e" "--in I --case Mary" "zzzz"; do add find $f $w; done
  for q in 0 1 2 3 7 9 10 11 12 13 14; do add query $f $q; add query $f $q --current-individual 5 --current-family 3; done
  for q in 4 5 6 8; do for n in 0 1 2 3 5 8 100; do add query $f $q $n; done; done
done
add bogus; add list; add page $sample IND x; add tree $sample; add query $sample 4
n=0
while IFS= read -r line; do
  n=$((n+1)); echo "$n $line"
done <"$cmds" | xargs -P 6 -L 1 bash -c '
  id=$0; d='"$out"'/w$id; mkdir -p "$d"; cd "$d"
  '"$cli"' "$@" >"../$id.out" 2>"../$id.err"; echo "rc=$?" >"../$id.rc"
  for f in tovel.htm tree.svg tree.png temp.gds; do [ -f "$f" ] && { echo "== $f"; sha1sum <"$f"; } >>"../$id.rc"; done
  cd ..; rm -rf "$d"'
{ n=0; while IFS= read -r line; do n=$((n+1)); echo "### $line"; cat "$out/$n.out"; echo "--- stderr"; cat "$out/$n.err"; cat "$out/$n.rc"; done <"$cmds"; } >"$out/all.txt"
sed -i "s#$big#BIG#g; s#$root#ROOT#g" "$out/all.txt"
sha1sum "$out/all.txt"

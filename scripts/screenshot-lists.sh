#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the lists and the search: all events with
# their names, the same sorted by name and filtered by a place, and a
# sounds-like search (Daitch-Mokotoff) for "Kalstrom" with what it finds, on
# the bundled sample, through build/tovel on a virtual screen with twm, as
# scripts/screenshot.sh does for the other windows.
#   scripts/screenshot-lists.sh [OUTDIR]        (docs/screens by default)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$here/docs/screens}" && cd "${1:-$here/docs/screens}" && pwd)
work=$(mktemp -d /tmp/tovel.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/ann/Genealogy"
cp "$here/data/sample.ged" "$work/home/ann/Genealogy/sample.ged"
. "$here/scripts/xwindows.sh"
write_twmrc "$work/twmrc"

cat > "$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
export HOME="$WORK/home/ann" XDG_CONFIG_HOME="$WORK/home/ann/.config"
. "$HERE/scripts/xwindows.sh"
start_tovel "$HOME/Genealogy/sample.ged"

newwin; main=$win
sleep 1.5
xdotool windowmove "$main" 10 40
point "$main"
# List: the last choice, "all events", then its Go.
keys Tab Tab End Tab space
newwin; list=$win
xdotool windowmove "$list" 20 330
xdotool windowsize "$list" 940 500
point "$list"
sleep 1
import -frame -window "$list" "$OUT/list-events-100.png"
# The Name heading, then the filter box, by their places in the window.
xdotool mousemove --window "$list" 240 46 click 1
sleep 0.8
xdotool mousemove --window "$list" 780 18 click 1
xdotool type --delay 80 "kvarnholm"
sleep 1.2
import -frame -window "$list" "$OUT/list-sorted-filtered-100.png"

point "$main"
keys ctrl+f
newwin; find=$win
xdotool windowmove "$find" 640 40
sleep 0.5
# The sounds-like choice: its second entry, Daitch-Mokotoff.
xdotool mousemove --window "$find" 218 153 click 1
sleep 0.6
keys Down Return
xdotool mousemove --window "$find" 130 70 click 1
xdotool type --delay 80 "Kalstrom"
keys Return
sleep 1
import -frame -window "$find" "$OUT/find-sounds-like-100.png"
# The results held down open: what was found.
xdotool mousemove --window "$find" 175 209 mousedown 1
sleep 1
import -window root "$WORK/root.png"
xdotool key Escape mouseup 1
eval "$(xdotool getwindowgeometry --shell "$find")"
# The window's frame and the list below it (the reported place is the
# window's inside, a title bar lower than its frame).
convert "$WORK/root.png" -crop 380x620+$((X - 8))+$((Y - 41)) +repage "$OUT/find-sounds-like-results-100.png"
INNER
chmod +x "$work/inner.sh"
HERE="$here" WORK="$work" OUT="$out" xvfb-run -a -s "-screen 0 1280x900x24" "$work/inner.sh"
echo "wrote $out"

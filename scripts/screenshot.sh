#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of every window of build/tovel, at 100 % and at
# 200 % scaling (QT_SCALE_FACTOR=2), on the bundled sample opened from
# ~/Genealogy as a user keeps it, on a virtual screen with a plain window
# manager so that the captions show. The windows are opened from the
# keyboard, as a user without a mouse would; last the tree of a generated
# file taller than the window, scrolled and zoomed, and its print choice.
#   scripts/screenshot.sh [OUTDIR]        (docs/screens by default)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$here/docs/screens}" && cd "${1:-$here/docs/screens}" && pwd)
work=$(mktemp -d /tmp/tovel.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/ann/Genealogy"
cp "$here/data/sample.ged" "$work/home/ann/Genealogy/sample.ged"
python3 "$here/data/make_large.py" --individuals 3000 --quiet --out "$work/home/ann/Genealogy/large.ged"
. "$here/scripts/xwindows.sh"
write_twmrc "$work/twmrc"

cat > "$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
export HOME="$WORK/home/ann" XDG_CONFIG_HOME="$WORK/home/ann/.config" QT_SCALE_FACTOR="$SCALE"
pct=$((SCALE * 100))
. "$HERE/scripts/xwindows.sh"
start_tovel "$HOME/Genealogy/sample.ged"
shot() {
    sleep 1
    import -frame -window "$1" "$OUT/$2-$pct.png"
}

newwin; main=$win
sleep 1.5
xdotool windowmove "$main" 10 40
point "$main"
shot "$main" main
# Current: individual 5, Enter opens the browser.
keys Tab Tab Tab Tab
xdotool type --delay 80 5
keys Return
newwin; list=$win
xdotool windowmove "$list" $((20 * SCALE)) $((330 * SCALE))
point "$list"
shot "$list" browser
keys Escape

# "Go" beside "family tree from top".
point "$main"
keys shift+Tab shift+Tab shift+Tab space
newwin; tree=$win
xdotool windowmove "$tree" 10 40
point "$tree"
shot "$tree" tree
keys Escape

point "$main"
keys ctrl+f
newwin; find=$win
xdotool windowmove "$find" $((640 * SCALE)) 40
point "$find"
xdotool type --delay 60 "Kvarnholm"
keys Return alt+m
shot "$find" find
keys Escape

point "$main"
keys alt+v Return
newwin; text=$win
point "$text"
shot "$text" text
keys Escape

point "$main"
keys alt+v o
newwin; options=$win
point "$options"
shot "$options" options
keys Escape

# A tree taller than the window: scrolled down by dragging the background,
# then zoomed out to see more of it.
kill $app; wait $app 2>/dev/null || true
"$HERE/build/tovel" "$HOME/Genealogy/large.ged" & app=$!
seen=" "
newwin; main=$win
sleep 1.5
point "$main"
# The focus starts on the Show choice: Tab reaches its Go.
keys Tab space
newwin; tree=$win
xdotool windowmove "$tree" 10 40
sleep 1
eval "$(xdotool getwindowgeometry --shell "$tree")"
xdotool mousemove $((X + 40 * SCALE)) $((Y + HEIGHT - 60 * SCALE)) mousedown 1
for _ in $(seq 10); do xdotool mousemove_relative -- 0 $((-40 * SCALE)); sleep 0.05; done
xdotool mouseup 1
point "$tree"
shot "$tree" tree-scrolled
keys ctrl+minus ctrl+minus
shot "$tree" tree-zoomed
# File, Print on that tree (no printer here): the pages it takes, the paper
# turned the way that fits it better, over the tree; then saved as a PDF,
# whose pages are drawn side by side.
if [ "$SCALE" = 1 ]; then
    xdotool mousemove --window "$tree" 20 10 click 1
    sleep 0.6
    keys Down Down Down Return
    newwin; choice=$win
    point "$choice"
    sleep 1
    import -window root "$OUT/tree-print-choice.png"
    keys Return
    newwin; point "$win"
    keys ctrl+a
    xdotool type --delay 40 "$WORK/tree-print.pdf"
    keys Return
    sleep 3
    pdftoppm -png -gray -r 50 "$WORK/tree-print.pdf" "$WORK/tree-page"
    montage "$WORK"/tree-page-*.png -tile x1 -geometry +6+6 -background gray60 "$OUT/tree-print-pages.png"
fi
keys Escape
INNER
chmod +x "$work/inner.sh"
for scale in 1 2; do
    HERE="$here" WORK="$work" OUT="$out" SCALE=$scale \
        xvfb-run -a -s "-screen 0 $((1280 * scale))x$((900 * scale))x24" "$work/inner.sh"
done
echo "wrote $out"

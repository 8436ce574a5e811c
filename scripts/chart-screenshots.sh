#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the chart window of build/tovel, every kind,
# at 100 % and 200 % (QT_SCALE_FACTOR=2), on the bundled sample and on a
# large tree of somebody else's, on a virtual screen with a plain window
# manager, the window opened and driven from the keyboard as the other
# pictures are (scripts/screenshot.sh).
#   scripts/chart-screenshots.sh OTHER.ged PERSON [OUTDIR]
# OTHER.ged is read where it lies; PERSON is the person of it to draw.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
other=$(realpath "$1")
otherPerson=$2
out=$(mkdir -p "${3:-$here/docs/screens}" && cd "${3:-$here/docs/screens}" && pwd)
work=$(mktemp -d /tmp/tovel.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/ann/Genealogy"
cp "$here/data/sample.ged" "$work/home/ann/Genealogy/sample.ged"
. "$here/scripts/xwindows.sh"
write_twmrc "$work/twmrc"

cat > "$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
export HOME="$WORK/home/ann" XDG_CONFIG_HOME="$WORK/home/ann/.config" QT_SCALE_FACTOR="$SCALE"
pct=$((SCALE * 100))
twm -f "$WORK/twmrc" >/dev/null 2>&1 & wm=$!
sleep 1
cd "$HOME"
app=
trap 'kill $app $wm 2>/dev/null || true' EXIT
keys() { xdotool key --delay 100 "$@"; sleep 0.8; }
point() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    sleep 0.4
}
window() {
    for _ in $(seq 100); do
        win=$(xdotool search --onlyvisible --pid "$app" --name "$1" 2>/dev/null | tail -1) && [ -n "$win" ] && return
        sleep 0.1
    done
    echo "no window $1" >&2
    exit 1
}
shot() {
    sleep 1
    import -frame -window "$1" "$OUT/$2-$pct.png"
}
# file, person, the name of the pictures
charts() {
    "$HERE/build/tovel" "$1" & app=$!
    window "individuals"; main=$win
    sleep 1
    point "$main"
    # Current: the person; View, Charts (two above the menu's first).
    keys Tab Tab Tab Tab
    xdotool type --delay 80 "$2"
    keys alt+v Up Up Return
    window "chart"; chart=$win
    xdotool windowmove "$chart" 10 40
    xdotool windowsize "$chart" $((1200 * SCALE)) $((820 * SCALE))
    point "$chart"
    # The bar's widgets where they stand at 100 %: the kind, the
    # generations up and down; a point of the picture's background.
    at() { xdotool mousemove --window "$chart" $(($1 * SCALE)) $(($2 * SCALE)) click --repeat "${3:-1}" 1; sleep 0.6; }
    kind() { at 55 35; keys Down Return; }
    at 222 35 3
    xdotool type --delay 80 6
    shot "$chart" "chart-ancestors-$3"
    kind
    at 308 35 3
    xdotool type --delay 80 4
    shot "$chart" "chart-hourglass-$3"
    kind
    shot "$chart" "chart-fan-$3"
    # A grandparent marked from the keyboard: into the picture, up twice,
    # the menu's "Find relationship"; then the relationship to the person.
    at 20 780
    keys Tab Up Up Menu Down Down Down Return
    kind
    shot "$chart" "chart-relationship-$3"
    # Last, on the other file at 100 %: a 12-generation hourglass printed
    # (no printer: saved as a PDF) across the pages it takes.
    if [ "$3" = other ] && [ "$SCALE" = 1 ]; then
        at 55 35
        keys Up Up Return
        at 222 35 3
        xdotool type --delay 80 12
        at 308 35 3
        xdotool type --delay 80 12
        shot "$chart" "chart-hourglass12-$3"
        at 20 10
        at 57 30
        window "^Print$"; point "$win"
        shot "$win" chart-print-choice
        keys Return
        window "No printer"; point "$win"
        keys ctrl+a
        xdotool type --delay 40 "$OUT/chart-hourglass12.pdf"
        keys Return
        sleep 3
    fi
    kill "$app"; wait "$app" 2>/dev/null || true
}
charts "$HOME/Genealogy/sample.ged" 40 sample
charts "$OTHER" "$OTHER_PERSON" other
INNER
chmod +x "$work/inner.sh"
for scale in 1 2; do
    HERE="$here" WORK="$work" OUT="$out" SCALE=$scale OTHER="$other" OTHER_PERSON="$otherPerson" \
        xvfb-run -a -s "-screen 0 $((1280 * scale))x$((900 * scale))x24" "$work/inner.sh"
done
echo "wrote $out"

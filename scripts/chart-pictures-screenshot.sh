#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's picture of the chart window's ancestors with the View
# option "Pictures" on, over tests/fixtures/chartmedia.ged (read where it
# lies, so that its pictures are found beside it), on a virtual screen.
#   scripts/chart-pictures-screenshot.sh [OUTDIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$here/docs/screens}" && cd "${1:-$here/docs/screens}" && pwd)
work=$(mktemp -d /tmp/tovel.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
printf '%s\n' RandomPlacement NoGrabServer 'TitleFont "fixed"' 'MenuFont "fixed"' > "$work/twmrc"

cat > "$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
twm -f "$WORK/twmrc" >/dev/null 2>&1 & wm=$!
sleep 1
app=
trap 'kill $app $wm 2>/dev/null || true' EXIT
keys() { xdotool key --delay 100 "$@"; sleep 0.8; }
window() {
    for _ in $(seq 100); do
        win=$(xdotool search --onlyvisible --pid "$app" --name "$1" 2>/dev/null | tail -1) && [ -n "$win" ] && return
        sleep 0.1
    done
    echo "no window $1" >&2
    exit 1
}
point() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    sleep 0.4
}
"$HERE/build/tovel" "$HERE/tests/fixtures/chartmedia.ged" & app=$!
window "individuals"; point "$win"
sleep 1
# Current: Cal (1); View, Charts (two above the menu's first).
# View, Charts, where it stands at 100 %, for the current person, Cal (1).
xdotool mousemove --window "$win" 59 8 click 1
sleep 0.8
xdotool mousemove --window "$win" 88 163 click 1
window "chart"; chart=$win
xdotool windowmove "$chart" 0 0
xdotool windowsize "$chart" 640 360
xdotool windowraise "$chart"
sleep 0.8
# View, Pictures: the menu's last, where it stands at 100 %.
xdotool mousemove --window "$chart" 59 8 click 1
sleep 0.8
xdotool mousemove --window "$chart" 92 95 click 1
sleep 0.8
sleep 1
import -window root -crop 640x360+0+0 "$OUT/chart-ancestors-pictures.png"
kill "$app"; wait "$app" 2>/dev/null || true
INNER
chmod +x "$work/inner.sh"
HERE="$here" WORK="$work" OUT="$out" xvfb-run -a -s "-screen 0 1024x768x24" "$work/inner.sh"
echo "wrote $out"

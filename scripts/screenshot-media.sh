#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of a person's page with a picture, the picture
# window and a source's "Cited by", at 100 % and 200 % scaling, on the media
# fixture with larger pictures made here (the committed ones are a few pixels),
# on a virtual screen with a plain window manager. Everything from the keyboard.
#   scripts/screenshot-media.sh [OUTDIR]        (docs/screens by default)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$here/docs/screens}" && cd "${1:-$here/docs/screens}" && pwd)
work=$(mktemp -d /tmp/tovel.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/ann/Genealogy/media"
cp "$here/tests/fixtures/media.ged" "$work/home/ann/Genealogy/"
convert -size 360x480 gradient:'#d08a3a'-'#5a2e10' -fill '#f3e2c0' -draw 'circle 180,170 180,90' \
    -draw 'ellipse 180,420 120,140 180,360' "$work/home/ann/Genealogy/media/ada-young.png"
convert -size 640x480 gradient:'#3a64c8'-'#0e1c40' -fill '#e8e8f0' -draw 'rectangle 60,300 580,440' \
    -draw 'circle 320,180 320,100' "$work/home/ann/Genealogy/media/ada-portrait.png"
. "$here/scripts/xwindows.sh"
write_twmrc "$work/twmrc"

cat > "$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
export HOME="$WORK/home/ann" XDG_CONFIG_HOME="$WORK/home/ann/.config" QT_SCALE_FACTOR="$SCALE"
pct=$((SCALE * 100))
. "$HERE/scripts/xwindows.sh"
start_tovel "$HOME/Genealogy/media.ged"
shot() {
    sleep 1
    import -frame -window "$1" "$OUT/$2-$pct.png"
}

newwin; main=$win
sleep 1.5
point "$main"
# Individual 1, Enter opens the browser on her page.
keys Tab Tab Tab Tab
xdotool type --delay 80 1
keys Return
newwin; list=$win
xdotool windowmove "$list" 10 40
point "$list"
# The last row, her picture; Enter opens it.
keys ctrl+End
shot "$list" browser-picture
keys Return
newwin; picture=$win
xdotool windowmove "$picture" $((560 * SCALE)) 40
point "$picture"
shot "$picture" picture
keys Escape
# The birth's source (row 11), and the end of its page: who cites it.
point "$list"
keys ctrl+Home Down Down Down Down Down Down Down Down Down Down Return ctrl+End
shot "$list" source-cited
INNER
chmod +x "$work/inner.sh"
for scale in 1 2; do
    HERE="$here" WORK="$work" OUT="$out" SCALE=$scale \
        xvfb-run -a -s "-screen 0 $((1280 * scale))x$((900 * scale))x24" "$work/inner.sh"
done
echo "wrote $out"

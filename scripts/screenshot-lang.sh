#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the main window, the record browser and a
# report in German and in French (the user's locale chooses the language), on
# the bundled sample, on a virtual screen with a plain window manager.
#   scripts/screenshot-lang.sh [OUTDIR]        (docs/screens by default)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$here/docs/screens}" && cd "${1:-$here/docs/screens}" && pwd)
work=$(mktemp -d /tmp/tovel.XXXXXX)
trap 'rm -rf "$work"' EXIT
. "$here/scripts/xwindows.sh"
write_twmrc "$work/twmrc"

cat > "$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
export HOME="$WORK/home/$SHOT_LANG" XDG_CONFIG_HOME="$WORK/home/$SHOT_LANG/.config"
mkdir -p "$HOME/Genealogy"
cp "$HERE/data/sample.ged" "$HOME/Genealogy/sample.ged"
. "$HERE/scripts/xwindows.sh"
start_tovel "$HOME/Genealogy/sample.ged"
shot() {
    sleep 1
    import -frame -window "$1" "$OUT/$2-$SHOT_LANG.png"
}

newwin; main=$win
sleep 1.5
xdotool windowmove "$main" 10 40
point "$main"
shot "$main" main
keys Tab Tab Tab Tab
xdotool type --delay 80 5
keys Return
newwin; list=$win
xdotool windowmove "$list" 20 330
point "$list"
shot "$list" browser
keys Escape
point "$main"
# The View menu by its letter in that language, its first report.
keys "alt+$VIEW_KEY" Return
newwin; text=$win
point "$text"
shot "$text" text
keys Escape
INNER
chmod +x "$work/inner.sh"
for shot in de:de_DE:a fr:fr_FR:h; do
    IFS=: read -r lang locale key <<<"$shot"
    HERE="$here" WORK="$work" OUT="$out" SHOT_LANG=$lang VIEW_KEY=$key LANGUAGE=$lang LANG=$locale.UTF-8 \
        xvfb-run -a -s "-screen 0 1280x900x24" "$work/inner.sh"
done
echo "wrote $out"

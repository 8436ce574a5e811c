#!/usr/bin/env bash
# Takes docs/main-window.png: build/tovel on the bundled sample, on a virtual
# screen with a plain window manager so that the caption shows.
#   scripts/screenshot.sh [FILE.ged] [OUT.png]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
file=${1:-$here/data/sample.ged}
out=${2:-$here/docs/main-window.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'RandomPlacement\nNoGrabServer\n' > "$work/twmrc"
cat > "$work/inner.sh" <<INNER
#!/usr/bin/env bash
export XDG_CONFIG_HOME="$work/config"
twm -f "$work/twmrc" >/dev/null 2>&1 & wm=\$!
sleep 1
"$here/build/tovel" "$file" & app=\$!
sleep 3
import -window root "$out"
convert "$out" -trim +repage "$out"
kill \$app \$wm
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 700x330x24" "$work/inner.sh"
echo "wrote $out"

# SPDX-License-Identifier: GPL-3.0-or-later
# What the screenshot scripts do on the virtual screen, sourced by each: the
# window manager's settings outside xvfb-run, the rest inside it.

# twm's own default fonts are not on every machine; "fixed" is.
write_twmrc() {
    printf '%s\n' RandomPlacement NoGrabServer DecorateTransients 'TitleFont "fixed"' 'MenuFont "fixed"' \
        'IconFont "fixed"' 'ResizeFont "fixed"' 'IconManagerFont "fixed"' >"$1"
}

# twm with $WORK/twmrc, then the program on FILE from $HOME as $app; both are
# ended with the script.
start_tovel() {
    twm -f "$WORK/twmrc" >/dev/null 2>&1 & wm=$!
    sleep 1
    cd "$HOME"
    "$HERE/build/tovel" "$1" & app=$!
    trap 'kill $app $wm 2>/dev/null || true' EXIT
    seen=" "
}

# The next window of the program to appear, with a caption (menus and
# tooltips have none): its id in $win.
newwin() {
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
            case "$seen" in *" $id "*) continue ;; esac
            [ -n "$(xdotool getwindowname "$id" 2>/dev/null)" ] || continue
            seen="$seen$id "
            win=$id
            return
        done
        sleep 0.1
    done
    echo "no new window" >&2
    exit 1
}
# twm gives the keyboard to the window under the pointer. (The position
# xdotool reads under a reparenting window manager is off by the title bar,
# so the pointer goes to the middle.)
point() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    sleep 0.4
}
keys() { xdotool key --delay 80 "$@"; sleep 0.8; }

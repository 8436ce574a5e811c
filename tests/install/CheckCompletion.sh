#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of tovel-cli offers what the program takes: its
# commands and kinds as tovel-cli --help names them, option values, and
# GEDCOM files and archives where a FILE belongs. The completion asks the
# tovel-cli found on the PATH, here the one built.
#   CheckCompletion.sh COMPLETION-FILE TOVEL-CLI
set -uo pipefail
completion=$(realpath "$1")
cli=$(realpath "$2")
source /usr/share/bash-completion/bash_completion || { echo "bash-completion is not installed"; exit 1; }
source "$completion"
PATH=$(dirname "$cli"):$PATH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && mkdir sub && touch a.ged B.GED c.gdz notes.txt tree.svg tree.png || exit 1

# The sorted words offered for a line, the cursor at its end.
offered() {
    local line=$1
    COMP_LINE=$line
    COMP_POINT=${#line}
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _tovel_cli tovel-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' '
}

# The commands and kinds from the usage lines of the command table.
help=$("$cli" --help) || { echo "tovel-cli --help failed"; exit 1; }
usage_of() { sed -n "s/^\(usage:\)\? *tovel-cli $1 //p" <<<"$help"; }
sorted() { tr '|' '\n' | LC_ALL=C sort | paste -sd ' '; }
commands=$(sed -n 's/^\(usage:\)\? *tovel-cli \([a-z]\+\) .*/\2/p' <<<"$help" | LC_ALL=C sort | paste -sd ' ')
reports=$(usage_of report | cut -d' ' -f1 | sorted)
lists=$(usage_of list | cut -d' ' -f2 | sorted)
pages=$(usage_of page | cut -d' ' -f2 | sorted)

failures=0
expect() {
    local got
    got=$(offered "$1")
    if [[ $got != "$2" ]]; then
        echo "'$1': offered '$got', expected '$2'"
        failures=$((failures + 1))
    fi
}

[[ $(wc -w <<<"$commands") -eq 12 && -n $reports && -n $lists && -n $pages ]] ||
    { echo "cannot read the commands from tovel-cli --help:"; echo "$help"; exit 1; }
files='B.GED a.ged c.gdz sub'
expect 'tovel-cli ' "$commands"
expect 'tovel-cli --utf8 ' "$commands"
expect 'tovel-cli re' 'relationship report'
expect 'tovel-cli report ' "$reports"
expect 'tovel-cli report Basic ' "$files"
for command in $commands; do
    [[ $command == report ]] || expect "tovel-cli $command " "$files"
done
expect 'tovel-cli info a' 'a.ged'
expect 'tovel-cli list a.ged ' "$lists"
expect 'tovel-cli --surname-style 2 list a.ged --utf8 ALLF' 'ALLFAMS'
expect 'tovel-cli page a.ged ' "$pages"
expect 'tovel-cli page a.ged IND ' ''
expect 'tovel-cli query a.ged ' "$(printf '%s\n' {0..14} | LC_ALL=C sort | paste -sd ' ')"
expect 'tovel-cli --surname-style ' '1 2 3 4 5 6'
expect 'tovel-cli --surname-posn ' '1 2'
expect 'tovel-cli find a.ged --in ' 'F I IF IFSN N S'
expect 'tovel-cli find a.ged --' '--byte-order --case --fold --help --in --lang --limits --sounds --surname-posn --surname-style --utf8 --whole'
expect 'tovel-cli find a.ged --sounds ' 'dm soundex'
expect 'tovel-cli query a.ged 4 --current-' '--current-family --current-individual'
expect 'tovel-cli tree a.ged 11 --' '--byte-order --eldest --help --lang --limits --png --surname-posn --surname-style --svg --utf8 --whole'
expect 'tovel-cli tree a.ged 11 --svg ' 'sub tree.svg'
expect 'tovel-cli tree a.ged 11 --png ' 'sub tree.png'
expect 'tovel-cli --' '--byte-order --help --lang --limits --surname-posn --surname-style --utf8 --version --whole'
expect 'tovel-cli info --' '--byte-order --help --lang --limits --surname-posn --surname-style --utf8 --whole'
expect 'tovel-cli --eldest tree ' "$files"
expect 'tovel-cli find a.ged -- ' ''
expect 'tovel-cli tree a.ged --png x.png 11 --svg ' 'sub tree.svg'
expect 'tovel-cli bogus ' ''

[[ $failures -eq 0 ]] || exit 1
echo "completion offers what tovel-cli takes"

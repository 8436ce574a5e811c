# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for tovel-cli                             -*- shell-script -*-
# tovel-cli itself says what to offer (tovel-cli --complete WORDS...), from
# its command table and report registry, so that the completion knows every
# command, kind and option the program takes: "words" and the words, or
# "files EXT" where a file belongs.

_tovel_cli()
{
    local cur prev words cword
    _init_completion || return

    local -a reply
    mapfile -t reply < <("${words[0]}" --complete "${words[@]:1:cword}" 2>/dev/null)
    case ${reply[0]-} in
        files\ *) _filedir "${reply[0]#files }" ;;
        words) COMPREPLY=($(compgen -W "${reply[*]:1}" -- "$cur")) ;;
    esac
} &&
    complete -F _tovel_cli tovel-cli

# ex: filetype=sh

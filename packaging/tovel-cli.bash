# bash completion for tovel-cli                             -*- shell-script -*-
# Commands, their report, list and record kinds and question numbers, and
# GEDCOM files (.ged) and GEDZIP archives (.gdz) where a FILE belongs.

_tovel_cli()
{
    local cur prev words cword
    _init_completion || return

    case $prev in
        --surname-style)
            COMPREPLY=($(compgen -W '1 2 3 4 5 6' -- "$cur"))
            return
            ;;
        --surname-posn)
            COMPREPLY=($(compgen -W '1 2' -- "$cur"))
            return
            ;;
        --in)
            COMPREPLY=($(compgen -W 'I F S N IF IFSN' -- "$cur"))
            return
            ;;
        --png)
            _filedir png
            return
            ;;
        --svg)
            _filedir svg
            return
            ;;
        --current-individual | --current-family)
            return
            ;;
    esac

    # The command and its arguments before the word being completed, the
    # options (and the values of those that take one) left out: options may
    # stand anywhere on the line.
    local -a args=()
    local i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --surname-style | --surname-posn | --in | --png | --svg | \
                --current-individual | --current-family)
                ((i++))
                ;;
            -*) ;;
            *) args+=("${words[i]}") ;;
        esac
    done
    local command=${args[0]-}

    if [[ $cur == -* ]]; then
        local options='--utf8 --limits --surname-style --surname-posn'
        case $command in
            find) options+=' --in --case' ;;
            query) options+=' --current-individual --current-family' ;;
            tree) options+=' --eldest --png --svg' ;;
        esac
        ((cword == 1)) && options+=' --help --version'
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi

    # Which argument of the command is being completed: 1 is the first.
    case $command:${#args[@]} in
        :0)
            COMPREPLY=($(compgen -W 'info report relationship list page find
                query counts tree html' -- "$cur"))
            ;;
        report:1)
            COMPREPLY=($(compgen -W 'Basic GivenNames ChildNaming
                GedcomIntegrity' -- "$cur"))
            ;;
        info:1 | report:2 | relationship:1 | list:1 | page:1 | find:1 | \
            query:1 | counts:1 | tree:1 | html:1)
            _filedir 'ged|gdz'
            ;;
        list:2)
            COMPREPLY=($(compgen -W 'ALLINDS ALLFAMS ALLSOUR ALLNOTS ALLOCCU
                ALLBIRT ALLDEAT ALLMARR' -- "$cur"))
            ;;
        page:2)
            COMPREPLY=($(compgen -W 'IND FAM SOU NOT' -- "$cur"))
            ;;
        query:2)
            COMPREPLY=($(compgen -W '{0..14}' -- "$cur"))
            ;;
    esac
} &&
    complete -F _tovel_cli tovel-cli

# ex: filetype=sh

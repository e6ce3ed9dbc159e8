# bash completion for kuiretto-gen
#
# The options, their fixed choices (shown as A|B|C) and the options taking a
# FILE are read from the program's own --help, so they cannot drift from it; the
# names of the presets from its --list-presets, with the --presets FILE given.

_kuiretto_gen()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local help
    help=$("$1" --help 2>/dev/null) || return

    # "  --pad none|space|zero=none  ..." and "  --output FILE  ..."
    local value=
    [[ $prev =~ ^--[a-z-]+$ ]] &&
        value=$(sed -n "s/^ *\(-[a-z],\)\{0,1\}${prev} \([^ =]*\).*/\2/p" <<<"$help")
    case $value in
        NAME)
            local presets=() i
            for ((i = 1; i < COMP_CWORD - 1; i++)); do
                [[ ${COMP_WORDS[i]} == --presets ]] && presets=(--presets "${COMP_WORDS[i + 1]}")
            done
            COMPREPLY=($(compgen -W "$("$1" --list-presets "${presets[@]}" 2>/dev/null | cut -d' ' -f1)" -- "$cur"))
            return ;;
        FILE)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return ;;
        *'|'*)
            COMPREPLY=($(compgen -W "${value//|/ }" -- "$cur"))
            return ;;
        [0-9]*..[0-9]*)
            COMPREPLY=($(compgen -W "$(seq "${value%..*}" "${value#*..}")" -- "$cur"))
            return ;;
        ?*)
            return ;;  # a number or a text
    esac

    COMPREPLY=($(compgen -W "$(grep -o -- '--[a-z-]*' <<<"$help" | sort -u)" -- "$cur"))
}
complete -F _kuiretto_gen kuiretto-gen

#!/usr/bin/env bash
# Checks the four layers over the #include lines: runtime/ < kit/ < the activities < app/, each
# looking only down. A file may include its own layer and those below; an activity (the
# nearest folder with a CMakeLists.txt under a top folder that is none of the others) includes
# no other activity's files, since what activities share lives in kit/. No layer includes
# tests/ or bench/. tools/, tests/ and bench/ stand outside the layers and may include
# anything. Prints every include that breaks a rule and fails if there is one.
#
#   tools/check-layers.sh [ROOT]    ROOT: the source tree, by default this repository
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# The layer of a top folder: 0 runtime, 1 kit, 2 an activity, 3 app; "outside" for tools/,
# tests/ and bench/; "" for anything else (a generated or a system header).
layer_of_top() {
    case $1 in
        runtime) echo 0 ;;
        kit) echo 1 ;;
        app) echo 3 ;;
        tools | tests | bench) echo outside ;;
        *) if [[ -n ${activity_tops[$1]:-} ]]; then echo 2; fi ;;
    esac
}

# The activity a path belongs to: its nearest folder with a CMakeLists.txt, else its top folder.
activity_of() {
    local dir=${1%/*}
    while [[ $dir == */* && ! -f $dir/CMakeLists.txt ]]; do dir=${dir%/*}; done
    if [[ -f $dir/CMakeLists.txt ]]; then echo "$dir"; else echo "${1%%/*}"; fi
}

# The activities' top folders: every top folder with sources that is no other layer and does
# not stand outside.
declare -A activity_tops=()
for dir in */; do
    top=${dir%/}
    case $top in
        runtime | kit | app | tools | tests | bench | assets | cmake | build*) continue ;;
    esac
    if [[ -n $(find "$top" \( -name '*.cpp' -o -name '*.h' \) -print -quit) ]]; then
        activity_tops[$top]=1
    fi
done

names=(runtime/ kit/ "an activity" app/)
faults=0
while IFS= read -r file; do
    file=${file#./}
    from=$(layer_of_top "${file%%/*}")
    [[ $from == 0 || $from == 1 || $from == 2 || $from == 3 ]] || continue
    line_no=0
    while IFS= read -r line; do
        line_no=$((line_no + 1))
        [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
        included=${BASH_REMATCH[1]}
        [[ $included == */* ]] || continue
        to=$(layer_of_top "${included%%/*}")
        fault=""
        if [[ $to == outside ]]; then
            [[ ${included%%/*} == tools ]] || fault="a layer includes ${included%%/*}/"
        elif [[ -z $to ]]; then
            continue
        elif ((to > from)); then
            fault="${names[from]} includes ${names[to]}, a layer above it"
        elif ((to == 2 && from == 2)); then
            mine=$(activity_of "$file")
            theirs=$(activity_of "$included")
            [[ $mine == "$theirs" ]] || fault="$mine includes another activity, $theirs"
        fi
        if [[ -n $fault ]]; then
            echo "$file:$line_no: #include \"$included\": $fault"
            faults=$((faults + 1))
        fi
    done <"$file"
done < <(find . -type d \( -name 'build*' -o -name assets -o -name '.*' \) ! -name . -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' \) -print | sort)

if ((faults > 0)); then
    echo "check-layers: $faults include(s) break the layers" >&2
    exit 1
fi
echo "check-layers: every include looks down"

#!/usr/bin/env bash
# The layer check: it passes on a small tree whose includes all look down, fails on each
# include planted against a rule (naming the file), and passes on the real tree.
#
#   check_layers_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
check=$source_dir/tools/check-layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

failures=0
expect() {  # expect pass|fail WHAT [grep pattern of the output]
    local want=$1 what=$2 pattern=${3:-}
    local out rc=0
    out=$(bash "$check" "$tree" 2>&1) || rc=$?
    if [[ $want == pass && $rc -ne 0 ]] || [[ $want == fail && $rc -eq 0 ]]; then
        echo "FAIL: $what: expected the check to $want, it said:"
        echo "$out"
        failures=$((failures + 1))
    elif [[ -n $pattern ]] && ! grep -q -- "$pattern" <<<"$out"; then
        echo "FAIL: $what: the check did not name $pattern, it said:"
        echo "$out"
        failures=$((failures + 1))
    fi
}

# A tree of the four layers, two activities (one of two parts), and a test.
mkdir -p "$tree"/{runtime,kit,app,shell,games/ball,games/kite,tests}
touch "$tree"/{shell,games/ball,games/kite}/CMakeLists.txt
echo '#include <vector>' >"$tree/runtime/room.h"
echo '#include "runtime/room.h"' >"$tree/kit/layout.h"
printf '#include "kit/layout.h"\n#include "runtime/room.h"\n' >"$tree/shell/menu.cpp"
printf '#include "games/ball/ball.h"\n#include "kit/layout.h"\n' >"$tree/games/ball/ball.cpp"
echo '#include "kit/layout.h"' >"$tree/games/ball/ball.h"
echo '#include "tools/cook/drawing.h"' >"$tree/games/kite/kite_drawing.cpp"
printf '#include "games/ball/ball.h"\n#include "shell/menu.h"\n' >"$tree/app/table.h"
printf '#include "app/table.h"\n#include "games/kite/kite.h"\n' >"$tree/tests/all_test.cpp"
expect pass "a tree whose includes look down"

# Each planted include breaks one rule; it is taken out again before the next.
plant() {  # plant FILE INCLUDE WHAT
    local file=$tree/$1 saved
    saved=$(cat "$file")
    echo "#include \"$2\"" >>"$file"
    expect fail "$3" "$1:"
    printf '%s\n' "$saved" >"$file"
}
plant runtime/room.h kit/layout.h "the runtime including the kit"
plant kit/layout.h shell/menu.h "the kit including an activity"
plant kit/layout.h app/table.h "the kit including the app"
plant shell/menu.cpp app/table.h "an activity including the app"
plant shell/menu.cpp games/ball/ball.h "an activity including another"
plant games/kite/kite_drawing.cpp games/ball/ball.h "a part including its neighbour part"
plant games/ball/ball.cpp tests/all_test.cpp "a layer including a test"
expect pass "the tree once every planted include is gone"

# The real tree.
rc=0
out=$(bash "$check" "$source_dir" 2>&1) || rc=$?
if [[ $rc -ne 0 ]]; then
    echo "FAIL: the source tree breaks the layers:"
    echo "$out"
    failures=$((failures + 1))
fi

if ((failures > 0)); then exit 1; fi
echo "the layer check passes and fails as it should"

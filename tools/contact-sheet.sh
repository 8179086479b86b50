#!/usr/bin/env bash
# Snapshots every room whose name matches PATTERN (an extended regular expression, whole
# name) at FRAME and tiles them into OUT.png, eight to a row: a look at a whole activity at
# once. Usage: tools/contact-sheet.sh OUT.png FRAME PATTERN [BUILD]   (BUILD: build)
set -euo pipefail
out=$1 frame=$2 pattern=$3 build=${4:-build}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
n=0
while read -r room; do
  n=$((n + 1))
  "$build/bin/snapshot" "$room" "$frame" "$shots/$(printf %03d "$n")_$room.png" 2>/dev/null
done < <("$build/bin/snapshot" --rooms | grep -E "^($pattern)\$")
[ "$n" -gt 0 ] || { echo "contact-sheet: no room matches $pattern" >&2; exit 1; }
"$build/bin/contact_sheet" "$out" 8 320 "$shots"/*.png
echo "$out: $n rooms"

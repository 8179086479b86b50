#!/usr/bin/env bash
# compare-stdlibs.sh [JOBS]: builds `replay` with clang against libc++ (the libcxx preset) and
# compares its output on a walk through every room, byte for byte, with the release build's
# (GCC and libstdc++): a seed must give the same session whichever standard library the app is
# built with. Needs the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}

cmake --preset libcxx >/dev/null
cmake --build --preset libcxx -j "$jobs"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/bin/snapshot --rooms >"$work/rooms.txt"
bash tools/walk-script.sh "$work/rooms.txt" >"$work/walk.txt"
build/bin/replay "$work/walk.txt" >"$work/libstdc++.out"
build-libcxx/bin/replay "$work/walk.txt" >"$work/libc++.out"

if ! cmp "$work/libstdc++.out" "$work/libc++.out"; then
  echo "compare-stdlibs: FAILED: replay built against libc++ departs from the GCC build on the" \
    "walk through every room; the first differing lines (< libstdc++, > libc++):" >&2
  diff "$work/libstdc++.out" "$work/libc++.out" | head -n 8 >&2 || true
  exit 1
fi
echo "compare-stdlibs: replay gives the same $(wc -l <"$work/libc++.out") lines with libstdc++" \
  "and libc++ on a walk through all $(wc -l <"$work/rooms.txt") rooms"

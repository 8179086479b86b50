#!/usr/bin/env bash
# Sets up the machine, checks the code's format, then builds and runs every test twice: in
# the release build (build/, with the cooked assets) and in a debug build under
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/); between the two, compares
# replay built against libc++ (build-libcxx/) with the release build's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
jobs=$(nproc)

# The code keeps the checked-in .clang-format.
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
# Every include looks down the layers.
bash tools/check-layers.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
# A seed gives the same session against libc++ as against libstdc++.
bash tools/compare-stdlibs.sh "$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

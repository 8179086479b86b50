#!/usr/bin/env bash
# Sets up the machine, builds the app and cooks its assets, then opens it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/bin/little-numbers

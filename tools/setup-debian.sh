#!/usr/bin/env bash
# Installs what the build needs on a Debian 12 machine: Debian's packages (with sudo when
# not root) and the pinned emoji artwork from npm. Installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config git clang-format
  clang libc++-dev libc++abi-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev
  libcairo2-dev librsvg2-dev libsndfile1-dev libpng-dev fonts-sil-andika
  festival festvox-us-slt-hts sox
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js and npm may come from elsewhere than Debian's packages; only the commands count.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if ((${#missing[@]})); then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -d assets/emoji/node_modules/@svgmoji/noto ]; then
  (cd assets/emoji && npm ci --no-audit --no-fund --loglevel=error)
fi

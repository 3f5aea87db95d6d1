#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
cirrovane_install_missing "${cirrovane_packages[@]}"
cmake --preset release >/dev/null
cmake --build --preset release
# The game reads its enemy pictures from the current directory.
cd src/assets
exec ../../build/release/cirrovane "$@"

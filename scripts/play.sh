#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
cirrovane_install_missing "${cirrovane_packages[@]}"
cmake --preset release >/dev/null
cmake --build --preset release
# The game reads its enemy pictures from, and saves into, the current
# directory: give it a folder of its own that survives rebuilds.
play_dir="${XDG_DATA_HOME:-$HOME/.local/share}/cirrovane"
mkdir -p "$play_dir"
cp src/assets/ship[2-6].bmp "$play_dir"/
cd "$play_dir"
exec "$OLDPWD/build/release/cirrovane" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The game plays in the player's data folder, found from XDG_DATA_HOME or HOME;
# without either there is nowhere to keep its pictures and saves.
if [ -z "${XDG_DATA_HOME:-}" ] && [ -z "${HOME:-}" ]; then
  echo "play.sh: HOME is not set; set HOME (or XDG_DATA_HOME) to the folder under which" \
    "the game may keep its pictures and saves" >&2
  exit 1
fi
play_dir="${XDG_DATA_HOME:-$HOME/.local/share}/cirrovane"
source scripts/deps.sh
cirrovane_install_missing "${cirrovane_packages[@]}"
cmake --preset release >/dev/null
cmake --build --preset release
# The game reads its enemy pictures from, and saves into, the current
# directory: give it a folder of its own that survives rebuilds.
mkdir -p "$play_dir"
cp src/assets/ship[2-6].bmp "$play_dir"/
cd "$play_dir"
exec "$OLDPWD/build/release/cirrovane" "$@"

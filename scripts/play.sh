#!/usr/bin/env bash
# Installs what the game needs and is missing (no test tools), builds the game
# alone (no tests) and starts it in the player's folder, as the desktop menu
# does.
set -euo pipefail
cd "$(dirname "$0")/.."
# The game plays in the player's data folder, the same one its --player-folder
# picks: XDG_DATA_HOME when it is absolute, else under HOME. Without either
# there is nowhere to keep its pictures and saves.
case "${XDG_DATA_HOME:-}" in
  /*) play_dir=$XDG_DATA_HOME/cirrovane ;;
  *)
    if [ -z "${HOME:-}" ]; then
      echo "play.sh: HOME is not set; set HOME (or XDG_DATA_HOME) to the folder under which" \
        "the game may keep its pictures and saves" >&2
      exit 1
    fi
    play_dir=$HOME/.local/share/cirrovane
    ;;
esac
# shellcheck source-path=SCRIPTDIR source=deps.sh
source scripts/deps.sh
cirrovane_install_missing "${cirrovane_game_packages[@]}"
echo "Building Cirrovane (the first time takes a few minutes)…"
cmake --preset play >/dev/null
cmake --build --preset play
echo "Starting Cirrovane; it saves in $play_dir"
exec build/play/cirrovane --player-folder "$@"

#!/usr/bin/env bash
# Takes a picture of the game's window on a virtual X server, with the pointer
# over the battle area so that the move preview shows, and writes it to
# docs/screenshot.png.
#
# Usage: scripts/screenshot.sh [path-to-cirrovane-binary]
# Without a path it takes build/release/cirrovane, else build/ci/cirrovane.
# Needs Xvfb, xauth, xdotool and ImageMagick's import.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${CIRROVANE_SCREENSHOT_GAME:-}" ]; then
  if [ $# -ge 1 ]; then
    game=$1
  elif [ -x "$root/build/release/cirrovane" ]; then
    game=$root/build/release/cirrovane
  else
    game=$root/build/ci/cirrovane
  fi
  if [ ! -x "$game" ]; then
    echo "no game at $game: build it with 'cmake --preset release &&" \
      "cmake --build --preset release', or give its path" >&2
    exit 1
  fi
  for tool in Xvfb xauth xdotool import; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is missing (apt-get install xvfb xauth xdotool imagemagick)" >&2
      exit 1
    fi
  done
  mkdir -p "$root/docs"
  # Run the rest of this script on its own X server. A 24-bit screen: the
  # default of 8 bits would change the colours.
  CIRROVANE_SCREENSHOT_GAME=$(realpath "$game") \
    exec bash "$root/scripts/with_xvfb.sh" 800x600x24 bash "$0"
fi

# From here on the script runs on the virtual X server.
game=$CIRROVANE_SCREENSHOT_GAME
out=$root/docs/screenshot.png

# shellcheck source-path=SCRIPTDIR source=../tests/support/test_helpers.sh
source "$root/tests/support/test_helpers.sh"

# The game reads its enemy pictures from the current directory.
cp "$root"/src/assets/ship[2-6].bmp "$work"/
cd "$work"
"$game" &
pid=$!

wait_for_window 30 || exit 1

# The battle area is 400 x 200 at (16, 16) below the menu bar; a point near
# its lower middle is in it whatever the height of the menu bar. Moving there
# draws the ghost ship and the blue line of the move order.
xdotool mousemove --window "$wid" 216 200
sleep 1
import -window "$wid" "$out"
echo "wrote $out"

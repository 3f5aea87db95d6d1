#!/usr/bin/env bash
# Runs the real game at twice the size on a virtual X server
# (scripts/with_xvfb.sh starts one), as on a high-density screen, and checks
# a screenshot of it: the window and its battle area are exactly twice their
# size, and the player's airship is crisp pixel art, each of its pixels a
# 2 x 2 block of exactly its colour, standing on a whole pixel of the battle
# area.
#
# Usage: crisp_at_scale_2.sh GAME FIND_PICTURE ASSETS_DIR
# Set CIRROVANE_SCREENSHOT to a file name to keep the last screenshot taken.
# shellcheck disable=SC2119 # verdict's and wait_for_window's arguments are optional
set -euo pipefail

game=$(realpath "$1")
find_picture=$(realpath "$2")
assets=$(realpath "$3")
scale=2

# shellcheck source-path=SCRIPTDIR source=../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"
on_exit() {
  if [ -n "${CIRROVANE_SCREENSHOT:-}" ] && [ -f "$work/window.png" ]; then
    cp "$work/window.png" "$CIRROVANE_SCREENSHOT"
  fi
}

# The game reads its enemy pictures from the current directory.
cp "$assets"/ship[2-6].bmp "$work"/
cd "$work"

# The pointer stays off the battle area, where hovering would draw the preview
# of a move over the airship.
xdotool mousemove 1270 1010

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$game" &
pid=$!
wait_for_window || verdict

# Takes a screenshot of the window and looks for the player's airship on it.
# Sets sky_x, sky_y, sky_w, sky_h (the battle area, in window pixels), ship_x,
# ship_y (the best match) and wrong (how many pixels differ there).
look() {
  measure_window
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage \
    "$work/window.png"
  local found
  found=$("$find_picture" "$work/window.png" "$assets/player.bmp" "$scale" || true)
  read -r sky_x sky_y sky_w sky_h ship_x ship_y wrong <<<"${found:-0 0 0 0 -1 -1 -1}"
}

# Waits until the battle area is drawn whole, so that the checks do not race
# the first paint on a busy machine.
for _ in $(seq 50); do
  look
  [ "$sky_w" -eq 800 ] && [ "$sky_h" -eq 400 ] && break
  sleep 0.2
done

# Where the game puts the ships is random, and another ship or its label can
# cover part of the player's: then a new game places them again, with the
# restart button, "最初から" at (344, 16) in the panel at (8, 224), 65 x 25.
# Blurring or misplacing would spoil every try, not one in a few.
client_top=$((sky_y - 16 * scale))
for try in $(seq 8); do
  [ "$wrong" = 0 ] && break
  echo "try $try: the closest match to the airship, at $ship_x,$ship_y, has $wrong wrong pixels"
  xdotool mousemove --window "$wid" $(((8 + 344 + 32) * scale)) \
    $((client_top + (224 + 16 + 12) * scale)) click 1
  xdotool mousemove 1270 1010
  sleep 0.3
  look
done

echo "window ${win_w}x${win_h}; battle area ${sky_w}x${sky_h} at ${sky_x},${sky_y};" \
  "airship at ${ship_x},${ship_y} with ${wrong} wrong pixels"

# The battle area stands at (8, 16) inside the frame at (8, 0) of the client
# area: 16 logical pixels, so 32 here, right of and below the client's corner.
{ [ "$sky_w" -eq 800 ] && [ "$sky_h" -eq 400 ]; } || fail "battle area is ${sky_w}x${sky_h}"
[ "$sky_x" -eq $((16 * scale)) ] || fail "battle area starts ${sky_x} pixels into the window"
client_top=$((sky_y - 16 * scale))
client_h=$((win_h - client_top))
[ "$client_top" -gt 0 ] || fail "no menu bar above the client area"
[ "$win_w" -eq $((433 * scale)) ] || fail "client area is $win_w wide"
[ "$client_h" -eq $((313 * scale)) ] ||
  fail "client area is $client_h high below a menu bar of $client_top"
echo "client area ${win_w}x${client_h} below a menu bar of ${client_top}"

if [ "$wrong" = 0 ]; then
  # Every position in the game is a whole logical pixel.
  { [ $(((ship_x - sky_x) % scale)) -eq 0 ] && [ $(((ship_y - sky_y) % scale)) -eq 0 ]; } ||
    fail "the airship stands between logical pixels, at $((ship_x - sky_x)),$((ship_y - sky_y))"
else
  fail "the player's airship is nowhere drawn crisply at scale $scale"
fi

verdict

#!/usr/bin/env bash
# Runs the real game on a virtual X server (scripts/with_xvfb.sh starts one):
# measures the client area of its window, checks the battle area on a
# screenshot, and ends the game the ways a player does, each of which must end
# the program with status 0. The cases that end it during a turn wait until the
# turn is under way before they act, and confirm from the game's own report
# that the input arrived while the prompt read 行動中. Nothing of this may
# write to the game's folder: not a save on the way out, not a file left half
# written.
#
# Usage: window_under_xvfb.sh GAME CLOSE_REQUEST ASSETS_DIR
# Set CIRROVANE_SCREENSHOT to a file name to keep a screenshot of the window.
# shellcheck disable=SC2119 # verdict's and wait_for_window's arguments are optional
set -euo pipefail

game=$(realpath "$1")
close_request=$(realpath "$2")
assets=$(realpath "$3")
sky='#E0F0FF'

# shellcheck source-path=SCRIPTDIR source=../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"
folder=$work/game
shots=$work/shots
mkdir "$folder" "$shots"

# The game reads its enemy pictures from the current directory and keeps its
# save there; a save from an earlier session lies ready.
cp "$assets"/ship[2-6].bmp "$folder"/
printf '%s\r\n' 7 250 45 35 200 3 12 4 0 10 2 1234 6 5 1 8 9 >"$folder/spdata.txt"

# Every entry of the game's folder with its kind, and every file's checksum.
contents() {
  (
    cd "$folder"
    find . -mindepth 1 -printf '%y %p\n' | LC_ALL=C sort
    find . -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum
  )
}
contents_before=$(contents)
cd "$folder"

starts=0
start_game() {
  starts=$((starts + 1))
  report=$work/report-$starts.txt
  # A script's background job starts with SIGINT ignored, and the game keeps
  # a signal ignored that it was started with; from a terminal it is not.
  CIRROVANE_REPORT_PROMPT=1 env --default-signal=INT "$game" >"$report" &
  pid=$!
  wait_for_window || verdict
}

# Takes a screenshot of the window and finds the sky-coloured rectangle in it.
# Sets sky_x, sky_y, sky_w, sky_h, sky_share (per cent of the rectangle in the
# sky colour) and sky_edges (per cent of its top, left and bottom edges).
find_battle_area() {
  import -window root "$shots/screen.png"
  convert "$shots/screen.png" -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage \
    "$shots/window.png"
  read -r sky_x sky_y sky_w sky_h sky_share sky_edges < <(
    convert "$shots/window.png" -depth 8 txt:- | awk -v sky="$sky" '
      NR > 1 {
        split($1, xy, /[,:]/)
        x = xy[1] + 0; y = xy[2] + 0
        is_sky[x, y] = ($3 == sky)
        if ($3 == sky) {
          if (n == 0 || x < x0) x0 = x; if (n == 0 || x > x1) x1 = x
          if (n == 0 || y < y0) y0 = y; if (n == 0 || y > y1) y1 = y
          n++
        }
      }
      END {
        if (n == 0) { print "0 0 0 0 0 0"; exit }
        edge = 0; edge_sky = 0
        for (x = x0; x <= x1; x++) { edge += 2; edge_sky += is_sky[x, y0] + is_sky[x, y1] }
        for (y = y0; y <= y1; y++) { edge++; edge_sky += is_sky[x0, y] }
        w = x1 - x0 + 1; h = y1 - y0 + 1
        printf "%d %d %d %d %d %d\n", x0, y0, w, h, 100 * n / (w * h), 100 * edge_sky / edge
      }')
}

# Waits until the window shows its battle area whole, so that measurements and
# clicks do not race the first paint on a busy machine.
wait_until_drawn() {
  for _ in $(seq 50); do
    measure_window
    find_battle_area
    [ "$sky_w" -eq 400 ] && [ "$sky_h" -eq 200 ] && return 0
    sleep 0.2
  done
}

# 1. The window, its client area and the battle area; then the close box.
start_game
wait_until_drawn
if [ -n "${CIRROVANE_SCREENSHOT:-}" ]; then cp "$shots/window.png" "$CIRROVANE_SCREENSHOT"; fi
echo "window ${win_w}x${win_h}; sky ${sky_w}x${sky_h} at ${sky_x},${sky_y};" \
  "${sky_share}% sky, edges ${sky_edges}%"

# The battle area is exactly 400 x 200 and stands at (8, 16) inside the frame
# at (8, 0) of the client area, so the client area starts 16 pixels above and
# to the left of it: what lies above that is the menu bar.
{ [ "$sky_w" -eq 400 ] && [ "$sky_h" -eq 200 ]; } || fail "battle area is ${sky_w}x${sky_h}"
[ "$sky_share" -ge 90 ] || fail "only ${sky_share}% of the battle area is sky"
[ "$sky_edges" -eq 100 ] || fail "the battle area's edges are ${sky_edges}% sky"
[ "$sky_x" -eq 16 ] || fail "battle area starts ${sky_x} pixels into the window"
client_top=$((sky_y - 16))
client_h=$((win_h - client_top))
[ "$client_top" -gt 0 ] || fail "no menu bar above the client area"
[ "$win_w" -eq 433 ] || fail "client area is $win_w wide"
[ "$client_h" -eq 313 ] || fail "client area is $client_h high below a menu bar of $client_top"
echo "client area ${win_w}x${client_h} below a menu bar of ${client_top}"

"$close_request" "$wid"
expect_clean_exit "close box"
interrupted=$(grep '^interrupted' "$report" || true)
[ -z "$interrupted" ] || fail "close box: a handler was cut short with no turn under way: $interrupted"

# Starts a turn, the move and the firing order in the battle area, and waits
# until the prompt shows it under way.
start_turn() {
  for _ in 1 2; do
    xdotool mousemove --window "$wid" 200 $((client_top + 16 + 100)) click 1
    sleep 0.1
  done
  wait_for_report "prompt 行動中" || fail "$1: no turn started (the game reported: $(reported))"
}

last_prompt() { grep '^prompt ' "$report" | tail -n 1; }

# 2. The quit button, "終了" at (344, 48) in the panel at (8, 224), 65 x 25.
start_game
wait_until_drawn
xdotool mousemove --window "$wid" $((8 + 344 + 32)) $((client_top + 224 + 48 + 12)) click 1
expect_clean_exit "quit button"

# 3. The close box pressed while a turn is playing: the request arrives during
# the turn and ends the program at once, without waiting for the turn's end.
start_game
wait_until_drawn
start_turn "close box during a turn"
"$close_request" "$wid"
expect_clean_exit "close box during a turn"
grep -qxF "interrupted 行動中" "$report" ||
  fail "close box during a turn: the turn was not cut short ($(reported))"

# 4. Asked to stop by its session (SIGTERM) or a terminal (SIGINT) in the
# middle of a turn: the signal does not wait, the turn unwinds at once and the
# program ends with status 0.
for signal in TERM INT; do
  start_game
  wait_until_drawn
  start_turn "SIG$signal during a turn"
  kill -s "$signal" "$pid"
  expect_clean_exit "SIG$signal during a turn"
  grep -qxF "interrupted 行動中" "$report" ||
    fail "SIG$signal during a turn: the signal did not cut the turn short ($(reported))"
done

# Nothing was saved on the way out and nothing is left half written: the
# game's folder holds what it held before, byte for byte.
contents_after=$(contents)
[ "$contents_after" = "$contents_before" ] ||
  fail "the game's folder changed: $(diff <(echo "$contents_before") <(echo "$contents_after") | grep '^[<>]' | paste -sd '|')"

verdict

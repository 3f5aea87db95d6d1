#!/usr/bin/env bash
# Plays the real game with key presses only, on a virtual X server of a
# 1920 x 1080 screen (scripts/with_xvfb.sh starts one, with settings of its
# own): the first start opens the window at 2×, with the keys on the battle
# area; the first arrow moves the sight, Space on ブースター spends a booster,
# Space, the arrows and Enter give both orders of a whole turn, during which
# Ctrl+S waits and brings its box up over the turn's end; Ctrl+O loads a save,
# the keys buy an item on the refit screen, and Ctrl+S saves it, which shows
# in the file; Ctrl+Q quits with status 0. The game's own report of what it
# draws (the prompt, the booster's caption, the sight) says where each key
# has landed.
#
# Usage: keyboard_under_xvfb.sh GAME
# shellcheck disable=SC2119 # verdict's and wait_for_window's arguments are optional
set -euo pipefail

game=$(realpath "$1")
# shellcheck source-path=SCRIPTDIR source=../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"

# A save at stage 7 with 1234 points to spend and no burst shells.
cd "$work"
printf '%s\r\n' 7 250 45 35 200 3 12 4 0 10 2 1234 6 5 1 8 9 >spdata.txt
report=$work/report.txt
CIRROVANE_REPORT_PROMPT=1 "$game" >"$report" &
pid=$!
wait_for_window || verdict

keys() {
  xdotool key --delay 60 "$@"
  sleep 0.3
}

# The first start on 1920 x 1080: twice the 433-pixel width.
sleep 1
measure_window
[ "$win_w" -eq 866 ] || fail "the first start opened ${win_w} pixels wide, not 2 × 433"

# With no window manager the X focus does not come back to the window when a
# message box closes; a window manager would give it back.
refocus() {
  sleep 0.3
  xdotool windowfocus --sync "$wid"
  sleep 0.3
}
refocus

# A whole turn. The window opens with the focus on the battle area: the first
# key, an arrow, moves the sight from the ship. Tab goes on to the panel's
# first button, ブースター, where Space spends a booster and gives no order;
# Shift+Tab goes back, and Space there gives the move order where the sight
# stands. The arrows aim up and Enter fires.
sight=
for _ in $(seq 100); do
  sight=$(awk '$1 == "sight" { print $2, $3; exit }' "$report")
  [ -n "$sight" ] && break
  sleep 0.05
done
[ -n "$sight" ] || fail "the sight was never shown (the game reported: $(reported))"
read -r sight_x sight_y <<<"${sight:-0 0}"
keys Right
wait_for_report "sight $((sight_x + 1)) $sight_y" ||
  fail "the first key, Right, did not move the sight (the game reported: $(reported))"
keys Tab space
wait_for_report "booster ブースター 2" ||
  fail "Space on ブースター spent no booster (the game reported: $(reported))"
keys shift+Tab space
wait_for_report "prompt 攻撃指令" || fail "Space gave no move order (the game reported: $(reported))"
keys shift+Up shift+Up Up
keys Return
wait_for_report "prompt 行動中" || fail "Enter gave no attack order (the game reported: $(reported))"
# Ctrl+S in the middle of the turn waits for its end: the window shows the
# next move order and turn 2 before the caution box comes up over it.
xdotool key ctrl+s
[ "$(grep -c -xF "prompt 移動指令" "$report")" -eq 1 ] ||
  echo "note: the turn had ended before Ctrl+S arrived; the order below is then no test"
wait_for_report "prompt 移動指令" 2 || fail "the turn never ended (the game reported: $(reported))"
wait_for_report "box Caution" || fail "Ctrl+S brought no caution box (the game reported: $(reported))"
line_of() { grep -n -xF "$1" "$report" | sed -n "${2:-1}p" | cut -d: -f1; }
turn_shown=$(line_of "turn ターン 2")
prompt_shown=$(line_of "prompt 移動指令" 2)
box_shown=$(line_of "box Caution")
{ [ -n "$turn_shown" ] && [ -n "$prompt_shown" ] && [ -n "$box_shown" ] &&
  [ "$turn_shown" -lt "$box_shown" ] && [ "$prompt_shown" -lt "$box_shown" ]; } ||
  fail "the caution box came up before the turn's end was shown (the game reported: $(reported))"
keys Return
refocus

# A purchase on the refit screen: the load answers Yes with Enter and opens
# the refit screen with the focus on its first button, 飛燕弾+1: Space offers
# it, and eleven Tabs down the columns reach 決定, which Space presses. The
# save, again with Enter for Yes, shows the shell bought for 100 points.
keys ctrl+o
keys Return
refocus
keys space
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
keys ctrl+s
keys Return
refocus
saved=$(tr -d '\r' <spdata.txt | paste -sd ' ')
[ "$saved" = "7 250 45 35 200 3 12 5 0 10 2 1134 6 5 1 8 9" ] ||
  fail "the save after buying a swallow shell reads: $saved"

keys ctrl+q
expect_clean_exit "Ctrl+Q"

verdict "the game reported: $(reported)"

#!/usr/bin/env bash
# Plays the real game with key presses only, on a virtual X server of a
# 1920 x 1080 screen (scripts/with_xvfb.sh starts one, with settings of its
# own): the first start opens the window at 2×, with the keys on the battle
# area; the first arrow moves the sight, Space on ブースター spends a booster,
# Space and the arrows and Enter give both orders of a whole turn; Ctrl+O loads a save,
# the keys buy an item on the refit screen, and Ctrl+S saves it, which shows
# in the file; Ctrl+Q quits with status 0. The game's own report of its
# prompt, its buttons and its sight says where each key has landed.
#
# Usage: keyboard_under_xvfb.sh GAME
set -euo pipefail

game=$(realpath "$1")
work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A save at stage 7 with 1234 points to spend and no burst shells.
cd "$work"
printf '%s\r\n' 7 250 45 35 200 3 12 4 0 10 2 1234 6 5 1 8 9 >spdata.txt
report=$work/report.txt
CIRROVANE_REPORT_PROMPT=1 "$game" >"$report" &
pid=$!
wid=
for _ in $(seq 100); do
  wid=$(xdotool search --onlyvisible --name '^Cirrovane$' 2>/dev/null | head -n1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "FAIL: no window named Cirrovane appeared"; exit 1; }

wait_for_report() {
  for _ in $(seq 400); do
    [ "$(grep -c -xF "$1" "$report")" -ge "${2:-1}" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
reported() { paste -sd '|' "$report"; }
keys() {
  xdotool key --delay 60 "$@"
  sleep 0.3
}

# The first start on 1920 x 1080: twice the 433-pixel width.
sleep 1
width=$(xwininfo -id "$wid" | awk '/Width:/ {print $2}')
[ "$width" -eq 866 ] || fail "the first start opened ${width} pixels wide, not 2 × 433"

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
sight=$(awk '$1 == "sight" { print $2, $3; exit }' "$report")
[ -n "$sight" ] || fail "the sight was never shown (the game reported: $(reported))"
read -r sight_x sight_y <<<"${sight:-0 0}"
keys Right
wait_for_report "sight $((sight_x + 1)) $sight_y" ||
  fail "the first key, Right, did not move the sight (the game reported: $(reported))"
keys Tab space
wait_for_report "button use_booster ブースター 2" ||
  fail "Space on ブースター spent no booster (the game reported: $(reported))"
keys shift+Tab space
wait_for_report "prompt 攻撃指令" || fail "Space gave no move order (the game reported: $(reported))"
keys shift+Up shift+Up Up
keys Return
wait_for_report "prompt 行動中" || fail "Enter gave no attack order (the game reported: $(reported))"
wait_for_report "prompt 移動指令" 2 || fail "the turn never ended (the game reported: $(reported))"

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
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "Ctrl+Q: the game was still running 10 s later"
else
  status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "Ctrl+Q: exit status $status"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s); the game reported: $(reported)"
  exit 1
fi
echo "PASS: a turn, a purchase, a save and quitting by keys alone"

#!/usr/bin/env bash
# Keys held down on the real game, on a virtual X server that repeats a held
# key as a keyboard does (after 660 ms, every 40 ms): Right held moves the
# sight on with every repeat; Ctrl+N held starts one new game, Enter held on
# ブースター spends one booster, and Enter held on the battle area gives the
# move order once and plays no turn. The game's own report of what it draws
# (the prompt, the turn, the booster's caption, the sight) says what each key
# did.
#
# Usage: held_keys_under_xvfb.sh GAME
# shellcheck disable=SC2119 # verdict's and wait_for_window's arguments are optional
set -euo pipefail

game=$(realpath "$1")
# shellcheck source-path=SCRIPTDIR source=../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"

cd "$work"
report=$work/report.txt
CIRROVANE_REPORT_PROMPT=1 "$game" >"$report" &
pid=$!
wait_for_window || verdict
sleep 1
xdotool windowfocus --sync "$wid"
sleep 0.3

# A key held for 1.5 s, long enough for some twenty repeats, then let go.
hold() {
  xdotool keydown "$1"
  sleep 1.5
  xdotool keyup "$1"
  sleep 0.5
}
lines() { grep -c "^$1" "$report" || true; }
last_sight() { awk '$1 == "sight" { x = $2; y = $3 } END { print x, y }' "$report"; }

for _ in $(seq 100); do
  [ "$(lines sight)" -gt 0 ] && break
  sleep 0.05
done
read -r sight_x sight_y <<<"$(last_sight)"
[ -n "$sight_x" ] || fail "the sight was never shown (the game reported: $(reported))"

# The arrows go on with the repeats: the X server repeats held keys.
hold Right
read -r moved_x moved_y <<<"$(last_sight)"
if [ "$((moved_x - ${sight_x:-0}))" -lt 5 ] || [ "$moved_y" != "$sight_y" ]; then
  fail "Right held moved the sight from $sight_x to $moved_x: the X server does not repeat keys"
fi

# Ctrl+N held: one new game, whose sight starts on its own ship.
sights=$(lines sight)
hold ctrl+n
[ "$(($(lines sight) - sights))" -eq 1 ] ||
  fail "Ctrl+N held started $(($(lines sight) - sights)) games, not one (the game reported: $(reported))"

# Enter held on ブースター: one booster, not all three.
xdotool key Tab
sleep 0.3
hold Return
wait_for_report "booster ブースター 2" || fail "Enter held on ブースター spent no booster"
[ "$(lines "booster ブースター [01]")" -eq 0 ] ||
  fail "Enter held on ブースター spent more than one booster (the game reported: $(reported))"

# Enter held on the battle area: the move order, and no turn.
xdotool key shift+Tab
sleep 0.3
hold Return
wait_for_report "prompt 攻撃指令" || fail "Enter held gave no move order (the game reported: $(reported))"
if [ "$(lines "prompt 行動中")" -ne 0 ] || [ "$(lines "turn ターン 2")" -ne 0 ]; then
  fail "Enter held played a turn nobody ordered (the game reported: $(reported))"
fi

xdotool key ctrl+q
expect_clean_exit "Ctrl+Q"

verdict "the game reported: $(reported)"

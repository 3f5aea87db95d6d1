#!/usr/bin/env bash
# The real program started the ways a shell or an archive can leave it:
#   - under nohup, SIGHUP stays ignored, and SIGTERM still ends it cleanly;
#     without nohup a hang-up ends it with status 0;
#   - standing in a folder whose name is not UTF-8 (Shift-JIS, as an archive
#     made elsewhere unpacks), it still finds its pictures in its data folder.
#
# Usage: started_oddly.sh GAME ASSETS_DIR
set -uo pipefail
game=$(realpath "$1")
assets=$(realpath "$2")
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"
export QT_QPA_PLATFORM=offscreen CIRROVANE_REPORT_FIRST_PAINT=1

# Starts a command line in the background from an empty folder and waits for
# the game's first paint; sets pid.
start() { # command...
  rm -rf "$work/play" && mkdir "$work/play"
  (cd "$work/play" && exec "$@" >"$work/out" 2>"$work/err") &
  pid=$!
  for _ in $(seq 100); do
    grep -q first-paint "$work/out" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "$*: the game did not start: $(cat "$work/err")"
  return 1
}

if start nohup "$game"; then
  kill -HUP "$pid"
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "under nohup, a hang-up ended the game"
  kill -TERM "$pid" 2>/dev/null
  wait_for_end
  [ "$status" = 0 ] || fail "under nohup, SIGTERM did not end the game cleanly: $status"
fi
if start "$game"; then
  kill -HUP "$pid"
  wait_for_end
  [ "$status" = 0 ] || fail "a hang-up without nohup: $status"
fi

# The game and its pictures as installed under a Shift-JIS folder: "セーブ".
root=$work/$'\x83\x5a\x81\x5b\x83\x75'
mkdir -p "$root/games" "$root/share/games/cirrovane"
cp "$game" "$root/games/"
cp "$assets"/ship[2-6].bmp "$root/share/games/cirrovane/"
if start "$root/games/$(basename "$game")"; then
  kill -TERM "$pid" 2>/dev/null
  wait_for_end
  if grep -q "no usable" "$work/err"; then
    fail "under a Shift-JIS folder the game did not find its pictures: $(grep -a 'no usable' "$work/err")"
  fi
fi

verdict

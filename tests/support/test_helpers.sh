# shellcheck shell=bash
# Sourced by the test scripts that check the real game, and by
# scripts/screenshot.sh: what they all need, written once. It works with and
# without `set -e`.
#
#   work                 a folder of the script's own, removed when it ends
#   pid                  the game the script started last, stopped when the
#                        script ends if it still runs
#   on_exit              a function the script may define: it runs first when
#                        the script ends, say to keep a screenshot
#   fail MESSAGE         a failed check: says so and counts it; the script
#                        goes on to the next check
#   verdict [DETAIL]     last: "all checks passed", or how many failed (and
#                        the detail) with status 1
#   wait_for_window [S]  sets wid to the game's window once it is shown; a
#                        failed check and false if the game ends first or S
#                        seconds (10) pass: `wait_for_window || verdict` stops
#   measure_window       sets win_x, win_y, win_w, win_h: the window as the X
#                        server has it (with no window manager there is no
#                        frame, so this is the menu bar and the client area)
#   wait_for_report LINE [COUNT]
#                        waits up to 20 s until the game's report, the file
#                        $report, holds the whole line LINE COUNT times (once);
#                        false if the game ends first
#   reported             the report's lines joined by "|", for a message
#   wait_for_end [S]     waits up to S seconds (10) for the game to end; sets
#                        status to its exit status, or to "running"
#   expect_clean_exit HOW [S]
#                        waits up to S seconds (20) for the same, and fails a
#                        check unless the game ended with status 0; one still
#                        running is killed

work=$(mktemp -d)
pid=
failures=0

cleanup() {
  if declare -F on_exit >/dev/null; then on_exit; fi
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

verdict() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed${1:+; $1}"
    exit 1
  fi
  echo "all checks passed"
}

wait_for_window() {
  local tries=$((${1:-10} * 10))
  wid=
  for _ in $(seq "$tries"); do
    kill -0 "$pid" 2>/dev/null || break
    wid=$(xdotool search --onlyvisible --name '^Cirrovane$' 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && return 0
    sleep 0.1
  done
  fail "no window named Cirrovane appeared"
  return 1
}

# shellcheck disable=SC2034 # win_* are read by the script that sourced this
measure_window() {
  local info
  info=$(xwininfo -id "$wid")
  win_x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
  win_y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
  win_w=$(awk '/Width:/ {print $2}' <<<"$info")
  win_h=$(awk '/Height:/ {print $2}' <<<"$info")
}

# shellcheck disable=SC2154 # $report is named by the script that sourced this
wait_for_report() {
  local found running
  for _ in $(seq 400); do
    running=yes
    kill -0 "$pid" 2>/dev/null || running=
    # A game that has just ended may have written the line on its way out.
    found=$(grep -c -xF -- "$1" "$report" 2>/dev/null || true)
    [ "${found:-0}" -ge "${2:-1}" ] && return 0
    [ -n "$running" ] || return 1
    sleep 0.05
  done
  return 1
}

# shellcheck disable=SC2154 # $report is named by the script that sourced this
reported() { paste -sd '|' "$report"; }

wait_for_end() {
  for _ in $(seq $((${1:-10} * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  status=running
  kill -0 "$pid" 2>/dev/null && return 0
  status=0
  wait "$pid" || status=$?
  pid=
}

expect_clean_exit() {
  local seconds=${2:-20}
  wait_for_end "$seconds"
  case $status in
    0) ;;
    running)
      fail "$1: the game was still running $seconds s later"
      kill -KILL "$pid"
      wait "$pid" || true
      pid=
      ;;
    *) fail "$1: exit status $status" ;;
  esac
}

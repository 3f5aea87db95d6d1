#!/usr/bin/env bash
# Runs a command on a virtual X server of its own and stops the server after.
#
# Usage: scripts/with_xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
#
# The server picks a free display itself and names it only once it accepts
# connections, so runs side by side never race for a display number and a
# server slow to start on a busy machine is waited for, not guessed at. Only
# holders of this run's cookie may connect to it. The exit status is the
# command's.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]" >&2
  exit 2
fi
screen=$1
shift

dir=$(mktemp -d)
server=
# shellcheck disable=SC2317 # run by the trap below
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# One cookie for whatever display the server picks: an entry of the wildcard
# family with no display number, which the server loads at its start, before
# its number is known, and the clients match whatever the number turns out to be.
export XAUTHORITY=$dir/Xauthority
touch "$XAUTHORITY"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
mit_magic_cookie_1=4d49542d4d414749432d434f4f4b49452d31
echo "ffff 0000 0000 0012 $mit_magic_cookie_1 0010 $cookie" | xauth -q nmerge -

# The server writes its display number to the pipe when it is ready, or closes
# the pipe unwritten when it cannot start. Without -noreset it would reset
# whenever its last client leaves, and refuse a client connecting meanwhile:
# a game started just as the screenshot tool exits would find no display.
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset -auth "$XAUTHORITY" \
  3>"$dir/display" 2>"$dir/server.log" &
server=$!
number=
read -r -t 60 number <"$dir/display" || true
if [ -z "$number" ]; then
  echo "the virtual X server did not start:" >&2
  cat "$dir/server.log" >&2
  exit 1
fi

# The game remembers its zoom in the user's settings: a run keeps its own, so
# that it neither reads nor changes the user's.
export XDG_CONFIG_HOME=$dir/config

status=0
DISPLAY=:$number "$@" || status=$?
# A failure with the server gone is the server's doing, not the command's.
if [ "$status" -ne 0 ] && ! kill -0 "$server" 2>/dev/null; then
  server_status=0
  wait "$server" || server_status=$?
  server=
  echo "the virtual X server on :$number ended during the run (status $server_status):" >&2
  cat "$dir/server.log" >&2
fi
exit "$status"

#!/usr/bin/env bash
# --help and --version print and exit 0 without a display, and exit 1 with one
# line on stderr when their output cannot be written; the help says where the
# game saves. Anything but them and --player-folder is refused with one line
# on stderr and status 2. The help also says where a player's own ship
# pictures go.
# shellcheck disable=SC2119 # verdict's and wait_for_window's arguments are optional
set -uo pipefail
game=$1
version=$2
# shellcheck source-path=SCRIPTDIR source=../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"

unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb  # a display is needed to play, not to answer these

for opt in --help -h; do
  out=$("$game" "$opt" 2>/dev/null); status=$?
  [ "$status" -eq 0 ] || fail "$opt: status $status"
  grep -q '^Usage: cirrovane' <<<"$out" || fail "$opt: no usage line"
  # shellcheck disable=SC2088 # the help prints the tilde itself
  for said in 'spdata.txt in the current folder' '--player-folder' '~/.local/share/cirrovane' \
    'ship2.bmp to ship6.bmp in'; do
    grep -qF -- "$said" <<<"$out" || fail "$opt does not say '$said'"
  done
done
for opt in --version -v; do
  out=$("$game" "$opt" 2>/dev/null); status=$?
  [ "$status" -eq 0 ] || fail "$opt: status $status"
  [ "$out" = "cirrovane $version" ] || fail "$opt printed '$out'"
done
for opt in --help --version; do
  err=$("$game" "$opt" 2>&1 >/dev/full); status=$?
  [ "$status" -eq 1 ] || fail "$opt >/dev/full: status $status"
  { [ "$(wc -l <<<"$err")" -eq 1 ] && grep -q 'write error' <<<"$err"; } ||
    fail "$opt >/dev/full: stderr is not one line about the write: $err"
done
for args in "--fullscreen" "-platform offscreen" "save.txt" "--help extra" \
  "--player-folder=/tmp" "--player-folder save.txt"; do
  # shellcheck disable=SC2086
  err=$("$game" $args 2>&1 >/dev/null); status=$?
  [ "$status" -eq 2 ] || fail "'$args': status $status"
  [ "$(wc -l <<<"$err")" -eq 1 ] || fail "'$args': stderr is not one line: $err"
done

verdict

#!/usr/bin/env bash
# scripts/play.sh with neither HOME nor XDG_DATA_HOME set says what it needs
# in one line and fails, before it installs or builds anything.
set -uo pipefail
script=$1
err=$(env -u HOME -u XDG_DATA_HOME bash "$script" 2>&1 >/dev/null)
status=$?
failures=0
[ "$status" -ne 0 ] || { echo "FAIL: status 0"; failures=1; }
if [ "$(wc -l <<<"$err")" -ne 1 ] || ! grep -q 'HOME is not set' <<<"$err"; then
  echo "FAIL: stderr is not one line saying HOME is not set: $err"
  failures=1
fi
[ "$failures" -eq 0 ] || exit 1
echo "all checks passed"

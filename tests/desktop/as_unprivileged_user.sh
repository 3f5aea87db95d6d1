#!/usr/bin/env bash
# Runs a test program as the unprivileged user "nobody" when started as root,
# so that file modes are enforced as they are for a player; otherwise runs it
# as it is. The program is copied to a folder that user can reach, since the
# build folder may sit under a private home.
set -euo pipefail
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" "$@"
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$program" "$dir/"
chmod 755 "$dir" "$dir/$(basename "$program")"
# A sanitizer build reads its suppressions file, which must be reachable too.
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]]; then
  cp "${BASH_REMATCH[1]}" "$dir/lsan.supp"
  chmod 644 "$dir/lsan.supp"
  LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$dir/lsan.supp}
  export LSAN_OPTIONS
fi
cd "$dir"
HOME="$dir" setpriv --reuid=nobody --regid=nogroup --clear-groups \
  "$dir/$(basename "$program")" "$@"

#!/usr/bin/env bash
# Five ship pictures that claim thousands of pixels a side in a few bytes
# (run-length bitmaps, and PNGs named .bmp), with a stage-30 save that brings
# every kind of enemy: the game must refuse each from its header, say so once
# on stderr, and take no more memory than with its own pictures. The fault
# this catches took ten to twenty times as much; the benchmark holds the
# figure to 1.15.
# Then five icons whose header announces 16 x 16 and whose picture is a PNG of
# 5600 x 5600: no header can be trusted, so the decoding itself must stop
# where the battle area's need ends. They are refused, and cost no more.
#
# Usage: hostile_pictures.sh FLEET_PROBE ASSETS_DIR
# shellcheck disable=SC2119 # verdict's and wait_for_window's arguments are optional
set -uo pipefail
probe=$(realpath "$1")
assets=$(realpath "$2")
# shellcheck source-path=SCRIPTDIR source=../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"

mkdir "$work/normal" "$work/hostile" "$work/icons"
cp "$assets"/ship[2-6].bmp "$work/normal/"
{ "$probe" --hostile "$work/hostile" && "$probe" --icons "$work/icons"; } ||
  { echo "FAIL: cannot write the pictures"; exit 1; }
for folder in normal hostile icons; do
  # Stage 30, every stat and purchase sensible.
  printf '%s\r\n' 30 400 60 60 300 3 100 5 5 5 5 5000 4 4 4 4 2 >"$work/$folder/spdata.txt"
done

peak() { # folder
  (cd "$work/$1" && "$probe" 8 2>"$work/$1.err") | awk '/^peak_kb/ { print $2 }'
}
normal=$(peak normal)
hostile=$(peak hostile)
icons=$(peak icons)
{ [ -n "$normal" ] && [ -n "$hostile" ] && [ -n "$icons" ]; } ||
  { cat "$work"/*.err; echo "FAIL: no figure"; exit 1; }
echo "peak memory: ${normal} kB with the game's pictures, ${hostile} kB with hostile ones," \
  "${icons} kB with lying icons"

grep -q "^cirrovane:" "$work/normal.err" && fail "the game's own pictures were refused: $(cat "$work/normal.err")"
for n in 2 3 4 5 6; do
  lines=$(grep -c "no usable ship$n.bmp (current folder: .* pixels, larger than the 400 x 200 battle area" \
    "$work/hostile.err")
  [ "$lines" -eq 1 ] || fail "ship$n.bmp: $lines lines on stderr, not one"
done
[ "$(grep -c "^cirrovane:" "$work/hostile.err")" -eq 5 ] || fail "stderr: $(cat "$work/hostile.err")"
[ "$hostile" -le $((normal * 3 / 2)) ] || fail "hostile pictures took ${hostile} kB against ${normal} kB"
[ "$(grep -c "^cirrovane: no usable ship[2-6].bmp (current folder: " "$work/icons.err")" -eq 5 ] ||
  fail "lying icons: $(cat "$work/icons.err")"
[ "$icons" -le $((normal * 3 / 2)) ] || fail "lying icons took ${icons} kB against ${normal} kB"

verdict

#!/usr/bin/env bash
# Replays the same seeded games in the native build and in the WebAssembly
# build under node, and fails at the first line where they differ.
# Usage: compare_builds.sh NATIVE_REPLAY NODE WASM_REPLAY_JS GAMES INPUTS
set -euo pipefail
native=$1 node=$2 wasm=$3 games=$4 inputs=$5
if [ ! -x "$native" ]; then
  echo "no native replay at $native (build the ci preset first); skipped"
  exit 77
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$native" "$games" "$inputs" >"$out/native"
"$node" --no-experimental-fetch "$wasm" "$games" "$inputs" >"$out/wasm"
if ! cmp "$out/native" "$out/wasm"; then
  diff "$out/native" "$out/wasm" | head -20
  exit 1
fi
echo "$(wc -l <"$out/native") lines, $(grep -c ' save ' "$out/native") saves and" \
  "$(grep -c ' state ' "$out/native") states the same in both builds"

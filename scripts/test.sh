#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the normal build
# with warnings as errors, a minute of fuzzing the save-file reader, and the
# whole suite again under the address, undefined-behaviour and leak sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
cirrovane_install_missing "${cirrovane_game_packages[@]}" "${cirrovane_package_packages[@]}" \
  "${cirrovane_test_packages[@]}"

cmake --preset ci
cmake --build --preset ci
ctest --preset ci

bash fuzz/run.sh "${CIRROVANE_FUZZ_SECONDS:-60}"

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

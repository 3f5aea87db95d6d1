#!/usr/bin/env bash
# Installs what is missing, builds the game with warnings as errors and runs
# every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
cirrovane_install_missing "${cirrovane_packages[@]}"
cmake --preset ci
cmake --build --preset ci
ctest --preset ci

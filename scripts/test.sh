#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the normal build
# with warnings as errors, the game built for a browser and its page tested in
# headless Chromium, the benchmarks configured beside the tests, a minute of
# fuzzing the save-file reader, and the whole suite again under the address,
# undefined-behaviour and leak sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source-path=SCRIPTDIR source=deps.sh
source scripts/deps.sh
cirrovane_install_missing "${cirrovane_game_packages[@]}" "${cirrovane_package_packages[@]}" \
  "${cirrovane_test_packages[@]}" "${cirrovane_web_packages[@]}"

cmake --preset ci
cmake --build --preset ci
ctest --preset ci

# The game in a browser, after the native build, whose replays and desktop
# saves it is compared with: the rules' and the presentation's tests under
# node, the same games as the native build, and the page in headless Chromium.
cmake --preset web
cmake --build --preset web
ctest --preset web

# The benchmarks beside the tests, a combination no preset offers: both
# define their programs in one build, so it must at least configure.
cmake --preset bench -B build/bench-tests -DCIRROVANE_BUILD_TESTS=ON >/dev/null

bash fuzz/run.sh "${CIRROVANE_FUZZ_SECONDS:-60}"

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

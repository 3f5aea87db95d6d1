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

# Where the time goes, phase by phase, printed at the end.
phases=()
phase() {
  local name=$1 began=$SECONDS
  shift
  "$@"
  phases+=("$(printf '%-34s %5d s' "$name" $((SECONDS - began)))")
}
summary() {
  echo "test command's time, by phase:"
  printf '  %s\n' "${phases[@]}"
  printf '  %-34s %5d s\n' total "$SECONDS"
}
trap summary EXIT

phase "packages" cirrovane_install_missing "${cirrovane_game_packages[@]}" \
  "${cirrovane_package_packages[@]}" "${cirrovane_test_packages[@]}" \
  "${cirrovane_web_packages[@]}"

phase "native build (ci)" eval 'cmake --preset ci && cmake --build --preset ci'
phase "native tests" ctest --preset ci

# The game in a browser, after the native build, whose replays and desktop
# saves it is compared with: the rules' and the presentation's tests under
# node, the same games as the native build, and the page in headless Chromium.
phase "browser build (web)" eval 'cmake --preset web && cmake --build --preset web'
phase "browser tests" ctest --preset web

# The benchmarks beside the tests, a combination no preset offers: both
# define their programs in one build, so it must at least configure.
phase "benchmarks configured" eval \
  'cmake --preset bench -B build/bench-tests -DCIRROVANE_BUILD_TESTS=ON >/dev/null'

phase "fuzzing" bash fuzz/run.sh "${CIRROVANE_FUZZ_SECONDS:-60}"

phase "sanitizers' build (asan)" eval 'cmake --preset asan && cmake --build --preset asan'
phase "sanitizers' tests" ctest --preset asan

#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the normal build
# with warnings as errors, the benchmarks configured beside the tests, a minute
# of fuzzing the save-file reader, and the whole suite again under the
# address, undefined-behaviour and leak sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
cirrovane_install_missing "${cirrovane_game_packages[@]}" "${cirrovane_package_packages[@]}" \
  "${cirrovane_test_packages[@]}"

cmake --preset ci
cmake --build --preset ci
ctest --preset ci

# The benchmarks beside the tests, a combination no preset offers: both
# define their programs in one build, so it must at least configure.
cmake --preset bench -B build/bench-tests -DCIRROVANE_BUILD_TESTS=ON >/dev/null

bash fuzz/run.sh "${CIRROVANE_FUZZ_SECONDS:-60}"

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

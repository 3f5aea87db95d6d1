#!/usr/bin/env bash
# Builds the game's site (the web preset, build/web/site, and the same page
# with its probes in build/web/test-site) and measures it in
# headless Chromium, printing one table: the site's bytes as sent with gzip,
# the start against a blank page that loads the same font, the cost of a
# frame of a busy turn, turns against their pauses at every speed, and the
# callbacks that run while the game waits.
#
#   bench/run_web.sh
#   RUNS=5 IDLE=10 bench/run_web.sh
#
# RUNS is the number of starts of each page (medians are printed), IDLE the
# seconds of waiting watched. Takes about two minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source-path=SCRIPTDIR source=../scripts/deps.sh
source scripts/deps.sh
cirrovane_install_missing "${cirrovane_web_packages[@]}"
# The build's progress goes to standard error: standard output is the table.
cmake --preset web -DCIRROVANE_BUILD_TESTS=OFF -DCIRROVANE_PAGE_PROBES=ON >&2
cmake --build --preset web --target cirrovane_site cirrovane_test_site >&2
exec /usr/bin/python3 bench/web/page_bench.py build/web/site build/web/test-site

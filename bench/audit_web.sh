#!/usr/bin/env bash
# The shipped site as outside checkers see it: axe-core at each size the page
# is laid out for, and Lighthouse's mobile run, both pinned in tools/audit and
# installed there with npm ci. Prints one table; takes about two minutes.
#
#   bench/audit_web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source-path=SCRIPTDIR source=../scripts/deps.sh
source scripts/deps.sh
cirrovane_install_missing "${cirrovane_web_packages[@]}" nodejs
command -v npm >/dev/null || cirrovane_install_missing npm
(cd tools/audit && npm ci --no-audit --no-fund --silent) >&2
cmake --preset web >&2
cmake --build --preset web --target cirrovane_site >&2
exec /usr/bin/python3 bench/web/audit.py build/web/site tools/audit

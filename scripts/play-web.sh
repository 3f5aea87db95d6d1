#!/usr/bin/env bash
# Installs what is missing, builds the game's site (the web preset, into
# build/web/site) and serves it on this machine, printing the address to open
# in a browser. PORT chooses the port (8433 by default); Ctrl+C stops serving.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${PORT:-8433}
# shellcheck source-path=SCRIPTDIR source=deps.sh
source scripts/deps.sh
# Serving needs none of the browser the tests drive.
cirrovane_install_missing "${cirrovane_web_game_packages[@]}"
echo "Building Cirrovane for the browser (the first time takes a few minutes)…"
# The site alone: no tests, so none of their libraries either.
cmake --preset web -DCIRROVANE_BUILD_TESTS=OFF >/dev/null
cmake --build --preset web --target cirrovane_site
echo "Cirrovane is at http://127.0.0.1:$port/ (Ctrl+C stops it)"
# Served with the caching headers of a real host, so that a build made while
# a browser has the game open reaches it as it would on the web.
exec /usr/bin/python3 scripts/serve_site.py build/web/site "$port"

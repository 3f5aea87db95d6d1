#!/usr/bin/env bash
# Installs what the game and its Debian package need and is missing (no test
# tools), builds the game without its tests (the package preset) and makes the
# package, build/package/cirrovane_VERSION_ARCH.deb. Arguments go to the
# configure step, as -DCIRROVANE_MAINTAINER="Name <address>".
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source-path=SCRIPTDIR source=deps.sh
source scripts/deps.sh
cirrovane_install_missing "${cirrovane_game_packages[@]}" "${cirrovane_package_packages[@]}"
cmake --preset package "$@"
cmake --build --preset package
(cd build/package && cpack -G DEB)

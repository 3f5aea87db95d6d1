#!/usr/bin/env bash
# The Debian packages the game needs, in four lists, and a function that
# installs whichever of them are missing. Sourced by play.sh, play-web.sh,
# package.sh, test.sh, bench/run.sh and bench/run_web.sh.
# shellcheck disable=SC2034 # the lists are read by the scripts that source this
set -euo pipefail

# To build the game and play it: all that play.sh installs.
cirrovane_game_packages=(
  cmake ninja-build g++ pkgconf qt6-base-dev
  # Message boxes with Japanese buttons, and the Japanese font, which the
  # program looks for in fontconfig itself.
  qt6-translations-l10n fonts-ipafont-gothic libfontconfig-dev
  # The program asks the X server itself whether there is a display, so that
  # a missing one is said in a line rather than by Qt's abort.
  libxcb1-dev
)

# To build the Debian package as well: CPack finds the libraries the package
# depends on with dpkg-shlibdeps (from dpkg-dev) and file.
cirrovane_package_packages=(dpkg-dev file)

# To build and run every test, on top of both lists above.
cirrovane_test_packages=(
  libgtest-dev qt6-base-private-dev
  # The program under a virtual X server: xwininfo measures the window,
  # ImageMagick takes and reads the screenshot, Xlib sends the close request.
  xvfb xauth xdotool x11-utils imagemagick libx11-dev
  # The fuzzer is built with clang; the package's desktop entry and metadata
  # are validated, the package checked by lintian and hardening-check (from
  # devscripts), and the format checked.
  clang-14 libclang-rt-14-dev
  desktop-file-utils appstream clang-format clang-tidy
  lintian devscripts
  # The check that the code's folders depend on each other one way only.
  python3
  # The crash sweep fails and kills a save at each of its system calls.
  strace
  # The benchmarks, configured beside the tests.
  libbenchmark-dev
  # The linters (scripts/lint.sh): shellcheck over the shell scripts, pyflakes
  # over the Python, and Node.js to run ESLint, which npm installs into
  # tools/lint at the versions pinned there.
  shellcheck pyflakes3 nodejs
)
# Debian's npm, unless the machine's Node.js brings its own: NodeSource's does,
# and refuses Debian's npm beside it.
command -v npm >/dev/null || cirrovane_test_packages+=(npm)

# The game in a browser: Emscripten compiles it (and brings node), fontTools
# with brotli cuts the Japanese font down to WOFF2 (all that play-web.sh
# installs, with cmake and ninja). The tests add GoogleTest's sources, built
# for the browser too; Chromium, its driver and Selenium run the page's tests
# and benchmark headless.
cirrovane_web_game_packages=(
  cmake ninja-build emscripten python3 python3-fonttools python3-brotli fonts-ipafont-gothic
)
cirrovane_web_packages=(
  "${cirrovane_web_game_packages[@]}" libgtest-dev chromium chromium-driver python3-selenium
)

cirrovane_install_missing() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

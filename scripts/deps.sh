#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when
# any is missing. Sourced by play.sh and test.sh.
set -euo pipefail

cirrovane_packages=(
  cmake ninja-build g++ dpkg-dev pkgconf
  qt6-base-dev qt6-base-private-dev qt6-translations-l10n
  # The program asks the X server itself whether there is a display, so that
  # a missing one is said in a line rather than by Qt's abort.
  libxcb1-dev
  fonts-ipafont-gothic
  libgtest-dev
  xvfb xauth xdotool
  # The window test: xwininfo measures the window, ImageMagick takes and reads
  # the screenshot, Xlib sends the close request.
  x11-utils imagemagick libx11-dev
)

# Only the full test run needs these: the fuzzer is built with clang, the
# package's desktop entry and metadata are validated, the Debian package is
# checked by lintian and hardening-check (from devscripts), the format
# checked, the crash sweep fails and kills a save at each of its system
# calls, and the benchmarks are configured beside the tests.
cirrovane_test_packages=(
  clang-14 libclang-rt-14-dev
  desktop-file-utils appstream file clang-format
  lintian devscripts
  # The check that the code's folders depend on each other one way only.
  python3
  strace
  # The benchmarks configured beside the tests.
  libbenchmark-dev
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

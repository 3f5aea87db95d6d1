#!/usr/bin/env bash
# What play.sh, play-web.sh, package.sh and test.sh ask apt-get to install on
# a machine that has none of the packages, as a player who is not root:
# apt-get, sudo, dpkg-query and id are stand-ins that record what they are
# asked, and a stand-in cmake stops each script where it would start building.
# Playing and packaging must ask for no test library and no X test tool (nor,
# in a browser, for the browser the tests drive); testing asks for everything.
#
# Usage: what_the_scripts_install.sh SOURCE_DIR
set -uo pipefail
root=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

bin=$work/bin
mkdir "$bin" "$work/home"
stub() { # name body
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$bin/$1"
  chmod +x "$bin/$1"
}
stub dpkg-query 'exit 1'
stub id 'echo 1000'
stub sudo "echo \"\$1\" >>'$work/sudo'; exec \"\$@\""
stub apt-get "[ \"\$1\" = install ] && printf '%s\\n' \"\$@\" | grep -v '^-' | tail -n +2 >'$work/asked'; exit 0"
stub cmake "echo \"\$*\" >>'$work/cmake'; exit 3"

# shellcheck source-path=SCRIPTDIR source=../../scripts/deps.sh
source "$root/scripts/deps.sh"
set +e  # deps.sh stops at the first failure; this test counts them
# The test tools the game must never need, by name, and every test package.
never_to_play=(libgtest-dev xvfb xauth xdotool x11-utils imagemagick libx11-dev
  "${cirrovane_test_packages[@]}")

# Runs a script with the stand-ins; sets `asked` to what it asked apt-get for.
run() { # script
  rm -f "$work/asked" "$work/sudo" "$work/cmake"
  env -u XDG_DATA_HOME HOME="$work/home" PATH="$bin:$PATH" bash "$root/scripts/$1" \
    >"$work/out" 2>&1
  local status=$?
  [ "$status" -eq 3 ] || fail "$1 did not reach the build (status $status): $(cat "$work/out")"
  asked=$(sort -u "$work/asked" 2>/dev/null)
  echo "$1 asks for: $(paste -sd ' ' <<<"$asked")"
  grep -qx apt-get "$work/sudo" 2>/dev/null || fail "$1 did not install with sudo as a player"
}
expect_asked() { # script package...
  local script=$1 p
  shift
  for p in "$@"; do grep -qxF "$p" <<<"$asked" || fail "$script does not ask for $p"; done
}
expect_not_asked() { # script package...
  local script=$1 p
  shift
  for p in "$@"; do grep -qxF "$p" <<<"$asked" && fail "$script asks for $p"; done
}

run play.sh
expect_asked play.sh "${cirrovane_game_packages[@]}"
expect_not_asked play.sh "${never_to_play[@]}" "${cirrovane_package_packages[@]}"
grep -qx -- '--preset play' "$work/cmake" || fail "play.sh configures: $(head -n 1 "$work/cmake")"

run play-web.sh
expect_asked play-web.sh "${cirrovane_web_game_packages[@]}"
# The site is built by Python scripts and served by Python: python3 is the one
# test package that playing in a browser needs too.
expect_not_asked play-web.sh "${never_to_play[@]/#python3/}" chromium chromium-driver \
  python3-selenium
grep -qx -- '--preset web -DCIRROVANE_BUILD_TESTS=OFF' "$work/cmake" ||
  fail "play-web.sh configures: $(head -n 1 "$work/cmake")"

run package.sh
expect_asked package.sh "${cirrovane_game_packages[@]}" "${cirrovane_package_packages[@]}"
expect_not_asked package.sh "${never_to_play[@]}"
grep -qx -- '--preset package' "$work/cmake" ||
  fail "package.sh configures: $(head -n 1 "$work/cmake")"

run test.sh
expect_asked test.sh "${cirrovane_game_packages[@]}" "${cirrovane_package_packages[@]}" \
  "${never_to_play[@]}" "${cirrovane_web_packages[@]}"
grep -qx -- '--preset ci' "$work/cmake" || fail "test.sh configures: $(head -n 1 "$work/cmake")"

[ "$failures" -eq 0 ] || exit 1
echo "all checks passed"

#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it: its contents,
# its manual page and its dependencies; lintian finds no error and no warning in it;
# hardening-check says yes on every line for every program in it. Then it
# unpacks it into a temporary root and starts the unpacked game from an empty
# folder: it must find its pictures in its own data folder.
#
# Usage: debian_package.sh BUILD_DIR hardened|not-hardened
# shellcheck disable=SC2119 # verdict's and wait_for_window's arguments are optional
set -uo pipefail
build=$(realpath "$1")
hardened=$2
# shellcheck source-path=SCRIPTDIR source=../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(find "$work/out" -maxdepth 1 -name 'cirrovane_*.deb' | head -n1)
[ -n "$deb" ] || { echo "FAIL: no package"; exit 1; }
echo "package: $(basename "$deb")"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/games/cirrovane ./usr/share/applications/cirrovane.desktop \
  ./usr/share/metainfo/org.cirrovane.Cirrovane.metainfo.xml \
  ./usr/share/man/man6/cirrovane.6.gz \
  ./usr/share/doc/cirrovane/copyright ./usr/share/doc/cirrovane/changelog.gz \
  ./usr/share/games/cirrovane/ship{2,3,4,5,6}.bmp \
  ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/cirrovane.png; do
  grep -qxF "$f" <<<"$contents" || fail "missing $f"
done

# The manual page names the folder the package puts the pictures in, and an
# install elsewhere gets a page that names its own.
manual_names() { # manual.gz folder
  local page
  page=$(gzip -dc "$1") || { fail "the manual page $1 does not read"; return; }
  grep -qF " $2 " <<<"$(tr '\n' ' ' <<<"$page")" ||
    fail "the manual page does not name $2: $(grep -F share/games <<<"$page")"
}
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/man/man6/cirrovane.6.gz >"$work/manual.gz"
manual_names "$work/manual.gz" /usr/share/games/cirrovane
cmake --install "$build" --prefix "$work/elsewhere" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; exit 1; }
manual_names "$work/elsewhere/share/man/man6/cirrovane.6.gz" "$work/elsewhere/share/games/cirrovane"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for d in fonts-ipafont-gothic libqt6widgets6 libqt6gui6 libc6; do
  grep -q "\b$d\b" <<<"$depends" || fail "Depends lacks $d"
done

# Errors and warnings fail; the informational and pedantic tags are shown
# for whoever reads the log.
if ! lintian --fail-on error,warning --display-info --pedantic "$deb" >"$work/lintian" 2>&1; then
  fail "lintian reports errors or warnings"
fi
echo "lintian:"
sed 's/^/  /' "$work/lintian"

root="$work/root"
dpkg-deb -x "$deb" "$root"

# Every program the package installs, not only the game, must be hardened.
# hardening-check must say yes, except on two lines where Debian 12's tools
# cannot say yes for any program, which are checked here instead:
#   - stack clash protection: it looks only for the probe loop of a
#     variable-sized allocation, not the probes gcc 12 puts in a large fixed
#     frame ("sub rsp,0x1000" then "or QWORD PTR [rsp],0x0"), which are looked
#     for in the program itself;
#   - control flow integrity: the program carries the IBT and SHSTK marks only
#     if every object linked into it does, and Debian 12's C start files
#     (Scrt1.o, crti.o, crtn.o) do not; every object built here must.
stack_probes() { # program
  objdump -d -M intel --no-show-raw-insn "$1" |
    awk '/sub +rsp,0x1000$/ { sub_at = NR }
         /or +QWORD PTR \[rsp\],0x0$/ && NR == sub_at + 1 { n++ }
         END { print n + 0 }'
}
check_hardening() {
  # shellcheck disable=SC2016 # $o is the inner sh's own
  unmarked=$(find "$build" -name '*.o' -path '*/CMakeFiles/*' -print0 |
    xargs -0 -r sh -c 'for o; do readelf -n "$o" | grep -q "x86 feature: IBT, SHSTK" || echo "$o"; done' _)
  [ -z "$unmarked" ] || fail "objects built without -fcf-protection: $(head -n 3 <<<"$unmarked")"
  programs=$(find "$root" -type f -perm -u+x -exec sh -c 'file -b "$1" | grep -q "^ELF"' _ {} \; -print)
  [ -n "$programs" ] || fail "no program in the package"
  for program in $programs; do
    report=$(hardening-check --nocfprotection "$program" 2>&1)
    echo "$report"
    while IFS= read -r line; do
      case $line in
        *': yes'*) ;;
        ' Stack clash protection: unknown, no -fstack-clash-protection instructions found')
          [ "$(stack_probes "$program")" -gt 0 ] || fail "${program#"$root"} has no stack probes" ;;
        ' Control flow integrity: no, not found! (ignored)') ;;
        *) fail "hardening-check on ${program#"$root"}: $line" ;;
      esac
    done < <(tail -n +2 <<<"$report")
    echo "  stack probes in large frames: $(stack_probes "$program")"
  done
}
if [ "$hardened" = hardened ]; then
  check_hardening
else
  echo "not a hardened build: hardening not checked"
fi

# From an empty folder: every enemy picture must come from the data folder.
mkdir "$work/empty"
cd "$work/empty" || { echo "FAIL: cannot enter $work/empty"; exit 1; }
QT_QPA_PLATFORM=offscreen "$root/usr/games/cirrovane" 2>"$work/stderr" &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the unpacked game did not keep running"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the unpacked game ended with status $status"
if grep -q "no usable" "$work/stderr"; then
  fail "the unpacked game did not find its pictures: $(cat "$work/stderr")"
fi
[ -z "$(ls -A "$work/empty")" ] || fail "the game wrote into the folder: $(ls -A "$work/empty")"

verdict

#!/usr/bin/env bash
# The real program started the ways a shell or an archive can leave it:
#   - under nohup, SIGHUP stays ignored, and SIGTERM still ends it cleanly;
#     without nohup a hang-up ends it with status 0;
#   - standing in a folder whose name is not UTF-8 (Shift-JIS, as an archive
#     made elsewhere unpacks), it still finds its pictures in its data folder;
#   - its warnings going to a pipe already closed (cirrovane 2>&1 | true), or
#     to a file under a file-size limit of 0 (ulimit -f 0), are dropped, and
#     the game plays on;
#   - with no display, or a display no server answers, it says so in one line
#     naming the display and ends with status 1, without a core dump; so too
#     when the display goes away after the program's own check has reached
#     it, before Qt connects;
#   - without its Japanese font, it says so in one line naming the font and
#     the Debian package that provides it; with it, under a Japanese LANG
#     too, it says nothing;
#   - with its settings file a pipe or a gigabyte, it starts at once with the
#     defaults and says so in one line.
# Each start is from an empty folder, so that the game warns of its missing
# ship pictures as soon as it sets up the first fleet.
#
# Usage: started_oddly.sh GAME ASSETS_DIR X11_ONE_CONNECTION
# shellcheck disable=SC2119 # verdict's and wait_for_window's arguments are optional
set -uo pipefail
game=$(realpath "$1")
assets=$(realpath "$2")
one_connection=$(realpath "$3")
# shellcheck source-path=SCRIPTDIR source=../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"
export QT_QPA_PLATFORM=offscreen CIRROVANE_REPORT_FIRST_PAINT=1

# Starts a command line in the background from an empty folder and waits for
# the game's first paint; sets pid. Its stderr goes to $work/err, or to the
# descriptor err_fd names; its stdout through a pipe, which a file-size limit
# does not touch.
err_fd=
start() { # command...
  rm -rf "$work/play" && mkdir "$work/play"
  : >"$work/err"
  if [ -n "$err_fd" ]; then
    (cd "$work/play" && exec "$@" 2>&"$err_fd") > >(exec cat >"$work/out") &
  else
    (cd "$work/play" && exec "$@" 2>"$work/err") > >(exec cat >"$work/out") &
  fi
  pid=$!
  for _ in $(seq 100); do
    grep -q first-paint "$work/out" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "$*: the game did not start: $(cat "$work/err")"
  # One stuck where no signal but SIGKILL reaches it must not outlive the test.
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=
  return 1
}

if start nohup "$game"; then
  kill -HUP "$pid"
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "under nohup, a hang-up ended the game"
  kill -TERM "$pid" 2>/dev/null
  wait_for_end
  [ "$status" = 0 ] || fail "under nohup, SIGTERM did not end the game cleanly: $status"
fi
if start "$game"; then
  kill -HUP "$pid"
  wait_for_end
  [ "$status" = 0 ] || fail "a hang-up without nohup: $status"
fi

# The game and its pictures as installed under a Shift-JIS folder: "セーブ".
root=$work/$'\x83\x5a\x81\x5b\x83\x75'
mkdir -p "$root/games" "$root/share/games/cirrovane"
cp "$game" "$root/games/"
cp "$assets"/ship[2-6].bmp "$root/share/games/cirrovane/"
if start "$root/games/$(basename "$game")"; then
  kill -TERM "$pid" 2>/dev/null
  wait_for_end
  if grep -q "no usable" "$work/err"; then
    fail "under a Shift-JIS folder the game did not find its pictures: $(grep -a 'no usable' "$work/err")"
  fi
fi

# Plays on for a second after its warnings could not be written, then ends
# cleanly when asked.
plays_on() { # how
  sleep 1
  if ! kill -0 "$pid" 2>/dev/null; then
    wait_for_end
    fail "$1: the game ended (status $status)"
    return
  fi
  kill -TERM "$pid"
  expect_clean_exit "$1, then SIGTERM"
}
exec {closed}> >(exit 0) # a pipe whose reader has gone
wait $!
err_fd=$closed
start "$game" && plays_on "stderr a closed pipe"
err_fd=
exec {closed}>&-
start prlimit --fsize=0 "$game" && plays_on "stderr a file under a size limit of 0"

# No display, or one no server answers: one line that names it, status 1.
for display in unset :9999; do
  status=0
  if [ "$display" = unset ]; then
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" 2>"$work/err") ||
      status=$?
    name=DISPLAY
  else
    (cd "$work" && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$display "$game" \
      2>"$work/err") || status=$?
    name=$display
  fi
  [ "$status" = 1 ] || fail "display $display: status $status, not 1"
  { [ "$(wc -l <"$work/err")" = 1 ] && grep -q -- "$name" "$work/err"; } ||
    fail "display $display: stderr was not one line naming $name: $(cat "$work/err")"
done

# A display that answers the program's own check and is gone when Qt connects:
# a stand-in server that answers its first client only, and then refuses the
# others, or stops listening. The same one line, status 1, no core dump.
for gone in refuse vanish; do
  "$one_connection" "$gone" >"$work/server" &
  server=$!
  number=
  for _ in $(seq 50); do
    number=$(head -n 1 "$work/server")
    [ -n "$number" ] && break
    sleep 0.1
  done
  status=0
  (cd "$work" && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:$number XAUTHORITY=/dev/null \
    "$game" 2>"$work/err") || status=$?
  kill "$server"
  wait "$server" 2>/dev/null
  grep -qx answered "$work/server" ||
    fail "display gone ($gone): the program's own check never reached the stand-in server"
  # Until Qt has connected, the check keeps its own connection, so that a
  # server that resets when its last client leaves is not left by it.
  if [ "$gone" = refuse ] && ! grep -qx "refused while the first is connected" "$work/server"; then
    fail "display gone: the check's connection was not kept until Qt's: $(paste -sd '|' "$work/server")"
  fi
  [ "$status" = 1 ] || fail "display gone ($gone): status $status, not 1"
  [ "$(cat "$work/err")" = "cirrovane: cannot open display :$number" ] ||
    fail "display gone ($gone): stderr was not the one line: $(cat "$work/err")"
done

# Fonts from an empty folder alone: the missing font is named, once, with its
# package; with the system's fonts, not at all.
mkdir "$work/no-fonts"
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$work/no-fonts</dir><cachedir>$work/no-fonts</cachedir></fontconfig>
EOF
# Under a Japanese LANG, fontconfig names the font by its Japanese name first,
# "IPA Pゴシック": it is there all the same. The locale need not be generated.
font_line='Japanese font IPAPGothic is not installed (Debian package fonts-ipafont-gothic)'
for fonts in none system; do
  for lang in C.UTF-8 ja_JP.UTF-8; do
    locale=(env -u LC_ALL -u LC_CTYPE -u LANGUAGE -u FC_LANG "LANG=$lang")
    if [ "$fonts" = none ]; then
      start "${locale[@]}" FONTCONFIG_FILE="$work/fonts.conf" "$game" || continue
      want=1
    else
      start "${locale[@]}" "$game" || continue
      want=0
    fi
    kill -TERM "$pid"
    wait_for_end
    said=$(grep -cF "$font_line" "$work/err")
    [ "$said" = "$want" ] ||
      fail "fonts $fonts, LANG=$lang: the missing font said $said times: $(cat "$work/err")"
  done
done

# A settings file that is a pipe (reading it would wait for ever) or a sparse
# gigabyte (reading it took minutes): the window comes up with the defaults,
# and stderr names the file.
mkdir -p "$work/config/cirrovane"
settings=$work/config/cirrovane/cirrovane.conf
for kind in pipe gigabyte; do
  rm -f "$settings"
  if [ "$kind" = pipe ]; then
    mkfifo "$settings"
  else
    printf '[window]\nzoom=2\n' >"$settings" && truncate -s 1G "$settings"
  fi
  start env XDG_CONFIG_HOME="$work/config" "$game" || continue
  kill -TERM "$pid"
  wait_for_end
  grep -qF "the settings file $settings is" "$work/err" ||
    fail "settings file a $kind: not said on stderr: $(cat "$work/err")"
done

verdict

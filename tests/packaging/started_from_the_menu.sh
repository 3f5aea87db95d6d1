#!/usr/bin/env bash
# The installed game started as its desktop entry says, the way a menu starts
# it: the Exec line of the installed .desktop file, the program found on the
# PATH, HOME a fresh folder and the working folder HOME. It must play in
# HOME/.local/share/cirrovane, made on the first start for the player alone
# and without ship pictures, the game drawing its own: a save put there is
# loaded, the game saves it back there, and nothing is written into HOME
# itself. Again with XDG_DATA_HOME set to a folder whose
# name is not UTF-8 (Shift-JIS "セーブ"): the game plays there instead, and
# makes nothing under HOME/.local/share.
#
# Runs on the X server that scripts/with_xvfb.sh started. Usage: started_from_the_menu.sh BUILD_DIR
# shellcheck disable=SC2119 # verdict's and wait_for_window's arguments are optional
set -uo pipefail
build=$(realpath "$1")
# shellcheck source-path=SCRIPTDIR source=../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; exit 1; }
entry=$prefix/share/applications/cirrovane.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
echo "Exec=$exec_line"
# The entry's arguments are plain words. A field code such as %f stands for
# nothing when the menu starts the game without a file.
read -r -a words <<<"$exec_line"
command=()
for word in "${words[@]}"; do
  [[ "$word" == %? ]] || command+=("$word")
done
[ "${command[0]}" = cirrovane ] || fail "the Exec line does not start the game: $exec_line"

# A save with Unix line ends and spaces, as a player might edit it; the game
# writes the same numbers back with CR LF.
edited=$'7\n250\n45\n35\n200\n 3 \n12\n4\n0\n10\n2\n1234\n3\n3\n1\n2\n2\n'
printf '%s\r\n' 7 250 45 35 200 3 12 4 0 10 2 1234 3 3 1 2 2 >"$work/saved"

# Starts the game from HOME as the menu does; sets pid and wid.
start_from_menu() { # env assignments...
  (cd "$home" && exec env -u XDG_DATA_HOME HOME="$home" PATH="$prefix/games:$PATH" \
    "$@" "${command[@]}" >"$work/out" 2>"$work/err") &
  pid=$!
  wait_for_window || { cat "$work/err"; return 1; }
}

# Waits for a message box with this title and answers it with Enter, which
# is its default button (Yes, or OK).
answer_box() { # title
  local box=
  for _ in $(seq 50); do
    box=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || { fail "no box titled $1"; return 1; }
  xdotool windowfocus --sync "$box" key Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
}

visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }

# Chooses the nth item of the first menu, データ: 最初から, 読　込, 保　存.
# The keys wait for the menu to open, so that they do not go to the window.
choose_data_item() { # n
  local before
  before=$(visible_windows)
  xdotool mousemove --window "$wid" 20 8 click 1
  for _ in $(seq 50); do
    [ "$(visible_windows)" -gt "$before" ] && break
    sleep 0.1
  done
  local keys=()
  for _ in $(seq "$1"); do keys+=(Down); done
  xdotool key "${keys[@]}" Return
}

# Loads the edited save through the menu, saves it back, and ends the game.
load_and_save() { # player's folder
  local folder=$1
  printf '%s' "$edited" >"$folder/spdata.txt"
  choose_data_item 2
  answer_box 'データ読込' || return
  # Saving works only on the refit screen, which a load opens; anywhere else
  # the game says so in a box titled Caution and writes nothing.
  choose_data_item 3
  if ! answer_box 'データ保存'; then
    if xdotool search --onlyvisible --name '^Caution$' >/dev/null 2>&1; then
      fail "the save was not loaded from $folder: the game would not save"
    fi
    return
  fi
  for _ in $(seq 50); do
    cmp -s "$folder/spdata.txt" "$work/saved" && break
    sleep 0.1
  done
  cmp -s "$folder/spdata.txt" "$work/saved" ||
    fail "the save in $folder was not written back: $(od -c "$folder/spdata.txt" | head -n 3)"
}

end_game() {
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/err")"
}

# Whatever the game or the toolkit writes under HOME must stay in its usual
# hidden folders: no file lands in HOME itself, and the only save is the one
# in the player's folder.
check_home() { # player's folder
  local loose saves
  loose=$(find "$home" -mindepth 1 -maxdepth 1 ! -name .local ! -name .cache ! -name .config)
  [ -z "$loose" ] || fail "written into HOME: $loose"
  saves=$(find "$home" -name spdata.txt ! -path "$1/spdata.txt")
  [ -z "$saves" ] || fail "a save outside the player's folder: $saves"
}

mode_of() { stat -c %a "$1"; }

# 1. XDG_DATA_HOME unset: HOME/.local/share/cirrovane.
home=$work/home
mkdir "$home"
if start_from_menu; then
  folder=$home/.local/share/cirrovane
  if [ -d "$folder" ]; then
    [ "$(mode_of "$folder")" = 700 ] || fail "the player's folder has mode $(mode_of "$folder")"
    pictures=$(find "$folder" -name 'ship*.bmp')
    [ -z "$pictures" ] || fail "ship pictures were put in the player's folder: $pictures"
    load_and_save "$folder"
  else
    fail "the first start did not make $folder"
  fi
  end_game
  check_home "$folder"
  # With none in the player's folder, the game draws its own.
  if grep -q 'no usable' "$work/err"; then
    fail "the game did not find its own pictures: $(cat "$work/err")"
  fi
fi

# 2. XDG_DATA_HOME names a folder, outside HOME, whose name is not UTF-8.
home=$work/home2
mkdir "$home"
data=$work/$'\x83\x5a\x81\x5b\x83\x75'
if start_from_menu XDG_DATA_HOME="$data"; then
  folder=$data/cirrovane
  if [ -d "$folder" ]; then
    load_and_save "$folder"
  else
    fail "the first start did not make the folder under a Shift-JIS XDG_DATA_HOME"
  fi
  end_game
  [ ! -e "$home/.local/share/cirrovane" ] || fail "XDG_DATA_HOME was not used"
  check_home "$folder"
fi

verdict

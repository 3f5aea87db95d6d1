#!/usr/bin/env bash
# The crash sweep: one save of the game, failed and killed at each of its
# system calls in turn.
#
# A traced dry run lists every system call the save makes between the
# player's "Yes" and the end of the save command (save_probe marks both). Then,
# for each call and each time it occurs, the save runs once with that call
# failing with EIO (also ENOSPC for the calls that write or create, and EINTR
# for write, which must be retried) and once with the program killed as it
# makes the call. After every run:
#   - spdata.txt is the old save or the new one, byte for byte;
#   - a failure that kept the old save was reported by the game's own box, and
#     no box said the save failed when it had in fact landed;
#   - a failure from the creation of the temporary file to the rename (apart
#     from its lock, which only keeps other saves' clean-up away) failed the
#     save: the new bytes may not be on the disk, so the old save is kept;
#   - a failure to sync the folder after the rename is reported as a save
#     that landed but could not be confirmed;
#   - a save that failed, rather than was killed, left no temporary file of
#     its own, whichever call failed (close, fdatasync, rename and the rest);
#   - a normal save afterwards succeeds and leaves nothing but the save, so any
#     temporary file the run left is one the next save removes.
# It sweeps two saves: a plain one, and one through the player's own link into
# a folder whose name is Shift-JIS, beside a temporary file a killed save left.
#
# Usage: crash_sweep.sh STRACE SAVE_PROBE
# shellcheck disable=SC2119 # verdict's and wait_for_window's arguments are optional
set -uo pipefail
strace=$1
probe=$(realpath "$2")
if ! command -v "$strace" >/dev/null; then
  echo "FAIL: strace is missing (scripts/deps.sh installs it with the test packages)"
  exit 1
fi
# shellcheck source-path=SCRIPTDIR source=../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"
# LeakSanitizer cannot work under ptrace; the sanitizer suite checks for
# leaks everywhere else.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

runs=0      # saves failed or killed on purpose
followups=0 # normal saves after them

sjis=$'\x83\x5a\x81\x5b\x83\x75' # "セーブ" in Shift-JIS
# The calls that can run out of space: creating, writing, syncing, closing
# (some file systems report a failed write only there) and renaming.
out_of_space=" openat write fdatasync fsync close renameat "
# An allocation that fails ends the program, as it would anywhere; these are
# killed at, but not failed. So are the calls of the sanitizers' own: in a
# sanitizer build, the first check of an object's type reads its memory
# through a pipe of the sanitizer's (pipe2, then write and close on it), and
# a failure there is the sanitizer's, not the save's.
memory=" brk mmap munmap mremap madvise mprotect "

# The saves every run starts from and may end with, made by the probe.
mkdir "$work/made"
(cd "$work/made" && "$probe" 1 >/dev/null && mv spdata.txt ../old.txt &&
  "$probe" 2 >/dev/null && mv spdata.txt ../new.txt) || { echo "FAIL: the probe cannot save"; exit 1; }

# Lays out the folder a run plays in, with the old save; sets `real` to the
# file that holds the save.
set_up() { # scenario
  rm -rf "$work/play"
  mkdir "$work/play"
  case $1 in
    plain)
      real=$work/play/spdata.txt
      ;;
    linked)
      mkdir "$work/play/$sjis"
      real=$work/play/$sjis/spdata.txt
      ln -s "$sjis/spdata.txt" "$work/play/spdata.txt"
      printf '7\r\n25' >"$work/play/$sjis/.spdata.txt.saving-Kil1ed"
      ;;
  esac
  cp "$work/old.txt" "$real"
}

# Whatever the play folder holds besides the save and its link.
extras() {
  find "$work/play" -mindepth 1 ! -path "$work/play/$sjis" ! -path "$real" \
    ! -path "$work/play/spdata.txt" -printf '%P\n' | sort
}

which_save() {
  if cmp -s "$real" "$work/old.txt"; then echo old
  elif cmp -s "$real" "$work/new.txt"; then echo new
  else echo neither; fi
}

save() { # strace options...
  # A subshell of its own, so that the shell does not report the kills.
  (cd "$work/play" && "$strace" -o "$work/trace" "$@" "$probe" 2 >"$work/said" 2>"$work/stderr") \
    2>/dev/null
}

# The calls of the save, as "name occurrence role", occurrences counted from
# the start of the program as strace's when= counts them. The role says what a
# failure of the call must do: "must" fail the save, "unconfirmed" be reported
# as such, "any" at least leave a consistent save, "own" is the sanitizer's.
calls_of_the_save() {
  save
  awk '/^[a-z_0-9]+\(/ {
         name = substr($0, 1, index($0, "(") - 1)
         seen[name]++
         if (index($0, "save-probe-begin")) { inside = 1; phase = "any"; next }
         if (index($0, "save-probe-end")) { inside = 0; next }
         if (!inside) next
         if (name == "openat" && index($0, ".saving-") && index($0, "O_CREAT")) phase = "must"
         role = phase
         if (phase == "must" && name == "flock") role = "any"
         if (phase == "after") role = name == "fsync" ? "unconfirmed" : "any"
         if (name == "renameat") phase = "after"
         if (name == "pipe2" && match($0, /\[[0-9]+, [0-9]+\]/)) {
           split(substr($0, RSTART + 1, RLENGTH - 2), ends, ", ")
           sanitizers[ends[1]] = sanitizers[ends[2]] = 1
           role = "own"
         }
         fd = substr($0, index($0, "(") + 1) + 0
         if ((name == "write" || name == "close") && fd in sanitizers) {
           role = "own"
           if (name == "close") delete sanitizers[fd]
         }
         print name, seen[name], role
       }' "$work/trace"
}

check_run() { # scenario what how role
  local scenario=$1 what=$2 how=$3 role=$4 landed said_failed
  landed=$(which_save)
  said_failed=no
  grep -q -e '保存できませんでした' -e '他のユーザー' "$work/said" && said_failed=yes
  if [ "$how" = kill ]; then
    grep -q 'killed by SIGKILL' "$work/trace" || fail "$what: the save was not killed"
  else
    grep -q 'INJECTED' "$work/trace" || fail "$what: nothing was failed (the sweep is out of step)"
  fi
  case $landed/$how/$said_failed in
    neither/*) fail "$what: spdata.txt is neither the old save nor the new one" ;;
    old/error/no) fail "$what: the save failed and the game said nothing: $(cat "$work/said")" ;;
    new/*/yes) fail "$what: the game said the save failed, but it landed" ;;
  esac
  if [ "$how" = eintr ]; then
    [ "$landed" = new ] || fail "$what: an interrupted write was not retried"
  elif [ "$how" = error ] && [ "$role" = must ]; then
    [ "$landed" = old ] || fail "$what: the save went on as if nothing had failed"
  elif [ "$how" = error ] && [ "$role" = unconfirmed ]; then
    grep -q '確認できませんでした' "$work/said" ||
      fail "$what: the unsynced folder was not reported: $(cat "$work/said")"
  fi
  if [ "$scenario" = linked ] && [ ! -L "$work/play/spdata.txt" ]; then
    fail "$what: the player's link is no longer a link"
  fi
  # Only the killed save's leftover, planted before the run, may still be
  # there: the failed save removes it itself only once it gets that far.
  local left
  left=$(extras)
  if [ "$how" != kill ] && grep -av 'Kil1ed$' <<<"$left" | grep -aq .; then
    fail "$what: the failed save left $(tr '\n' ' ' <<<"$left")"
  fi

  # The next save lands and leaves nothing else behind.
  save
  followups=$((followups + 1))
  [ "$(which_save)" = new ] || fail "$what: the next save did not land ($(cat "$work/said"))"
  [ -z "$(extras)" ] || fail "$what: the next save left $(extras | tr '\n' ' ') (after $left)"
}

total_calls=0
for scenario in plain linked; do
  set_up "$scenario"
  calls=$(calls_of_the_save)
  [ "$(which_save)" = new ] || fail "$scenario: the dry run did not save"
  [ -z "$(extras)" ] || fail "$scenario: the dry run left $(extras | tr '\n' ' ')"
  for needed in write fdatasync renameat fsync; do
    grep -q "^$needed " <<<"$calls" || fail "$scenario: the save never calls $needed"
  done
  echo "$scenario save: $(wc -l <<<"$calls") system calls: $(cut -d ' ' -f 1 <<<"$calls" | paste -sd ' ')"
  grep -q ' must$' <<<"$calls" || fail "$scenario: no temporary file was made"
  total_calls=$((total_calls + $(wc -l <<<"$calls")))

  while read -r name n role; do
    errors=()
    if [[ $memory != *" $name "* ]] && [ "$role" != own ]; then
      errors+=(EIO)
      [[ $out_of_space == *" $name "* ]] && errors+=(ENOSPC)
      [ "$name" = write ] && errors+=(EINTR)
    fi
    for error in "${errors[@]}"; do
      set_up "$scenario"
      save -e "inject=$name:error=$error:when=$n"
      runs=$((runs + 1))
      how=error
      [ "$error" = EINTR ] && how=eintr
      check_run "$scenario" "$scenario, $name #$n fails with $error" "$how" "$role"
    done
    set_up "$scenario"
    save -e "inject=$name:signal=KILL:when=$n"
    runs=$((runs + 1))
    check_run "$scenario" "$scenario, killed at $name #$n" kill "$role"
  done <<<"$calls"
done

echo "$runs saves failed or killed at $total_calls system calls, each followed by a normal save:" \
  "$((runs + followups)) runs"
verdict

#!/usr/bin/env bash
# Builds the benchmarks (Release, build/bench) and prints one table of the
# game's performance figures, each beside its reference measured in the same
# run: the headless turn, the cost of a frame, the start and the peak memory
# against a bare Qt window with the same widgets, the peak memory with ship
# pictures that claim huge sizes against the game's own, the CPU used while
# waiting for a click, and how closely real turns keep to their nominal time.
# A benchmark that does not build is left out of the table, and said so.
#
#   bench/run.sh            install what is missing, build, measure
#   RUNS=5 TURNS=3 bench/run.sh
#
# RUNS is the number of starts of each program (medians are printed), TURNS
# the number of real turns played at each speed. Takes about three minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--measure" ]; then
  # shellcheck source-path=SCRIPTDIR source=../scripts/deps.sh
  source scripts/deps.sh
  cirrovane_install_missing "${cirrovane_game_packages[@]}" xvfb xauth libbenchmark-dev time
  # The build's progress goes to standard error, so that standard output is
  # the table alone.
  cmake --preset bench >&2
  cmake --build --preset bench --target cirrovane_probed frame_bench timing_bench bare_window \
    launch_timer fleet_probe >&2
  cmake --build --preset bench --target turn_bench >&2 ||
    echo "turn_bench does not build: the headless turn is left out" >&2
  # Everything that shows a window runs on one virtual screen of 24 bits.
  exec bash scripts/with_xvfb.sh 800x600x24 bash "$0" --measure
fi

runs=${RUNS:-5}
turns=${TURNS:-3}
build=$PWD/build/bench
game=$build/cirrovane_probed
bare=$build/bench/bare_window
tmp=$(mktemp -d)
started=()
cleanup() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# The game reads its enemy pictures from the current directory.
cp src/assets/ship[2-6].bmp "$tmp"/
cd "$tmp"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A counter of one benchmark's median aggregate in Google Benchmark's JSON.
counter() { # file benchmark counter
  awk -v name="\"$2" -v key="\"$3\":" '
    index($0, "\"name\": " name) && index($0, "_median\"") { inside = 1 }
    inside && index($0, key) { gsub(/[",]/, "", $2); print $2; exit }
    inside && /^ *}/ { inside = 0 }' "$1"
}

say() { echo "== $*" >&2; }

# --- Rules and frame -------------------------------------------------------
turn_us=
if [ -x "$build/bench/turn_bench" ]; then
  say "headless turn"
  "$build/bench/turn_bench" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
    --benchmark_out="$tmp/turn.json" --benchmark_out_format=json >/dev/null
  turn_us=$(counter "$tmp/turn.json" BM_WholeTurn median_us)
fi

say "frame"
"$build/bench/frame_bench" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
  --benchmark_out="$tmp/frame.json" --benchmark_out_format=json >/dev/null 2>&1
frame_turn_us=$(counter "$tmp/frame.json" BM_TurnFrame median_us)
frame_busiest_us=$(counter "$tmp/frame.json" BM_BusiestFrame median_us)
say "frame at 2x"
CIRROVANE_FRAME_ZOOM=2 "$build/bench/frame_bench" --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true --benchmark_filter=BM_TurnFrame \
  --benchmark_out="$tmp/frame2.json" --benchmark_out_format=json >/dev/null 2>&1
frame_turn_2x_us=$(counter "$tmp/frame2.json" BM_TurnFrame median_us)

# --- Start and peak memory -------------------------------------------------
# Starts a program and returns once it has drawn its window (it then prints
# its first line); its pid is left in window_pid.
start_window() { # program output
  CIRROVANE_REPORT_FIRST_PAINT=1 "$1" >"$2" 2>/dev/null &
  window_pid=$!
  started+=("$window_pid")
  for _ in $(seq 400); do
    grep -q first-paint "$2" && break
    sleep 0.05
  done
}

# Peak resident memory in kB, as /usr/bin/time reports it, of a program that
# has drawn its window and settled for half a second.
peak_kb() { # program
  : >"$tmp/out"
  CIRROVANE_REPORT_FIRST_PAINT=1 /usr/bin/time -f %M -o "$tmp/mem" "$1" >"$tmp/out" 2>/dev/null &
  local timer=$!
  for _ in $(seq 400); do
    grep -q first-paint "$tmp/out" && break
    sleep 0.05
  done
  sleep 0.5
  # time itself would die of the signal without reporting: end its child.
  # shellcheck disable=SC2046 # the children file is a list of pids, split on purpose
  kill -TERM $(cat "/proc/$timer/task/$timer/children")
  wait "$timer" || true
  tail -n 1 "$tmp/mem"
}

say "start, $runs runs of each, alternating"
: >"$tmp/start_game"
: >"$tmp/start_bare"
: >"$tmp/mem_game"
: >"$tmp/mem_bare"
for _ in $(seq "$runs"); do
  "$build/bench/launch_timer" "$game" >>"$tmp/start_game"
  "$build/bench/launch_timer" "$bare" >>"$tmp/start_bare"
done
say "peak memory, $runs runs of each, alternating"
for _ in $(seq "$runs"); do
  peak_kb "$game" >>"$tmp/mem_game"
  peak_kb "$bare" >>"$tmp/mem_bare"
done
start_game=$(median <"$tmp/start_game")
start_bare=$(median <"$tmp/start_bare")
mem_game=$(median <"$tmp/mem_game")
mem_bare=$(median <"$tmp/mem_bare")

# --- Pictures that claim huge sizes ---------------------------------------
# The window loads a stage-30 save eight times, so that every kind of enemy
# and its picture comes up, once with the game's own pictures and once with
# five that claim thousands of pixels a side; fleet_probe reports its peak.
say "peak memory with hostile pictures, $runs runs of each, alternating"
mkdir "$tmp/own_pictures" "$tmp/hostile_pictures"
cp ship[2-6].bmp "$tmp/own_pictures"/
"$build/tests/support/fleet_probe" --hostile "$tmp/hostile_pictures"
for folder in own_pictures hostile_pictures; do
  printf '%s\r\n' 30 400 60 60 300 3 100 5 5 5 5 5000 4 4 4 4 2 >"$tmp/$folder/spdata.txt"
done
fleet_peak_kb() { # folder
  (cd "$tmp/$1" && "$build/tests/support/fleet_probe" 8 2>/dev/null) | awk '/^peak_kb/ { print $2 }'
}
: >"$tmp/mem_own_pictures"
: >"$tmp/mem_hostile_pictures"
for _ in $(seq "$runs"); do
  fleet_peak_kb own_pictures >>"$tmp/mem_own_pictures"
  fleet_peak_kb hostile_pictures >>"$tmp/mem_hostile_pictures"
done
mem_own=$(median <"$tmp/mem_own_pictures")
mem_hostile=$(median <"$tmp/mem_hostile_pictures")

# --- Idle ------------------------------------------------------------------
# utime + stime in clock ticks, from /proc/<pid>/stat.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

say "idle CPU over 10 s, both windows up, no input"
start_window "$game" "$tmp/idle_game"
game_pid=$window_pid
start_window "$bare" "$tmp/idle_bare"
bare_pid=$window_pid
sleep 1
g0=$(cpu_ticks "$game_pid")
b0=$(cpu_ticks "$bare_pid")
sleep 10
g1=$(cpu_ticks "$game_pid")
b1=$(cpu_ticks "$bare_pid")
kill "$game_pid" "$bare_pid"
tick=$(getconf CLK_TCK)
idle_game=$(awk -v d=$((g1 - g0)) -v t="$tick" 'BEGIN { printf "%.2f", d / t }')
idle_bare=$(awk -v d=$((b1 - b0)) -v t="$tick" 'BEGIN { printf "%.2f", d / t }')

# --- Timing of real turns --------------------------------------------------
say "real turns, $turns at each speed (about $((turns * 30 + 10)) s)"
"$build/bench/timing_bench" "$turns" >"$tmp/timing" 2>/dev/null
# For the lines of one name: the nominal time, the longest wall time and the
# median CPU share. The CPU share of a few seconds moves by tenths of a percent
# from one turn to the next on a virtual machine, hence the median.
timing() { # name
  local nominal wall cpu
  nominal=$(awk -v n="$1" '$1 == n { print $2; exit }' "$tmp/timing")
  wall=$(awk -v n="$1" '$1 == n { print $3 }' "$tmp/timing" | sort -g | tail -n 1)
  cpu=$(awk -v n="$1" '$1 == n { print $5 }' "$tmp/timing" | median)
  echo "$nominal $wall $cpu"
}

# --- The table ---------------------------------------------------------------
row() { # figure measured reference ratio goal
  printf "| %-44s | %12s | %12s | %7s | %-14s |\n" "$@"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "-"; else printf "%.2f", a / b }'; }

echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores of" \
  "$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)," \
  "load average $(cut -d ' ' -f 1-3 /proc/loadavg) at the end."
echo
row "Figure" "Cirrovane" "Reference" "Ratio" "Goal"
row "--------------------------------------------" "------------" "------------" "-------" "--------------"
if [ -n "$turn_us" ]; then
  row "Rules: one whole turn, stage 20 (median)" "$(printf '%.1f us' "$turn_us")" "20 us" \
    "$(ratio "$turn_us" 20)" "<= 1.00"
else
  row "Rules: one whole turn, stage 20 (median)" "(not built)" "20 us" "-" "<= 1.00"
fi
ms() { awk -v v="$1" 'BEGIN { printf "%.3f ms", v / 1000 }'; }
row "Frame of a stage-20 turn, offscreen (median)" "$(ms "$frame_turn_us")" "0.1 ms" \
  "$(ratio "$frame_turn_us" 100)" "<= 1.00"
row "Busiest frame, offscreen (median)" "$(ms "$frame_busiest_us")" "0.1 ms" \
  "$(ratio "$frame_busiest_us" 100)" "<= 1.00"
row "Frame of a stage-20 turn at 2x (median)" "$(ms "$frame_turn_2x_us")" "0.1 ms" \
  "$(ratio "$frame_turn_2x_us" 100)" "(reported)"
row "Start: launch to first drawn window (median)" "$(printf '%.1f ms' "$start_game")" \
  "$(printf '%.1f ms' "$start_bare")" "$(ratio "$start_game" "$start_bare")" "<= 1.20 x bare"
row "Peak memory, max RSS (median)" "$(awk -v k="$mem_game" 'BEGIN { printf "%.1f MB", k / 1024 }')" \
  "$(awk -v k="$mem_bare" 'BEGIN { printf "%.1f MB", k / 1024 }')" "$(ratio "$mem_game" "$mem_bare")" "<= 1.15 x bare"
row "Peak memory, 5 hostile pictures, stage 30" "$(awk -v k="$mem_hostile" 'BEGIN { printf "%.1f MB", k / 1024 }')" \
  "$(awk -v k="$mem_own" 'BEGIN { printf "%.1f MB", k / 1024 }')" "$(ratio "$mem_hostile" "$mem_own")" "<= 1.15 x own"
row "Idle: CPU over 10 s waiting for a click" "$idle_game s" "$idle_bare s" "-" "< 0.01 s"
read -r nominal wall cpu < <(timing reference)
row "50 frames of 20 ms, QTimer from \"now\"" "$(printf '%.1f ms' "$wall")" "$nominal ms" \
  "$(ratio "$wall" "$nominal")" "(reference)"
read -r nominal wall cpu < <(timing frames)
row "50 frames of 20 ms, the game's frame clock" "$(printf '%.1f ms' "$wall")" "$nominal ms" \
  "$(ratio "$wall" "$nominal")" "<= 1.005"
worst_cpu=0
for wait in 30 25 20 15 10; do
  read -r nominal wall cpu < <(timing "turn_$wait")
  row "Turn at $wait ms a frame: wall vs pauses" "$(printf '%.1f ms' "$wall")" "$nominal ms" \
    "$(awk -v a="$wall" -v b="$nominal" 'BEGIN { printf "%.4f", a / b }')" "<= 1.005"
  worst_cpu=$(awk -v a="$cpu" -v b="$worst_cpu" 'BEGIN { print (a > b) ? a : b }')
done
row "CPU share while animating (worst speed)" "$(printf '%.2f %%' "$worst_cpu")" "2 %" \
  "$(ratio "$worst_cpu" 2)" "<= 1.00"
read -r nominal wall cpu < <(timing late_frame)
row "Turn with one frame 15 ms late (20 ms)" "$(printf '%.1f ms' "$wall")" "$nominal ms" \
  "$(awk -v a="$wall" -v b="$nominal" 'BEGIN { printf "%.4f", a / b }')" "<= 1.005"

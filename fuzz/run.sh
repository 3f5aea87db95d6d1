#!/usr/bin/env bash
# Builds the save-file fuzzer with clang in build/fuzz and runs it for the
# given number of seconds (default 60) on a copy of the seed corpus, so the
# committed seeds stay as they are. Prints the executions and the result;
# an input that fails is kept in build/fuzz/artifacts/.
#   fuzz/run.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
build=build/fuzz
CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCIRROVANE_FUZZ=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" --target save_fuzz -j2

work="$build/corpus"
rm -rf "$work"
mkdir -p "$work" "$build/artifacts"
cp fuzz/corpus/* "$work"/

log="$build/save_fuzz.log"
status=0
# A save file is read only up to 4 KiB, so longer inputs teach nothing.
"$build/fuzz/save_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -dict=fuzz/save.dict -artifact_prefix="$build/artifacts/" -print_final_stats=1 \
  "$work" >"$log" 2>&1 || status=$?

grep -E "^Done [0-9]+ runs|stat::number_of_executed_units|stat::peak_rss_mb" "$log" || true
echo "corpus: $(find "$work" -type f | wc -l) inputs"
if [ "$status" -eq 0 ]; then
  echo "result: no fault found in ${seconds} s"
else
  echo "result: FAULT (exit $status); the end of $log:"
  tail -n 40 "$log"
  ls -l "$build/artifacts/"
fi
exit "$status"

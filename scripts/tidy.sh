#!/usr/bin/env bash
# clang-tidy over the game's sources in a build, with the project's
# .clang-tidy: every file under src/ that the build compiles. A build made by
# Emscripten is read for src/web alone, with Emscripten's target and headers
# given to clang-tidy itself, since it does not run em++.
#
#   scripts/tidy.sh BUILD_FOLDER [--emscripten]
#
# Exits 77 (a skip to CTest) when clang-tidy is not installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy || true)
if [ -z "$tidy" ] || ! command -v clang-tidy >/dev/null; then
  echo "clang-tidy is not installed: skipped" >&2
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
emscripten_flags=""
under="$root/src/"
if [ "${2:-}" = "--emscripten" ]; then
  # The rules and the presentation are read in the native build.
  emscripten_flags=$(em++ --cflags)
  under="$root/src/web/"
fi
# The commands of the sources under src/, each a list of arguments; for
# Emscripten, clang++ with the target and the headers em++ would give it.
EMSCRIPTEN_FLAGS="$emscripten_flags" python3 - "$build/compile_commands.json" \
  "$scratch/compile_commands.json" "$under" <<'PY'
import json
import os
import shlex
import sys

source, target, under = sys.argv[1:4]
flags = shlex.split(os.environ["EMSCRIPTEN_FLAGS"])
kept, i = [], 0
while i < len(flags):
    if flags[i] in ("-target", "-Xclang"):
        kept += flags[i:i + 2]
        i += 2
        continue
    if flags[i] == "-mllvm":
        i += 2
        continue
    if flags[i].startswith(("--sysroot", "-D")):
        kept.append(flags[i])
    i += 1
commands = []
for entry in json.load(open(source)):
    if not entry["file"].startswith(under):
        continue
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    if kept:
        arguments = ["clang++"] + kept + arguments[1:]
    commands.append({"directory": entry["directory"], "file": entry["file"],
                     "arguments": arguments})
json.dump(commands, open(target, "w"), indent=1)
print(f"clang-tidy over {len(commands)} files of {source}", file=sys.stderr)
PY

cd "$root"
# run-clang-tidy prints every command it runs; only the findings matter.
status=0
"$tidy" -p "$scratch" -j "$(nproc)" -quiet "$under" >"$scratch/out.txt" 2>&1 || status=$?
grep -E "(warning|error): " "$scratch/out.txt" | sort -u || true
if [ "$status" -ne 0 ]; then
  grep -q -E "(warning|error): " "$scratch/out.txt" || tail -20 "$scratch/out.txt"
  echo "clang-tidy found the above" >&2
  exit 1
fi
echo "clang-tidy: clean"

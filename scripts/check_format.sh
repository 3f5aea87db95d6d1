#!/usr/bin/env bash
# Fails when a C++ file differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench fuzz packaging -name '*.cpp' -o -name '*.h' | sort |
  xargs clang-format --dry-run --Werror
echo "all C++ files are formatted"

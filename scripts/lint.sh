#!/usr/bin/env bash
# The linters over the project's own scripts, as the `lint` test runs them:
# ShellCheck over every shell script, pyflakes over every Python file, ESLint
# over the page's JavaScript, and the links of the README and docs/. Fails on
# any finding; a finding is mended, or silenced where it stands with a line
# saying why. ESLint is pinned in tools/lint and installed there (npm ci) on
# first use; the other two are Debian's, from scripts/deps.sh's test list.
# Exits 77 (the test is skipped) when one of them is not installed.
#
#   scripts/lint.sh
#   CIRROVANE_ESLINT=report scripts/lint.sh   ESLint's findings are shown only
set -euo pipefail
cd "$(dirname "$0")/.."

# ESLint's findings fail the run, unless only a report is asked for.
eslint_findings=${CIRROVANE_ESLINT:-fail}

# ESLint needs node and npm only when its findings count.
required=(shellcheck pyflakes3)
[ "$eslint_findings" = fail ] && required+=(node npm)
missing=()
for tool in "${required[@]}"; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "not installed: ${missing[*]} (in scripts/deps.sh's test list)"
  exit 77
fi

# Every file of the project's own: not git's, a build's or an installed
# ESLint's. A script is known by its extension or by the interpreter its
# first line names (.ci/run has no extension).
mapfile -t own < <(find . \( -path ./.git -o -path './build*' -o -path ./.cache \
  -o -name node_modules \) -prune -o -type f -print | sed 's|^\./||' | sort)
pick() { # extension interpreter-pattern
  awk -v ext="$1" -v shebang="^#![^ ]*/(env +)?($2)( |\$)" \
    'substr(FILENAME, length(FILENAME) - length(ext) + 1) == ext || (FNR == 1 && $0 ~ shebang) {
       print FILENAME
     }
     { nextfile }' "${own[@]}"
}
mapfile -t shell_scripts < <(pick .sh 'sh|bash')
mapfile -t python_files < <(pick .py 'python3?')

failed=()

# -x follows each `source` to the file its directive names, so a variable the
# sourced helpers set is known. Notes and style are left to the author.
if shellcheck -x -S warning "${shell_scripts[@]}"; then
  echo "shellcheck $(shellcheck --version | awk '/^version:/ {print $2}'):" \
    "${#shell_scripts[@]} scripts clean"
else
  failed+=(shellcheck)
fi

if pyflakes3 "${python_files[@]}"; then
  echo "pyflakes $(pyflakes3 --version | awk '{print $1}'): ${#python_files[@]} files clean"
else
  failed+=(pyflakes)
fi

# The README and docs/: every link names a file, and every #anchor a heading.
python3 scripts/check_links.py || failed+=(links)

# Installed by npm ci on first use, and again whenever the lock file is newer
# than the install.
lint_tools=tools/lint
eslint=$lint_tools/node_modules/.bin/eslint
eslint_clean() {
  command -v npm >/dev/null || { echo "ESLint not run: npm is not installed"; return 1; }
  if [ ! -x "$eslint" ] ||
    [ "$lint_tools/package-lock.json" -nt "$lint_tools/node_modules/.package-lock.json" ]; then
    local log
    log=$(cd "$lint_tools" && npm ci --no-audit --no-fund --loglevel=error 2>&1) ||
      { echo "$log"; echo "npm ci in $lint_tools failed"; return 1; }
  fi
  "$eslint" --config "$lint_tools/eslint.config.mjs" --max-warnings 0 src/web || return 1
  echo "ESLint $("$eslint" --version): the page's JavaScript is clean"
}
waiting=
if ! eslint_clean; then
  if [ "$eslint_findings" = fail ]; then
    failed+=(ESLint)
  else
    waiting=yes
  fi
fi

if [ ${#failed[@]} -ne 0 ]; then
  echo "findings from: ${failed[*]}"
  exit 1
fi
if [ -n "$waiting" ]; then
  echo "clean but for ESLint, whose findings do not fail the run yet"
else
  echo "all linters clean"
fi

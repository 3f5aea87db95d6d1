#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators.
set -euo pipefail
desktop-file-validate "$1"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$2"
else
  echo "appstreamcli is not installed; metadata not validated"
fi

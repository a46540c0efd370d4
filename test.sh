#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test: the desktop's, then the web
# version's (under node and in Chromium).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
cmake --preset debug >/dev/null
cmake --build --preset debug -j"$(nproc)"
ctest --preset debug
# The web version: its tests under node and the browser suite in Chromium.
scripts/web-build.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
ctest --preset web

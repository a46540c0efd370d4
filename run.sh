#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it. Options are passed to the game.
# The build is quiet unless it fails, so the game's own output (`./run.sh --version`) stands alone.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
mkdir -p build
log=build/run-build.log
if ! { cmake --preset release && cmake --build --preset release -j"$(nproc)" --target doll-makeover; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "run.sh: the build failed (its output is above and in $log)" >&2
  exit 1
fi
exec build/release/doll-makeover "$@"

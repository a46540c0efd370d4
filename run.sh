#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it. Options are passed to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target doll-makeover
exec build/release/doll-makeover "$@"

#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it. Options are passed to the game.
# The build is quiet unless it fails, so the game's own output (`./run.sh --version`) stands alone.
# `./run.sh --web [--port N]` builds the web version into build/web/ and serves it on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")"
if [[ ${1:-} == --web ]]; then
  shift
  port=8080
  while [[ $# -gt 0 ]]; do
    case $1 in
      --port) port=${2:?--port needs a number}; shift 2 ;;
      --port=*) port=${1#--port=}; shift ;;
      *) echo "run.sh --web: unknown option $1 (only --port N)" >&2; exit 2 ;;
    esac
  done
  [[ $port =~ ^[0-9]+$ ]] || { echo "run.sh --web: --port needs a number, not $port" >&2; exit 2; }
  scripts/web-build.sh
  exec python3 scripts/web-serve.py --port "$port" --root build/web
fi
scripts/deps.sh
mkdir -p build
log=build/run-build.log
if ! { cmake --preset release && cmake --build --preset release -j"$(nproc)" --target doll-makeover; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "run.sh: the build failed (its output is above and in $log)" >&2
  exit 1
fi
exec build/release/doll-makeover "$@"

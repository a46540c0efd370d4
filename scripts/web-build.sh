#!/usr/bin/env bash
# Builds the web version into build/web/: installs what it needs, builds the native art first (its
# generator is a native program), the web libraries once per machine (scripts/web-libs.sh), then the
# web preset. Quiet unless something fails; DM_JOBS sets the parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${DM_JOBS:-$(nproc)}
scripts/deps.sh test web  # the web build compiles its node tests too
mkdir -p build
log=build/web-build.log
fail() {
  cat "$log" >&2
  echo "web-build: $1 (its output is above and in $log)" >&2
  exit 1
}
{ cmake --preset release && cmake --build --preset release -j"$jobs" --target doll-makeover artgen resources; } >"$log" 2>&1 ||
  fail "the native build failed"
libs=$(DM_JOBS=$jobs scripts/web-libs.sh) || exit 1
{ cmake --preset web -DDM_WEB_LIBS="$libs" && cmake --build --preset web -j"$jobs"; } >"$log" 2>&1 ||
  fail "the web build failed"

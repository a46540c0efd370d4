#!/usr/bin/env bash
# Runs every test binary of a build whole, as a developer runs one, and shuffled with two seeds, so a
# test that passes only alone (state that a fixture does not reset) is found. ctest runs each case in a
# process of its own and would not see it.
#
#   scripts/tests-whole.sh [BUILD_DIR]        default build/debug
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
jobs=${TEST_JOBS:-$(nproc)}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

run_one() {  # binary seed
  local bin=$1 seed=$2 args=() name
  name=$(basename "$bin")-$seed
  [[ $seed == whole ]] || args=(--gtest_shuffle "--gtest_random_seed=$seed")
  if "$bin" "${args[@]}" >"$out/$name.log" 2>&1; then rm "$out/$name.log"; else echo "$name" >>"$out/failed"; fi
}
export -f run_one
export out
ls "$build"/*_tests | while read -r bin; do for s in whole 1 2; do echo "$bin $s"; done; done |
  xargs -P "$jobs" -L 1 bash -c 'run_one "$0" "$1"'
if [[ -f $out/failed ]]; then
  while read -r name; do
    echo "== $name: failed run whole (${name##*-})"
    grep -E '^\[  FAILED  \]|Failure' "$out/$name.log" | head -20
  done <"$out/failed"
  exit 1
fi
echo "tests-whole: every test binary of $build passed run whole and shuffled (seeds 1 and 2)"

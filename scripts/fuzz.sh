#!/usr/bin/env bash
# Builds the fuzz targets (the `fuzz` preset: clang, libFuzzer, AddressSanitizer and UBSan) and runs
# each for SECONDS, several at once (FUZZ_JOBS, default one per core).
#
#   scripts/fuzz.sh SECONDS [TARGET...]      targets: album prefs script rich_text address png
#
# Each target starts from its seeds in fuzz/corpus/<target>/ (never written to) and keeps what it
# finds in $FUZZ_OUT/fuzz-<target>/: corpus/, log.txt and any crash-*, leak-* or timeout-* input.
# FUZZ_OUT defaults to build/fuzz/runs. FUZZ_BIN names a folder of targets built earlier (copied away
# for a long run, so rebuilding does not replace them under it); without it the targets are built.
# Exit code 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(album prefs script rich_text address png)
out=${FUZZ_OUT:-build/fuzz/runs}
parallel=${FUZZ_JOBS:-$(nproc)}

bin=${FUZZ_BIN:-build/fuzz/fuzz}
if [[ -z ${FUZZ_BIN:-} ]]; then
  scripts/deps.sh test
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j"$(nproc)" >/dev/null
fi

run_one() {
  local t=$1 dir="$out/fuzz-$1"
  mkdir -p "$dir/corpus"
  # -rss_limit_mb: the largest sprite the game accepts takes 256 MB to decode, twice over.
  # Sanitizer reports stop the run and leave the input beside the log.
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
    -artifact_prefix="$dir/" "$dir/corpus" "fuzz/corpus/$t" >"$dir/log.txt" 2>&1 && echo 0 >"$dir/status" ||
    echo $? >"$dir/status"
}

for t in "${targets[@]}"; do
  [[ -f fuzz/$t.cpp ]] || { echo "fuzz: no target $t" >&2; exit 2; }
  while (( $(jobs -rp | wc -l) >= parallel )); do wait -n || true; done
  rm -f "$out/fuzz-$t/status"
  run_one "$t" &
done
wait

failed=0
for t in "${targets[@]}"; do
  dir="$out/fuzz-$t"
  if [[ $(cat "$dir/status" 2>/dev/null) == 0 ]]; then status=ok; else status=FOUND; failed=1; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log.txt" | tail -1)
  found=$(find "$dir" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  printf 'fuzz %-10s %-5s %12s runs  %d findings  (%s)\n' "$t" "$status" "${runs:-?}" "$found" "$dir/log.txt"
done
exit $failed

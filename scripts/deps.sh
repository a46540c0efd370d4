#!/usr/bin/env bash
# Installs the Debian packages the game needs, when any are missing: `scripts/deps.sh` what building and
# running the game needs (./run.sh); each set named adds its own: `test` the tests' and the fuzzers'
# tools (./test.sh), `bench` also the benchmarks', `web` the web build's (scripts/web-build.sh).
# As root it runs apt-get itself; otherwise it prints the one line to run and fails.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcairo2-dev libpng-dev zlib1g-dev
  fonts-sil-andika
)
for set in "$@"; do
  case $set in
    test | bench)
      # GoogleTest and Google Benchmark; clang and its sanitizer runtimes for the fuzzers.
      packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev)
      # The benchmarks' own X server, for the figures taken in a real window.
      [[ $set == bench ]] && packages+=(xvfb)
      ;;
    web)
      # The web build and its browser suite: Debian's emscripten and Chromium, Ninja (the web libraries'
      # builds), dpkg-dev and patch (their sources), node and npm.
      packages+=(emscripten chromium ninja-build dpkg-dev python3 patch)
      command -v node >/dev/null || packages+=(nodejs)
      command -v npm >/dev/null || packages+=(npm)
      ;;
    *) echo "deps.sh: unknown set $set (test, bench or web)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Missing packages. Run: sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

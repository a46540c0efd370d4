#!/usr/bin/env bash
# Installs what the web build and its browser suite need, when any of it is missing: Debian's
# emscripten, Chromium, Ninja (the web libraries' builds), dpkg-dev (apt-get source), node and npm.
# As root it runs apt-get itself; otherwise it prints the one line to run and fails.
set -euo pipefail

packages=(emscripten chromium ninja-build dpkg-dev python3 patch)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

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

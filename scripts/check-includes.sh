#!/usr/bin/env bash
# Checks every #include "..." under src/ against the layers drawn in the README's house section: a
# folder may include its own headers and those of the folders on the lines below its own, never those
# on its line or above. SDL is included only in platform/sdl; the browser's headers only in the few
# platform files that are the browser's counterparts. Prints each break of the rule; exit code 1 if any.
#
#   scripts/check-includes.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# The layer block: the lines between "<!-- layers -->" and the next closing fence, top layer first.
declare -A rank
n=0
while IFS= read -r line; do
  n=$((n + 1))
  for folder in $(sed -E 's/   .*//' <<<"$line"); do rank[$folder]=$n; done
done < <(awk '/<!-- layers -->/{on=1; next} on && /^```$/{if (seen) exit; seen=1; next} on && seen' README.md)
[[ ${#rank[@]} -gt 0 ]] || { echo "check-includes: no layer block in the README" >&2; exit 2; }

folder_of() {  # src/platform/ui/Label.cpp -> platform/ui ; src/ads/AdMob.h -> ads
  local f=${1#src/}
  case $f in platform/*) f=${f#platform/}; echo "platform/${f%%/*}" ;; */*) echo "${f%%/*}" ;; *) echo "" ;; esac
}

bad=0
while IFS= read -r file; do
  from=$(folder_of "$file")
  [[ -n $from ]] || continue
  if [[ -z ${rank[$from]:-} ]]; then echo "$file: its folder $from is in no layer of the README"; bad=1; continue; fi
  while IFS=: read -r lineno inc; do
    inc=${inc#*\"}; inc=${inc%\"*}
    to=$(folder_of "src/$inc")
    [[ -n $to && $to != "$from" ]] || continue
    # The program's own main.cpp puts the game (scenes) into the start-up.
    [[ $file == src/app/main.cpp && $to == scenes ]] && continue
    if [[ -z ${rank[$to]:-} ]]; then echo "$file:$lineno: includes $inc from $to, which is in no layer"; bad=1
    elif (( rank[$to] <= rank[$from] )); then echo "$file:$lineno: $from includes $inc from $to, a layer not below it"; bad=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed -E 's/^([0-9]+):.*include[[:space:]]*("[^"]+").*/\1:\2/')
  if [[ $from != platform/sdl ]] && grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<SDL' "$file" >/dev/null; then
    echo "$file: includes SDL outside platform/sdl"; bad=1
  fi
  if [[ $from != platform/* ]] && grep -nE '__EMSCRIPTEN__|<emscripten' "$file" >/dev/null; then
    echo "$file: knows of the browser outside the platform"; bad=1
  fi
done < <(git ls-files 'src/*.cpp' 'src/*.h')
if (( bad )); then exit 1; fi
echo "check-includes: every include of src/ keeps to the layers of the README"

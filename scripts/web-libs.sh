#!/usr/bin/env bash
# Builds the libraries of the web build (SDL2, SDL2_ttf, SDL2_mixer, freetype, harfbuzz, libpng, zlib)
# from Debian's source packages with Debian's emscripten, once per machine, and prints the folder that
# holds them (include/, lib/).
#
# They are kept outside the clone, in ${DM_WEB_CACHE:-${XDG_CACHE_HOME:-~/.cache}/doll-makeover/web-libs}/KEY,
# KEY naming the source versions, the compiler and this recipe. A build goes into a temporary folder
# that is renamed into place only when whole, with a stamp listing every file's checksum; a folder
# whose stamp is missing or does not match is removed and built again, never used.
#
# The sources come through a private APT configuration in the cache folder (its own deb-src list,
# package lists and downloads): /etc is never changed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
recipe_hash=$(cat "$0" "$here"/web-libs/*.patch | sha256sum | cut -c1-12)
cache_root=${DM_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/doll-makeover/web-libs}
packages=(libsdl2 libsdl2-ttf libsdl2-mixer freetype harfbuzz zlib libpng1.6)
jobs=${DM_JOBS:-$(nproc)}

say() { echo "web-libs: $*" >&2; }

mkdir -p "$cache_root"
exec 9>"$cache_root/.lock"
flock 9   # one build at a time on this machine; a second caller waits and then finds it built

# --- the private APT configuration
apt_dir=$cache_root/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
# The deb-src twin of the system's Debian entry, the release's main suite only: its sources are the
# ones kept for download (a security suite's newest source may be gone from the mirror).
cat >"$apt_dir/sources.list.d/debian-src.sources" <<EOF
Types: deb-src
URIs: ${DM_DEBIAN_MIRROR:-http://deb.debian.org/debian}
Suites: $(. /etc/os-release && echo "$VERSION_CODENAME")
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::sourcelist "/dev/null";
Dir::Etc::sourceparts "$apt_dir/sources.list.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
APT::Sandbox::User "root";
EOF
export APT_CONFIG=$apt_dir/apt.conf

# The source lists are fetched again once a day; without a network the lists kept last time serve.
stamp_lists=$apt_dir/lists/.updated
if [[ ! -e $stamp_lists || -n $(find "$stamp_lists" -mmin +1440 2>/dev/null) ]]; then
  if timeout 120 apt-get update -qq >/dev/null 2>"$apt_dir/update.log"; then
    touch "$stamp_lists"
  elif [[ ! -e $stamp_lists ]]; then
    cat "$apt_dir/update.log" >&2
    say "cannot read Debian's source lists (above)"
    exit 1
  else
    say "cannot refresh Debian's source lists; using the ones from $(date -r "$stamp_lists" +%F)"
  fi
fi

versions=""
for p in "${packages[@]}"; do
  v=$(apt-cache showsrc "$p" 2>/dev/null | awk '/^Version:/ && !v {v = $2} END {print v}')
  [[ -n $v ]] || { say "no source package $p in Debian's lists"; exit 1; }
  versions+="$p=$v "
done
compiler=$(emcc --version 2>/dev/null | sed -n 1p; emcc -v 2>&1 | sed -n '/clang version/p')
[[ -n $compiler ]] || { say "emcc is not installed"; exit 1; }
key=$(printf '%s\n%s\n%s\n' "$versions" "$compiler" "$recipe_hash" | sha256sum | cut -c1-16)
prefix=$cache_root/$key

# A folder is used only when its stamp names every file it holds with the right checksum.
verify() {
  local dir=$1
  [[ -f $dir/STAMP && -f $dir/FILES ]] || return 1
  grep -qx "key=$key" "$dir/STAMP" || return 1
  (cd "$dir" && sha256sum --quiet --strict -c FILES >/dev/null 2>&1) || return 1
  [[ $(cd "$dir" && find include lib -type f | wc -l) -eq $(wc -l <"$dir/FILES") ]]
}

if [[ -d $prefix ]]; then
  if verify "$prefix"; then
    echo "$prefix"
    exit 0
  fi
  say "the cache at $prefix is damaged or incomplete; building it again"
  rm -rf "$prefix"
fi
# Leftovers of builds that were stopped.
rm -rf "$cache_root"/.build-* 2>/dev/null || true

start=$(date +%s)
work=$cache_root/.build-$key
mkdir -p "$work/src" "$work/out/include" "$work/out/lib"
out=$work/out
say "building the web libraries into $prefix ($versions)"

(cd "$work/src" && apt-get source -qq "${packages[@]}" >"$work/source.log" 2>&1) || {
  cat "$work/source.log" >&2
  say "apt-get source failed (above)"
  exit 1
}
srcdir() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1*" | sort | sed -n 1p; }
# Our few changes to the sources (scripts/web-libs/), each saying why.
patch -s -d "$(srcdir libsdl2-2)" -p1 <"$here/web-libs/sdl-blend-as-desktop.patch"

export NODE_PATH=/usr/share/nodejs   # emscripten's optimiser needs Debian's acorn
cflags="-O2"

cmake_build() {  # name source-dir cmake-options...
  local name=$1 dir=$2
  shift 2
  local b=$work/build-$name
  emcmake cmake -S "$dir" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out" \
    -DCMAKE_PREFIX_PATH="$out" -DCMAKE_FIND_ROOT_PATH="$out" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$b" -j"$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$b" >>"$work/$name.log" 2>&1 || {
    tail -40 "$work/$name.log" >&2
    say "building $name failed (the end of its log is above; all of it: $work/$name.log)"
    exit 1
  }
}

# zlib: its CMake file fails under emcmake, and it is a dozen C files.
z=$(srcdir zlib)
(
  cd "$z"
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    emcc $cflags -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$f.c" -o "$work/z-$f.o"
  done
  emar rcs "$out/lib/libz.a" "$work"/z-*.o
  cp zlib.h zconf.h "$out/include/"
) >"$work/zlib.log" 2>&1 || { cat "$work/zlib.log" >&2; say "building zlib failed"; exit 1; }
zlib_opts=(-DZLIB_LIBRARY="$out/lib/libz.a" -DZLIB_INCLUDE_DIR="$out/include")

# SDL needs none of the others: it builds beside the chain zlib, libpng, freetype, harfbuzz.
cmake_build sdl2 "$(srcdir libsdl2-2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF &
sdl_build=$!
cmake_build libpng "$(srcdir libpng1.6)" "${zlib_opts[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=ON
cmake_build freetype "$(srcdir freetype)" "${zlib_opts[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build harfbuzz "$(srcdir harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF \
  -DHB_HAVE_ICU=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF \
  -DFREETYPE_LIBRARY="$out/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$out/include/freetype2"
wait "$sdl_build" || exit 1
cmake_build sdl2-ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_INSTALL=ON -DSDL2_DIR="$out/lib/cmake/SDL2" \
  -DFREETYPE_LIBRARY="$out/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$out/include/freetype2" \
  -Dharfbuzz_LIBRARY="$out/lib/libharfbuzz.a" -Dharfbuzz_INCLUDE_PATH="$out/include/harfbuzz"
cmake_build sdl2-mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_INSTALL=ON -DSDL2_DIR="$out/lib/cmake/SDL2"

# Only headers and static libraries are kept.
find "$out" -mindepth 1 -maxdepth 1 ! -name include ! -name lib -exec rm -rf {} +
find "$out/lib" -mindepth 1 ! -name '*.a' -type f -delete
find "$out/lib" -mindepth 1 -type d -empty -delete
(cd "$out" && find include lib -type f -print0 | sort -z | xargs -0 sha256sum >FILES)
printf 'key=%s\nversions=%s\ncompiler=%s\nrecipe=%s\nbuilt=%s\nseconds=%s\n' "$key" "$versions" \
  "$(echo "$compiler" | tr '\n' ' ')" "$recipe_hash" "$(date -u +%FT%TZ)" "$(($(date +%s) - start))" >"$out/STAMP"
mv "$out" "$prefix"
rm -rf "$work"
verify "$prefix" || { say "the new cache at $prefix does not verify"; exit 1; }
say "built in $(($(date +%s) - start)) s"
echo "$prefix"

#!/usr/bin/env bash
# Cross-builds Qt's qtbase for 64-bit Windows from Debian's own source of the Qt the Linux build
# uses, with only what the program and its tests use, and prints the folder it is installed in.
# A build is kept under ~/.cache/rotelia/, named by the Qt version and a digest of the options
# and the toolchain file, so that the same request is built once.
# Usage: tools/windows/build_qt.sh JOBS   (from the checkout's root; logs go to the cache)
set -euo pipefail
jobs=${1:-8}
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
cache=${ROTELIA_CACHE:-$HOME/.cache/rotelia}
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)

options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF
  # moc, rcc and uic are the build machine's own, from qt6-base-dev-tools; Debian's host Qt is
  # found only with its CMake folder named too.
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  # Core, Gui, Widgets and Test, nothing else.
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON -DFEATURE_androiddeployqt=OFF
  # OpenGL is turned off as an input, not as a feature.
  -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  # Debian's source leaves out the tablet (wintab) headers.
  -DFEATURE_tabletevent=OFF
  # Without Direct2D, DirectWrite 3 must go too or the platform plugin does not link.
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
  # Qt's offscreen platform exists only with FreeType.
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
  # Qt's own copies, so that the program needs no DLL but Qt's and the compiler's.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
)
key=$( (printf '%s\n' "$version" "${options[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)
prefix=$cache/qt-$version-windows-x64-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# shellcheck source=tools/debian_source.sh
source "$(dirname "$0")/../debian_source.sh"
source_dir=$(debian_source "$cache" qt6-base "$version")

build_dir=$cache/build/qt-$version-windows-x64-$key
rm -rf "$build_dir" "$prefix"
mkdir -p "$build_dir"
log=$build_dir.log
echo "Building Qt $version for Windows into $prefix (log: $log)" >&2
{
  cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" &&
    cmake --build "$build_dir" --parallel "$jobs" &&
    cmake --install "$build_dir"
} >"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "Qt's build failed; see $log" >&2; exit 1; }
touch "$prefix/.complete"
rm -rf "$build_dir"
echo "$prefix"

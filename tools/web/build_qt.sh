#!/usr/bin/env bash
# Builds Qt's qtbase for the browser (WebAssembly, through Debian's emscripten) from Debian's own
# source of the Qt the Linux build uses, with only what the program and its tests use and built
# for size, and prints the folder it is installed in. A build is kept under ~/.cache/rotelia/,
# named by the Qt version, a digest of the options and the emscripten version, so that the same
# request is built once.
# Usage: tools/web/build_qt.sh JOBS   (from the checkout's root; logs go to the cache)
set -euo pipefail
jobs=${1:-6}
cache=${ROTELIA_CACHE:-$HOME/.cache/rotelia}
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
# shellcheck source=tools/web/emsdk.sh
source tools/web/emsdk.sh
web_emsdk
emscripten=$(emscripten_version)

options=(
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF
  # moc, rcc and uic are the build machine's own, from qt6-base-dev-tools.
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  # One thread: a page that runs threads must be served with cross-origin isolation headers,
  # which a school's web site or learning platform cannot be asked for.
  -DFEATURE_thread=OFF
  # Smaller code rather than faster code: it is downloaded before anything shows.
  -DFEATURE_optimize_size=ON
  # Core, Gui, Widgets and Test (for the tests run under Node), nothing else.
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON
  # Picture formats: GIF and PNG are the program's, ICO its window icon's; XPM draws the
  # pointer while dragging, which Qt's widgets build only with it.
  -DFEATURE_jpeg=OFF -DFEATURE_imageformat_bmp=OFF -DFEATURE_imageformat_ppm=OFF
  -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_vulkan=OFF -DFEATURE_sessionmanager=OFF
  # Widgets and text machinery the windows never make.
  -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_mdiarea=OFF
  -DFEATURE_lcdnumber=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_wizard=OFF -DFEATURE_errormessage=OFF -DFEATURE_undocommand=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_pdf=OFF -DFEATURE_movie=OFF -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF
  -DFEATURE_style_stylesheet=OFF -DFEATURE_dockwidget=OFF -DFEATURE_toolbox=OFF -DFEATURE_dial=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_fontcombobox=OFF
  -DFEATURE_systemtrayicon=OFF -DFEATURE_whatsthis=OFF
)
key=$( (printf '%s\n' "$version" "${options[@]}") | sha256sum | cut -c1-12)
prefix=$cache/qt-$version-wasm-emscripten-$emscripten-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# shellcheck source=tools/debian_source.sh
source "$(dirname "$0")/../debian_source.sh"
source_dir=$(debian_source "$cache" qt6-base "$version")

build_dir=$cache/build/qt-$version-wasm-emscripten-$emscripten-$key
rm -rf "$build_dir" "$prefix"
mkdir -p "$build_dir"
log=$build_dir.log
echo "Building Qt $version for WebAssembly into $prefix (log: $log)" >&2
{
  cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" &&
    cmake --build "$build_dir" --parallel "$jobs" &&
    cmake --install "$build_dir"
} >"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "Qt's build failed; see $log" >&2; exit 1; }
touch "$prefix/.complete"
rm -rf "$build_dir"
echo "$prefix"

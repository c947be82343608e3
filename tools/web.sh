#!/usr/bin/env bash
# Builds and tests Rotelia as a web page on Debian 12, from the checkout's root:
# - installs what it needs with apt (emscripten, binaryen, brotli, Chromium ...);
# - builds Qt for WebAssembly from Debian's source of the Qt the Linux build uses, once (kept
#   under ~/.cache/rotelia/, tools/web/build_qt.sh);
# - builds the program from the same sources in build/web with cmake/wasm-emscripten.cmake, and
#   the page with every file pre-compressed and its zip in build/web/dist;
# - runs the web suite: the model's and the number forms' tests under Node, the page in a
#   headless Chromium; exits non-zero when any test fails.
# Usage: tools/web.sh [JOBS]   (JOBS defaults to the number of cores, at most 6)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(($(nproc) < 6 ? $(nproc) : 6))}

tools/install_deps.sh web
# Qt's source comes with apt-get source, which needs a deb-src entry for the archive apt uses.
tools/add_deb_src.sh

# Qt for WebAssembly, built once for this Qt version, these options and this emscripten.
start=$(date +%s)
qt=$(tools/web/build_qt.sh "$jobs")
echo "Qt for WebAssembly ready in $(($(date +%s) - start)) s: $qt"
# shellcheck source=tools/web/emsdk.sh
source tools/web/emsdk.sh
web_emsdk

build=build/web
root=$PWD
mkdir -p "$build"
# The browser driver the page's tests use, with Debian's Chromium.
if [ ! -f "$build/npm/node_modules/playwright-core/package.json" ]; then
  npm install --prefix "$build/npm" --no-audit --no-fund --no-save playwright-core@1.65.1 \
    >"$build/npm.log" 2>&1 || { cat "$build/npm.log"; exit 1; }
fi

# The build's settings, in one file that also configures a school's own build the same way
# (the branding test).
cat >"$build/cross-settings.cmake" <<SETTINGS
set(CMAKE_TOOLCHAIN_FILE "$root/cmake/wasm-emscripten.cmake" CACHE FILEPATH "")
set(CMAKE_PREFIX_PATH "$qt" CACHE PATH "")
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
set(ROTELIA_EMSDK "$EMSDK" CACHE PATH "")
set(ROTELIA_QT_PREFIX "$qt" CACHE INTERNAL "")
set(ROTELIA_CROSS_SETTINGS "$root/$build/cross-settings.cmake" CACHE INTERNAL "")
set(ROTELIA_NODE_MODULES "$root/$build/npm/node_modules" CACHE PATH "")
SETTINGS

start=$(date +%s)
# A folder configured with another Qt (other options, another emscripten) is configured afresh:
# its cache would keep finding the earlier one.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qxF "ROTELIA_QT_PREFIX:INTERNAL=$qt" "$build/CMakeCache.txt"; then
  echo "Configuring $build afresh for $qt"
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S . -B "$build" -G Ninja -C "$build/cross-settings.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DROTELIA_BUILD_TESTS=ON -DROTELIA_WARNINGS_AS_ERRORS=ON -DROTELIA_REQUIRE_ALL_TESTS=ON \
  >"$build/configure.log" \
  || { cat "$build/configure.log"; exit 1; }
CMAKE_BUILD_PARALLEL_LEVEL=$jobs cmake --build "$build" --parallel "$jobs"
echo "Built for the browser in $(($(date +%s) - start)) s"
ls -l "$build"/dist/

CMAKE_BUILD_PARALLEL_LEVEL=$jobs ctest --test-dir "$build" --output-on-failure \
  --parallel "$((jobs < 4 ? jobs : 4))" --timeout 600

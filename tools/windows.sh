#!/usr/bin/env bash
# Builds, packages and tests the Windows program on Debian 12, from the checkout's root:
# - installs what it needs with apt (mingw-w64, Wine, NSIS, Xvfb ...);
# - cross-builds Qt for Windows from Debian's source of the Qt the Linux build uses, once
#   (kept under ~/.cache/rotelia/, tools/windows/build_qt.sh), and Qt Multimedia's audio beside
#   it (tools/windows/build_qt_multimedia.sh);
# - cross-builds the program and its tests in build/windows with cmake/mingw-w64-x86_64.cmake,
#   and the zip and the installer in build/windows/dist;
# - runs the whole suite under Wine on a virtual display, on Qt's offscreen platform and on its
#   real Windows platform, and exits non-zero when any test fails.
# Usage: tools/windows.sh [JOBS]   (JOBS defaults to the number of cores, at most 8)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/windows/wine_desktop.sh
source tools/windows/wine_desktop.sh
jobs=${1:-$(($(nproc) < 8 ? $(nproc) : 8))}

# What the Linux build needs, what the cross build needs (mingw-w64, Wine, NSIS ...) and the
# locales the suite runs in, each installed where missing.
tools/install_deps.sh windows

# Qt's source comes with apt-get source, which needs a deb-src entry for the archive apt uses.
tools/add_deb_src.sh

# Qt for Windows, built once for this Qt version and these options.
qt=$(tools/windows/build_qt.sh "$jobs")
multimedia=$(tools/windows/build_qt_multimedia.sh "$qt" "$jobs")

build=build/windows
mkdir -p "$build/tools"
root=$PWD
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
x86_64-w64-mingw32-gcc-posix -municode -O2 -Wall -Wextra -Werror \
  -o "$build/tools/with_environment.exe" tools/windows/with_environment.c
x86_64-w64-mingw32-gcc-posix -municode -mwindows -O2 -Wall -Wextra -Werror \
  -o "$build/tools/hold_desktop.exe" tools/windows/hold_desktop.c

# Qt's offscreen platform draws with FreeType from the fonts of one folder; on Windows it is
# handed the faces the Linux build's tests find installed.
rm -rf "$build/fonts"
mkdir -p "$build/fonts"
ln -s /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf \
  "$build/fonts/"

# How the tests reach Wine: a prefix of their own, the folders of the DLLs they load, the fonts.
cat >"$build/wine.settings" <<EOF
WINEPREFIX=$root/$build/wine
WINEPATH='$(windows_path "$qt/bin");$(windows_path "$multimedia/bin");$(windows_path "$gcc_runtime");$(windows_path /usr/x86_64-w64-mingw32/lib)'
ROTELIA_WINE_LAUNCHER='$(windows_path "$root/$build/tools/with_environment.exe")'
export QT_QPA_FONTDIR='$(windows_path "$root/$build/fonts")'
EOF

# The cross build's settings, in one file that also configures a school's own build the same
# way (the branding test). Where the Qt builds are is forced: a folder configured by an earlier
# run keeps its cache, which would otherwise hold the Qt of that run.
cat >"$build/cross-settings.cmake" <<EOF
set(CMAKE_TOOLCHAIN_FILE "$root/cmake/mingw-w64-x86_64.cmake" CACHE FILEPATH "")
set(CMAKE_PREFIX_PATH "$qt;$multimedia" CACHE PATH "" FORCE)
# Qt looks for its modules beside Qt6Config.cmake, and in the folders named here.
set(QT_ADDITIONAL_PACKAGES_PREFIX_PATH "$multimedia" CACHE PATH "" FORCE)
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
set(CMAKE_CROSSCOMPILING_EMULATOR "$root/tools/windows/wine_run.sh;$root/$build/wine.settings"
  CACHE STRING "")
set(ROTELIA_CROSS_SETTINGS "$root/$build/cross-settings.cmake" CACHE INTERNAL "")
EOF

# Wine draws on a virtual X server of its own, with one Wine server for all the tests. The
# screen holds the windows at scale 2; smaller screens are tried on Qt's offscreen platform.
wine_settings "$root/$build/wine"
trap stop_wine_desktop EXIT
start_xvfb 2048x1536
make_wine_prefix
# The Wine server, Wine's own services and its desktop stay up for the whole build and every
# test, started before the build and CTest, whose pipes they would otherwise hold open.
start_wine_services
# A test killed at its time limit leaves the display scaling or the regional separators it ran
# with in the prefix (tools/windows/wine_run.sh); every run starts without them.
for setting in 'Desktop LogPixels' 'International sDecimal' 'International sThousand'; do
  wine reg delete "HKCU\\Control Panel\\${setting% *}" /v "${setting#* }" /f \
    </dev/null >/dev/null 2>&1 || true
done
hold_wine_desktop "$build/tools/hold_desktop.exe"

start=$(date +%s)
cmake -S . -B "$build" -G Ninja -C "$build/cross-settings.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DROTELIA_BUILD_TESTS=ON -DROTELIA_WARNINGS_AS_ERRORS=ON -DROTELIA_REQUIRE_ALL_TESTS=ON \
  >"$build/configure.log" \
  || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --parallel "$jobs"
echo "Cross-built in $(($(date +%s) - start)) s"
ls -l "$build"/dist/*.zip "$build"/dist/*.exe

# With a window manager, as on a desktop: Wine waits for one to withdraw each hidden window,
# a second every time without one.
tools/with_window_manager.sh \
  ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600

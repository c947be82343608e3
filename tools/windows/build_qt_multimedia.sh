#!/usr/bin/env bash
# Cross-builds Qt Multimedia for 64-bit Windows from Debian's own source of the Qt Multimedia the
# Linux build uses, against the qtbase that tools/windows/build_qt.sh built, and prints the folder
# it is installed in. Only the audio is built (qtmultimedia-audio-only.patch says why). A build is
# kept under ~/.cache/rotelia/ in a prefix of its own, named by the version and a digest of the
# qtbase prefix, the options, the patch and the toolchain file, so that neither it nor qtbase is
# built again for the same request.
# Usage: tools/windows/build_qt_multimedia.sh QTBASE_PREFIX JOBS   (from the checkout's root)
set -euo pipefail
qtbase=${1:?usage: $0 QTBASE_PREFIX JOBS}
jobs=${2:-8}
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
patch_file=$PWD/tools/windows/qtmultimedia-audio-only.patch
cache=${ROTELIA_CACHE:-$HOME/.cache/rotelia}
version=$(dpkg-query -W -f='${Version}' qt6-multimedia-dev)

options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  # The audio devices and QAudioSink come with Windows Media Foundation's feature; neither FFmpeg
  # nor GStreamer is wanted, nor spatial audio.
  -DINPUT_ffmpeg=no -DINPUT_gstreamer=no -DFEATURE_spatialaudio=OFF
  -DFEATURE_spatialaudio_quick3d=OFF
  # Qt looks for some of Media Foundation's import libraries by their names on Windows (Mf,
  # Propsys ...), which a case-sensitive file system does not find among mingw-w64's.
  -DWMF_MF_LIBRARY=/usr/x86_64-w64-mingw32/lib/libmf.a
  -DWMF_MFUUID_LIBRARY=/usr/x86_64-w64-mingw32/lib/libmfuuid.a
  -DWMF_MFPLAT_LIBRARY=/usr/x86_64-w64-mingw32/lib/libmfplat.a
  -DWMF_MFCORE_LIBRARY=/usr/x86_64-w64-mingw32/lib/libmfcore.a
  -DWMF_PROPSYS_LIBRARY=/usr/x86_64-w64-mingw32/lib/libpropsys.a
  # Installed in a prefix of its own, not qtbase's.
  -DQT_BUILD_INTERNALS_NO_FORCE_SET_INSTALL_PREFIX=ON
)
key=$( (printf '%s\n' "$version" "$qtbase" "${options[@]}"; cat "$patch_file" "$toolchain") |
  sha256sum | cut -c1-12)
prefix=$cache/qtmultimedia-$version-windows-x64-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# shellcheck source=tools/debian_source.sh
source "$(dirname "$0")/../debian_source.sh"
source_dir=$(debian_source "$cache" qt6-multimedia "$version")
# The patch goes on a copy, so that the source stays as Debian gives it.
build_dir=$cache/build/qtmultimedia-$version-windows-x64-$key
rm -rf "$build_dir" "$prefix"
mkdir -p "$build_dir"
cp -a "$source_dir" "$build_dir/source"
patch -d "$build_dir/source" -p1 --quiet <"$patch_file"
log=$build_dir.log
echo "Building Qt Multimedia $version for Windows into $prefix (log: $log)" >&2
{
  cmake -S "$build_dir/source" -B "$build_dir/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_PREFIX_PATH="$qtbase" -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" &&
    cmake --build "$build_dir/build" --parallel "$jobs" &&
    cmake --install "$build_dir/build"
} >"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "Qt Multimedia's build failed; see $log" >&2; exit 1; }
[ -f "$prefix/bin/Qt6Multimedia.dll" ] || { echo "no Qt6Multimedia.dll in $prefix" >&2; exit 1; }
touch "$prefix/.complete"
rm -rf "$build_dir"
echo "$prefix"

#!/usr/bin/env bash
# Takes screenshots of the windows in a real X server (Xvfb) with a window manager and saves
# them in docs/: as most desktops show them, with a dark theme, at scale 2, and zoomed to 150 %
# on a projector's screen. The screenshot tool is built in build/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh screenshots
cmake -S . -B build/screenshots -DCMAKE_BUILD_TYPE=Release -DROTELIA_BUILD_TESTS=OFF \
  -DROTELIA_BUILD_TOOLS=ON
cmake --build build/screenshots --parallel "$(nproc)" --target rotelia_screenshots
mkdir -p docs
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
shoot() {
  local screen=$1
  shift
  xvfb-run -a -s "-screen 0 ${screen}x24 -dpi 96" tools/with_window_manager.sh \
    build/screenshots/tools/rotelia_screenshots docs "$@"
}
shoot 1024x768
shoot 1024x768 _dark dark
QT_SCALE_FACTOR=2 shoot 2048x1536 _scale2
shoot 1920x1080 _zoom150 zoom
ls -l docs/*.png

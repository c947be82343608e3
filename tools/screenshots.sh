#!/usr/bin/env bash
# Takes screenshots of both windows in a real X server (Xvfb) and saves them in docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh screenshots
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DROTELIA_BUILD_TOOLS=ON
cmake --build build/release --parallel "$(nproc)" --target rotelia_screenshots
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
  build/release/tools/rotelia_screenshots docs
ls -l docs/*.png

#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DROTELIA_BUILD_TESTS=OFF
cmake --build build/release --parallel "$(nproc)"
if [ -x build/release/title_window/rotelia ]; then
  exec build/release/title_window/rotelia
fi
echo "Built; the program's windows are not part of this build yet."

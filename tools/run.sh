#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DROTELIA_BUILD_TESTS=OFF
cmake --build build/release --parallel "$(nproc)"
exec build/release/app/rotelia

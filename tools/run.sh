#!/usr/bin/env bash
# Installs what is missing, builds in Release in build/run, without the tests, and starts the
# program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh run
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=Release -DROTELIA_BUILD_TESTS=OFF
cmake --build build/run --parallel "$(nproc)"
exec build/run/app/rotelia

#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh test
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DROTELIA_BUILD_TESTS=ON
cmake --build build/release --parallel "$(nproc)"
ctest --test-dir build/release --output-on-failure --parallel "$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs every test, then builds again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test there too.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh test
jobs=$(nproc)

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DROTELIA_BUILD_TESTS=ON
cmake --build build/release --parallel "$jobs"
ctest --test-dir build/release --output-on-failure --parallel "$jobs"

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROTELIA_BUILD_TESTS=ON \
  -DROTELIA_SANITIZE=ON
cmake --build build/sanitize --parallel "$jobs"
ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs"

#!/usr/bin/env bash
# The fast loop for whoever changes the code: installs what the build needs where missing,
# builds build/dev with the tests and tools, warnings as errors, and runs the tests labelled unit
# and gui (the GUI tests on Qt's offscreen platform). Other labels can be given instead:
# tools/quick_test.sh 'desktop|wayland'.
# Usage: tools/quick_test.sh [LABELS]   (LABELS: a regular expression, as ctest -L takes it)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh run
jobs=$(nproc)
cmake -S . -B build/dev -DCMAKE_BUILD_TYPE=Release -DROTELIA_BUILD_TESTS=ON \
  -DROTELIA_BUILD_TOOLS=ON -DROTELIA_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/dev --parallel "$jobs"
ctest --test-dir build/dev --output-on-failure --parallel "$jobs" --no-tests=error -L "${1:-unit|gui}"

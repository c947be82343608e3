#!/usr/bin/env bash
# Builds in Release and prints every benchmark's figures: start-up and peak memory against a
# bare Qt window, the cost of one tick and the pace of a real run, idle timer events, and
# memory across 10,000 window switches. Runs in a virtual X server, as a desktop would.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh screenshots
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DROTELIA_BUILD_TESTS=ON
cmake --build build/release --parallel "$(nproc)"
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
cd build/release/bench
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
  sh -c './bench_startup "${1:-15}" && ./bench_ticks && ./bench_idle' bench "${1:-15}"

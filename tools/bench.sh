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

# Instructions executed from process start to the first paint: the same count on every run,
# whatever else the machine is doing, so the ratio can be compared across changes.
if command -v valgrind >/dev/null; then
  echo "instructions to first paint (callgrind):"
  work=$(mktemp -d)
  for probe in startup_probe_program startup_probe_bare startup_probe_bare_text; do
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
      valgrind --tool=callgrind --callgrind-out-file="$work/$probe" "./$probe" >/dev/null 2>&1
    grep -m1 '^summary:' "$work/$probe" | awk -v p="$probe" '{print $2, p}'
  done | awk '{count[$2] = $1; order[NR] = $2}
    END { for (i = 1; i <= NR; i++) printf "  %-24s %6.1f M, %.2f x the bare window\n",
          order[i], count[order[i]] / 1e6, count[order[i]] / count["startup_probe_bare"] }'
  rm -rf "$work"
fi

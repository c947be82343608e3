#!/usr/bin/env bash
# Builds in Release in build/bench and prints every benchmark's figures: start-up and peak memory
# against the program's plain-Qt twin and an empty window, the cost of one tick and the pace of a
# real run, idle timer events, memory across 10,000 window switches, and what the data window
# and the run's sound cost (the sound beside a PulseAudio server of its own). Runs in a virtual X server with a window manager, as a desktop would.
# Usage: tools/bench.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh bench
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DROTELIA_BUILD_TESTS=ON
cmake --build build/bench --parallel "$(nproc)"
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
rounds=${1:-21}
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
manager=$PWD/tools/with_window_manager.sh
export ROTELIA_SOUND_SERVER=$PWD/tests/with_sound_server.sh
cd build/bench/bench
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$manager" sh -c '
  # In Spanish, with Qt'"'"'s catalogue alone, and in Catalan, with the program'"'"'s too.
  LANGUAGE=es ./bench_startup "$1" && LANGUAGE=ca ./bench_startup "$1" && ./bench_ticks &&
    ./bench_idle && ./bench_data_window &&
    "$ROTELIA_SOUND_SERVER" ./bench_sound
  status=$?
  # Instructions executed from process start to the first paint: the same count on every run,
  # whatever else the machine is doing, so the ratios can be compared across changes.
  echo "instructions to first paint (callgrind):"
  out=$(mktemp -d)
  # The program once more on a lesson file, as a double-click starts it.
  printf "rotelia=1&d1=30&v1=25&a1=4&d2=90&v2=10&a2=2&t=10&titulo=Tarea%%203\n" >"$out/tarea.rotelia"
  for probe in startup_probe_program startup_probe_program_ca startup_twin startup_probe_bare \
      startup_probe_program_on_a_lesson; do
    case $probe in
      *_ca) language=ca command=./${probe%_ca} ;;
      *_on_a_lesson) language=es command="./${probe%_on_a_lesson} $out/tarea.rotelia" ;;
      *) language=es command=./$probe ;;
    esac
    LANGUAGE=$language valgrind --tool=callgrind --callgrind-out-file="$out/$probe" $command \
      >/dev/null 2>&1
    grep -m1 "^summary:" "$out/$probe" | sed "s/summary: //; s/\$/ $probe/"
  done | awk "{count[\$2] = \$1; order[NR] = \$2}
    END { for (i = 1; i <= NR; i++) printf \"  %-34s %6.1f M, %.3f x the twin, %.3f x the bare window\\n\",
          order[i], count[order[i]] / 1e6, count[order[i]] / count[\"startup_twin\"],
          count[order[i]] / count[\"startup_probe_bare\"] }"
  rm -rf "$out"
  exit $status
' bench "$rounds"

#!/usr/bin/env bash
# Start-up under Wine: the program's simulation window against a bare Qt window of the same
# size, both cross-built alike (startup_probe_program.exe, startup_probe_bare.exe) and started
# alike, in alternating rounds, from the start of `wine` to the end of the probe, which ends
# once its window's first paint is done. Prints the medians and their ratio; asserts nothing.
# Usage: bench/windows_startup.sh [ROUNDS]   (after tools/windows.sh, from the checkout's root)
set -euo pipefail
build=build/windows
# shellcheck source=tools/windows/wine_desktop.sh
source tools/windows/wine_desktop.sh
if [ "${1:-}" != --inside ]; then
  # shellcheck source=/dev/null
  source "$build/wine.settings"
  wine_settings "$WINEPREFIX"
  export WINEPATH
  trap stop_wine_desktop EXIT
  start_xvfb 1024x768
  # With a window manager, as on a desktop: without one Wine waits a second for a window to be
  # withdrawn when a program ends.
  tools/with_window_manager.sh "$0" --inside "$@"
  exit
fi
shift
rounds=${1:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start_wine_services
hold_wine_desktop "$build/tools/hold_desktop.exe"

run() {
  local before after
  before=$(date +%s%N)
  wine "$build/$1.exe" >"$work/out" 2>&1 </dev/null
  after=$(date +%s%N)
  grep -q '^painted' "$work/out" || { echo "$1 painted nothing" >&2; exit 1; }
  echo $(((after - before) / 1000))
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
run startup_probe_bare >/dev/null
run startup_probe_program >/dev/null
: >"$work/bare"
: >"$work/program"
for _ in $(seq "$rounds"); do
  run startup_probe_bare >>"$work/bare"
  run startup_probe_program >>"$work/program"
done
bare=$(median <"$work/bare")
program=$(median <"$work/program")
awk -v b="$bare" -v p="$program" -v n="$rounds" 'BEGIN {
  printf "start-up under Wine, median of %d: bare Qt window %.3f s, program %.3f s, ratio %.2f\n",
    n, b / 1e6, p / 1e6, p / b }'

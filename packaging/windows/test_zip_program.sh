#!/usr/bin/env bash
# The portable zip as a technician uses it: unpacked into a folder of its own and started under
# Wine, in a fresh prefix, on an X server and a window manager of the test's own. Both windows
# open at their client sizes, Shift+F10 and Enter open the data window, a run is started and
# stopped with the keys, "Regresar" leads to the title window and "Salir" ends the program with
# status 0.
# Usage: test_zip_program.sh ZIP [SHOTS_DIR]   (SHOTS_DIR: where to keep pictures of the windows)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = --inside ]; then
  shift
  program=$1 shots=$2
  fail() { echo "FAIL: $*" >&2; exit 1; }
  wine "$program" >"$WINE_OUTPUT" 2>&1 &
  started=$!
  # The one window shown, once it is also the active one, and its client size.
  shown() {
    local id
    for _ in $(seq 300); do
      id=$(xdotool search --onlyvisible --name '^Rotelia\.$' 2>/dev/null | head -1 || true)
      if [ -n "$id" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ]; then
        size=$(xwininfo -id "$id" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
        [ "$size" = "$1" ] && { window=$id; return 0; }
      fi
      sleep 0.1
    done
    fail "no active window of $1 client pixels after $2"
  }
  keys() { for key in "$@"; do xdotool key "$key"; sleep 0.15; done; }
  shoot() { [ -z "$shots" ] || import -window "$window" "$shots/$1.png"; }
  # A run moves the balls and counts the time: two pictures of the window half a second apart
  # differ while it goes on, and are the same once it has stopped.
  pictures=$(mktemp -d)
  moving() {
    import -window "$window" "$pictures/before.png"
    sleep 0.5
    import -window "$window" "$pictures/after.png"
    [ "$(compare -metric AE "$pictures/before.png" "$pictures/after.png" null: 2>&1 || true)" != 0 ]
  }

  shown 759x533 "the start"
  shoot simulation_window
  # Shift+F10 opens the simulation window's menu with the focus on its one entry, so that Enter
  # opens the data window; Esc closes it.
  keys shift+F10 Return
  data=""
  for _ in $(seq 100); do
    data=$(xdotool search --onlyvisible --name '^Datos de la corrida$' 2>/dev/null | head -1 || true)
    [ -n "$data" ] && break
    sleep 0.1
  done
  [ -n "$data" ] || fail "Shift+F10 and Enter on the simulation window opened no data window"
  keys Escape
  shown 759x533 "Esc on the data window"
  # The focus starts on body 1's angle; its velocity is next, the final time is last.
  keys Tab Next Next Next shift+Tab shift+Tab Next Next Tab
  # Body 1's three sliders, body 2's, then "Iniciar Movimiento".
  keys Tab Tab Tab Tab Tab Tab space
  moving || fail "Space on Iniciar Movimiento started no run"
  sleep 1
  shown 759x533 "a run started with Space"
  shoot simulation_window_running
  # Space on "Detener Movimiento", which the start handed the focus; then "Regresar".
  keys space
  ! moving || fail "Space on Detener Movimiento did not stop the run"
  keys Tab space
  shown 725x533 "Regresar"
  shoot title_window
  # The title window opens with the focus on "Salir"; a key already down when it opened would
  # be dropped, so the key comes once the window has been seen.
  sleep 1
  keys space
  status=0
  wait "$started" || status=$?
  [ "$status" -eq 0 ] || fail "Salir ended the program with status $status"
  echo "PASS: both windows at 759 x 533 and 725 x 533, Shift+F10 opens the menu on its entry, a run by keys, Salir ends with status 0"
  exit 0
fi

zip=${1:?usage: $0 ZIP [SHOTS_DIR]}
shots=${2:-}
[ -z "$shots" ] || mkdir -p "$shots"
work=$(mktemp -d)
unzip -q "$zip" -d "$work/unpacked"
program=$(echo "$work"/unpacked/*/rotelia.exe)

# shellcheck source=tools/windows/wine_desktop.sh
source "$here/../../tools/windows/wine_desktop.sh"
wine_settings "$work/prefix"
export WINE_OUTPUT=$work/output
trap 'stop_wine_desktop; rm -rf "$work"' EXIT
start_xvfb 1024x768
make_wine_prefix
status=0
"$here/../../tools/with_window_manager.sh" "$0" --inside "$program" "$shots" || status=$?
[ "$status" -eq 0 ] || cat "$WINE_OUTPUT" >&2
exit $status

# shellcheck shell=bash
# A virtual X server of a script's own, on a display that Xvfb itself picks as free and tells
# back, so that suites run side by side never take the same one. Sourced, not run (by
# tools/with_xvfb.sh and tools/windows/wine_desktop.sh).

# Starts Xvfb with one screen of the size given (1024x768) at 96 dpi and exports its DISPLAY
# once it takes clients; fails where it has not within 10 s. Its process is $xvfb.
start_xvfb() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1x24" -dpi 96 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 200); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$display_file" ]; then
    rm -f "$display_file"
    echo "Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=:$(cat "$display_file")
  export DISPLAY
  rm -f "$display_file"
}


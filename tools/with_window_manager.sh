#!/usr/bin/env bash
# Runs a command on the current X display with a window manager (openbox), as on a desktop,
# and stops the window manager afterwards. Run it inside an X server, for example:
#   xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" tools/with_window_manager.sh COMMAND [ARG...]
set -euo pipefail
config=$(mktemp -d)
# Openbox reads its menu from here; without one it says so on every start.
mkdir -p "$config/openbox"
printf '<openbox_menu><menu id="root-menu" label="Rotelia"/></openbox_menu>\n' \
  >"$config/openbox/menu.xml"
manager=
trap 'kill $manager 2>/dev/null; wait $manager 2>/dev/null; rm -rf "$config"' EXIT

# The window manager is up once it names itself on the root window. Up to two minutes: on a
# machine of two cores busy building, openbox was seen to take more than 30 s to start.
start_manager() {
  XDG_CONFIG_HOME=$config openbox --sm-disable >/dev/null 2>>"$config/openbox.log" &
  manager=$!
  for _ in $(seq 2400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$manager" 2>/dev/null; then
    echo "openbox did not manage the screen within two minutes" >>"$config/openbox.log"
    return 2
  fi
  local status=0
  wait "$manager" 2>/dev/null || status=$?
  echo "openbox ended with status $status before it managed the screen" >>"$config/openbox.log"
  return 1
}

# Under a full suite, openbox was once seen to end at once and without a word; a second start
# has always come up.
up=false
for _ in 1 2 3; do
  started=0
  start_manager || started=$?
  [ "$started" -eq 0 ] && { up=true; break; }
  [ "$started" -eq 1 ] || break
done
if ! $up; then
  echo "the window manager did not start" >&2
  cat "$config/openbox.log" >&2
  exit 1
fi
status=0
"$@" || status=$?
exit $status

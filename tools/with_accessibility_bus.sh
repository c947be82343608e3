#!/usr/bin/env bash
# Runs a command with the desktop's accessibility bus (AT-SPI) up and a screen reader's switch
# on, as on a desktop where Orca runs: programs then speak to readers over the bus. Run it in a
# session bus of its own, for example:
#   dbus-run-session -- tools/with_accessibility_bus.sh COMMAND [ARG...]
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "at-spi2-core is not installed ($launcher)" >&2; exit 1; }
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill $bus 2>/dev/null; wait $bus 2>/dev/null' EXIT
# Up to 30 s: on a loaded machine the launcher can take seconds to answer.
up=false
for _ in $(seq 600); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && { up=true; break; }
  sleep 0.05
done
$up || { echo "the accessibility bus did not come up" >&2; exit 1; }
# What a screen reader sets when it starts; Qt's programs look at it to open their side of the bus.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
  variant:boolean:true >/dev/null
status=0
"$@" || status=$?
exit $status

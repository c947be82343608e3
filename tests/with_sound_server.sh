#!/usr/bin/env bash
# Runs a command beside a PulseAudio server of its own: its own runtime folder, none of the
# user's configuration, one null sink as its only output, and parec recording the sink's monitor
# into a file from before the command starts to after it ends. The command reaches that server,
# and only it, through PULSE_SERVER (a program under Wine too, through Wine's winepulse);
# PULSE_CLIENTCONFIG keeps any client from starting a server of its own; ROTELIA_SINK_RECORDING
# names the recording: raw samples, 48 kHz, one channel, 16 bits little-endian.
# Usage: tests/with_sound_server.sh COMMAND [ARGUMENT...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
folder=$(mktemp -d "${TMPDIR:-/tmp}/rotelia-sound-XXXXXX")
server=
recorder=
finish() {
  [ -z "$recorder" ] || kill "$recorder" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  [ -z "$recorder" ] || wait "$recorder" 2>/dev/null || true
  [ -z "$server" ] || wait "$server" 2>/dev/null || true
  rm -rf "$folder"
}
trap finish EXIT

printf 'autospawn = no\n' >"$folder/client.conf"
export PULSE_CLIENTCONFIG=$folder/client.conf
export PULSE_SERVER=unix:$folder/native
# As root, as in a CI container, PulseAudio warns and runs; without a session bus it says so and
# runs. Its log is shown where the command fails.
HOME=$folder XDG_RUNTIME_DIR=$folder PULSE_RUNTIME_PATH=$folder/pulse \
  DBUS_SESSION_BUS_ADDRESS=disabled: \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
  --log-target=stderr \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$folder/native" \
  -L "module-null-sink sink_name=heard channels=1 rate=48000" 2>"$folder/server.log" &
server=$!
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$server" 2>/dev/null || { cat "$folder/server.log" >&2; exit 1; }
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { cat "$folder/server.log" >&2; echo "no PulseAudio server" >&2; exit 1; }

# An idle null sink plays in blocks of two seconds; the recorder asks for 10 ms, which the sink
# takes on once its current block has been played, so the command starts after that.
export ROTELIA_SINK_RECORDING=$folder/recording.raw
parec --device=heard.monitor --raw --format=s16le --channels=1 --rate=48000 --latency-msec=10 \
  >"$ROTELIA_SINK_RECORDING" &
recorder=$!
for _ in $(seq 100); do
  [ -s "$ROTELIA_SINK_RECORDING" ] && break
  sleep 0.05
done
[ -s "$ROTELIA_SINK_RECORDING" ] || { echo "parec recorded nothing" >&2; exit 1; }
sleep 2.5

status=0
"$@" || status=$?
[ "$status" -eq 0 ] || { echo "--- the PulseAudio server's log:" >&2; cat "$folder/server.log" >&2; }
exit "$status"

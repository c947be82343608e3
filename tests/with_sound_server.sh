#!/usr/bin/env bash
# Runs a command beside a PulseAudio server of its own: its own runtime folder, none of the
# user's configuration, one null sink as its only output, and parec recording the sink's monitor
# into a file from before the command starts to after it ends. The command reaches that server,
# and only it, through PULSE_SERVER (a program under Wine too, through Wine's winepulse);
# PULSE_CLIENTCONFIG keeps any client from starting a server of its own; ROTELIA_SINK_RECORDING
# names the recording: raw samples, 48 kHz, one channel, 16 bits little-endian. The command can
# kill the server and start it again, as a desktop's sound server may go and come back, with
# "$ROTELIA_SOUND_SERVER kill" and "$ROTELIA_SOUND_SERVER start"; the recording goes on in the
# same file once the server is back.
# Usage: tests/with_sound_server.sh COMMAND [ARGUMENT...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
folder=$(mktemp -d "${TMPDIR:-/tmp}/rotelia-sound-XXXXXX")
export ROTELIA_SOUND_SERVER=$folder/server.sh
export PULSE_CLIENTCONFIG=$folder/client.conf
export PULSE_SERVER=unix:$folder/native
export ROTELIA_SINK_RECORDING=$folder/recording.raw
printf 'autospawn = no\n' >"$PULSE_CLIENTCONFIG"
: >"$ROTELIA_SINK_RECORDING"

# The server and its recorder, started and killed by the script the command is handed.
cat >"$ROTELIA_SOUND_SERVER" <<EOF
#!/usr/bin/env bash
set -euo pipefail
folder=$folder
export PULSE_CLIENTCONFIG=\$folder/client.conf PULSE_SERVER=unix:\$folder/native
# The server is killed as a crash kills it, with nothing said to its clients.
stop() {
  for process in server recorder; do
    [ -s "\$folder/\$process.pid" ] || continue
    kill "-\$1" "\$(cat "\$folder/\$process.pid")" 2>/dev/null || true
    for _ in \$(seq 100); do
      kill -0 "\$(cat "\$folder/\$process.pid")" 2>/dev/null || break
      sleep 0.05
    done
    : >"\$folder/\$process.pid"
  done
}
start() {
  # As root, as in a CI container, PulseAudio warns and runs; without a session bus it says so
  # and runs. Its log is shown where the command fails.
  HOME=\$folder XDG_RUNTIME_DIR=\$folder PULSE_RUNTIME_PATH=\$folder/pulse \\
    DBUS_SESSION_BUS_ADDRESS=disabled: \\
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \\
    --log-target=stderr \\
    -L "module-native-protocol-unix auth-anonymous=1 socket=\$folder/native" \\
    -L "module-null-sink sink_name=heard channels=1 rate=48000" </dev/null >/dev/null \\
    2>>"\$folder/server.log" &
  echo \$! >"\$folder/server.pid"
  for _ in \$(seq 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "\$(cat "\$folder/server.pid")" 2>/dev/null || { cat "\$folder/server.log" >&2; exit 1; }
    sleep 0.1
  done
  pactl info >/dev/null 2>&1 || { cat "\$folder/server.log" >&2; echo "no PulseAudio server" >&2; exit 1; }
  # An idle null sink plays in blocks of two seconds; the recorder asks for 10 ms, which the
  # sink takes on once its current block has been played.
  before=\$(stat -c %s "$ROTELIA_SINK_RECORDING")
  parec --device=heard.monitor --raw --format=s16le --channels=1 --rate=48000 \\
    --latency-msec=10 </dev/null >>"$ROTELIA_SINK_RECORDING" 2>/dev/null &
  echo \$! >"\$folder/recorder.pid"
  for _ in \$(seq 100); do
    [ "\$(stat -c %s "$ROTELIA_SINK_RECORDING")" -gt "\$before" ] && break
    sleep 0.05
  done
  [ "\$(stat -c %s "$ROTELIA_SINK_RECORDING")" -gt "\$before" ] || { echo "parec recorded nothing" >&2; exit 1; }
  sleep 2.5
}
case \${1:-} in
  start) start ;;
  kill) stop KILL ;;
  stop) stop TERM ;;
  *) echo "usage: \$0 start|kill|stop" >&2; exit 2 ;;
esac
EOF
chmod +x "$ROTELIA_SOUND_SERVER"

finish() {
  "$ROTELIA_SOUND_SERVER" stop || true
  rm -rf "$folder"
}
trap finish EXIT
"$ROTELIA_SOUND_SERVER" start

status=0
"$@" || status=$?
[ "$status" -eq 0 ] || { echo "--- the PulseAudio server's log:" >&2; cat "$folder/server.log" >&2; }
exit "$status"

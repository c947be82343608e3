#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, with a screen of the size given at 96 dpi,
# and stops the server afterwards; exits with the command's status.
# Usage: tools/with_xvfb.sh WIDTHxHEIGHT COMMAND [ARG...]
set -euo pipefail
# shellcheck source=tools/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
size=$1
shift
start_xvfb "$size"
# The server is waited for until it has gone, display and socket with it: a test started right
# after this one was once seen to take the same display while the old server was going, and its
# window manager to lose it at once.
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT
status=0
"$@" || status=$?
exit "$status"

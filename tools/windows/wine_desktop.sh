# shellcheck shell=bash
# What every script that runs Windows programs under Wine shares (tools/windows.sh,
# tools/windows/wine_run.sh, packaging/windows/test_*.sh, bench/windows_startup.sh): Wine's
# settings, and a virtual X server of the script's own for Wine to draw on. Sourced, not run.

# A Linux path as a Windows program sees it, on Wine's drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# Wine's settings for the prefix given: no debugging output, and no dialog offering to download
# Mono or Gecko, which would wait for somebody forever. A setting the caller made already stands.
wine_settings() {
  export WINEPREFIX=$1 WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree=d;mshtml=d}
}

# A virtual X server of the script's own (start_xvfb).
# shellcheck source=tools/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb.sh"

# Makes the Wine prefix where it is not made yet; fails where Wine could not make it.
make_wine_prefix() {
  [ ! -f "$WINEPREFIX/system.reg" ] || return 0
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  [ -f "$WINEPREFIX/system.reg" ] || { echo "Wine could not make its prefix $WINEPREFIX" >&2; return 1; }
}

# Keeps the Wine server and Wine's own services up until stop_wine_desktop. They start here, away
# from any pipe: one that inherited a pipe would hold it open and keep its reader waiting.
start_wine_services() {
  wineserver -p
  wine cmd /c exit </dev/null >/dev/null 2>&1
}

# Holds Wine's desktop open with the program given (tools/windows/hold_desktop.c), so that it is
# not made again for every program.
hold_wine_desktop() {
  setsid wine "$1" </dev/null >/dev/null 2>&1 &
}

# Ends the Wine server of the prefix with every Windows program in it, and the X server.
stop_wine_desktop() {
  [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
  if [ -n "${xvfb:-}" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
}

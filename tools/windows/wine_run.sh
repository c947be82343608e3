#!/usr/bin/env bash
# Runs a Windows program under Wine the way CTest and the build run a program of their own: the
# cross build's CMAKE_CROSSCOMPILING_EMULATOR.
#   tools/windows/wine_run.sh SETTINGS PROGRAM [ARGUMENT...]
# SETTINGS is the file tools/windows.sh writes beside the build: the Wine prefix, the folders
# of the DLLs and the environment launcher. Two things of Wine's are made up for here:
# - Wine hands a Windows program none of the QT_* variables, so they are passed on by
#   with_environment.exe.
# - QtTest's output is lost under Wine when it goes to a pipe, as it does under CTest: a QtTest
#   program writes it to a file (-o), which is shown once the program has ended.
# Settings of the Windows user's that hold for this one program, in the prefix's registry (Wine
# reads them when a program starts) until the program ends; the prefix is the build's own, and
# a test that sets them runs alone or holds the desktop's lock:
# - ROTELIA_WINE_LOGPIXELS (120, 144 ...): the display scaling, 125 %, 150 % ...;
# - ROTELIA_WINE_DECIMAL, ROTELIA_WINE_THOUSAND: separators the user chose in the regional
#   settings, over those of the session's locale.
set -euo pipefail
settings=${1:?usage: $0 SETTINGS PROGRAM [ARGUMENT...]}
program=${2:?usage: $0 SETTINGS PROGRAM [ARGUMENT...]}
shift 2
# shellcheck source=tools/windows/wine_desktop.sh
source "$(dirname "$0")/wine_desktop.sh"
# shellcheck source=/dev/null
source "$settings"
wine_settings "$WINEPREFIX"
export WINEPATH

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
user_settings=()
[ -z "${ROTELIA_WINE_LOGPIXELS:-}" ] \
  || user_settings+=('HKCU\Control Panel\Desktop' LogPixels REG_DWORD "$ROTELIA_WINE_LOGPIXELS")
[ -z "${ROTELIA_WINE_DECIMAL:-}" ] \
  || user_settings+=('HKCU\Control Panel\International' sDecimal REG_SZ "$ROTELIA_WINE_DECIMAL")
[ -z "${ROTELIA_WINE_THOUSAND:-}" ] \
  || user_settings+=('HKCU\Control Panel\International' sThousand REG_SZ "$ROTELIA_WINE_THOUSAND")
registry() {
  local i
  for ((i = 0; i < ${#user_settings[@]}; i += 4)); do
    if [ "$1" = set ]; then
      wine reg add "${user_settings[i]}" /v "${user_settings[i + 1]}" /t "${user_settings[i + 2]}" \
        /d "${user_settings[i + 3]}" /f
    else
      wine reg delete "${user_settings[i]}" /v "${user_settings[i + 1]}" /f
    fi </dev/null >/dev/null 2>&1
  done
}
if [ ${#user_settings[@]} -gt 0 ]; then
  registry set
  trap 'registry clear; rm -rf "$scratch"' EXIT
fi
environment=$scratch/environment
: >"$environment"
while IFS= read -r -d '' entry; do
  case $entry in QT_*) printf '%s\n' "$entry" >>"$environment" ;; esac
done < <(env -0)

# A QtTest program is one that links Qt's test library; one already told where to write is left
# alone.
output=
if grep -q -a -F Qt6Test.dll "$program" && [[ " $* " != *" -o "* ]]; then
  output=$scratch/output.txt
  set -- "$@" -o "$(windows_path "$output"),txt"
fi

run_program() {
  status=0
  wine "$ROTELIA_WINE_LAUNCHER" "$(windows_path "$environment")" "$(windows_path "$program")" \
    "$@" || status=$?
}
run_program "$@"
# A QtTest program writes its first line as it starts. Wine was seen, now and then on a busy
# machine, to fail to start one at all (status 1 at once, error 1359); that program is started
# once more. One that wrote anything is never run again.
if [ -n "$output" ] && [ ! -f "$output" ]; then
  echo "wine_run.sh: $(basename "$program") did not start (status $status); starting it again" >&2
  run_program "$@"
fi
if [ -n "$output" ]; then
  if [ -f "$output" ]; then
    cat "$output"
  else
    echo "wine_run.sh: $(basename "$program") ended with status $status and wrote no output" >&2
  fi
fi
exit $status

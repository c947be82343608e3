#!/usr/bin/env bash
# The installer as a lab deploys it, in a Wine prefix of its own: a silent install for all users
# puts the program, its shortcut, its "Apps & features" entry and the lesson files' type in
# place; a second silent install over it (a reinstall or an upgrade) leaves one copy; the
# installed program starts, and a lesson file opened as the Explorer opens a double-clicked one
# starts it on the lesson; the silent uninstall leaves nothing behind, in the files or in the
# registry, the lesson type included. The zip holds the same files as the installation.
# Usage: test_installer.sh SETUP ZIP VERSION   (it starts its own X server)
set -euo pipefail
setup=${1:?usage: $0 SETUP ZIP VERSION}
zip=${2:?usage: $0 SETUP ZIP VERSION}
version=${3:?usage: $0 SETUP ZIP VERSION}
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=tools/windows/wine_desktop.sh
source "$(dirname "$0")/../../tools/windows/wine_desktop.sh"

work=$(mktemp -d)
wine_settings "$work/prefix"
trap 'stop_wine_desktop; rm -rf "$work"' EXIT
start_xvfb 1024x768
make_wine_prefix

drive=$WINEPREFIX/drive_c
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Rotelia'
installed="$drive/Program Files/Rotelia"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Rotelia.lnk"
# Everything in the prefix but the temporary files and Wine's own logs of what it did.
snapshot() {
  (cd "$drive" && find . -path ./users/*/Temp -prune -o -path ./windows/temp -prune -o \
    -path ./windows/Logs -prune -o -print | sort) >"$1"
  wine reg export 'HKLM\Software' "$(windows_path "$1").reg" >/dev/null 2>&1 || true
  # The registry's own bookkeeping changes with every run; the keys are what counts.
  iconv -f UTF-16LE -t UTF-8 "$1.reg" | tr -d '\r' | grep '^\[' | sort >"$1.keys"
}
value() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v n="$1" '$1 == n {
  $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }
install() {
  wine "$setup" /S || fail "the silent install ended with status $?"
  wineserver -w
}

snapshot "$work/before"
install
[ -f "$installed/rotelia.exe" ] || fail "no rotelia.exe in Program Files"
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller"
# The sound plugin beside the program, and the Qt Multimedia it loads.
[ -f "$installed/rotelia-sound.dll" ] || fail "no sound plugin rotelia-sound.dll"
[ -f "$installed/Qt6Multimedia.dll" ] || fail "no Qt6Multimedia.dll beside the sound plugin"
[ -f "$shortcut" ] || fail "no Start-menu shortcut \"Rotelia\" for all users"
[ "$(value DisplayName)" = Rotelia ] || fail "Apps & features: DisplayName is '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$version" ] || fail "Apps & features: DisplayVersion is '$(value DisplayVersion)'"
[ -n "$(value Publisher)" ] || fail "Apps & features: no publisher"
[[ "$(value DisplayIcon)" == *'\rotelia.exe,0' ]] || fail "Apps & features: DisplayIcon is '$(value DisplayIcon)'"
[[ "$(value EstimatedSize)" == 0x* ]] || fail "Apps & features: no size"
[[ "$(value QuietUninstallString)" == *'uninstall.exe" /S' ]] || fail "no silent uninstall"

# The installation holds exactly the zip's files, and the uninstaller.
(cd "$installed" && find . -type f | sed 's|^\./||' | grep -v '^uninstall\.exe$' | sort) \
  >"$work/installed-files"
unzip -Z1 "$zip" | grep -v '/$' | sed 's|^Rotelia/||' | sort >"$work/zip-files"
diff -u "$work/zip-files" "$work/installed-files" || fail "the installation and the zip differ"

# Installing again over it, as an upgrade would, leaves one working installation.
echo stale >"$installed/stale-from-an-earlier-version.dll"
echo "stale-from-an-earlier-version.dll" >>"$work/zip-files"
install
[ -f "$installed/rotelia.exe" ] || fail "the reinstall left no rotelia.exe"
[ -f "$installed/stale-from-an-earlier-version.dll" ] \
  || fail "the uninstaller removed a file it had not installed"
rm "$installed/stale-from-an-earlier-version.dll"

# The installed program starts and ends when its window is closed.
wine "$installed/rotelia.exe" &
program=$!
for _ in $(seq 300); do
  xwininfo -root -tree 2>/dev/null | grep -q '"Rotelia' && break
  sleep 0.1
done
xwininfo -root -tree | grep -q '"Rotelia' || fail "the installed program opened no window"
kill "$program" 2>/dev/null || true
wineserver -k
wait "$program" 2>/dev/null || true

# A lesson, named outside ASCII as a teacher may name it, opened through its type's association
# (wine start, as the Explorer's double-click): the window opens captioned with its title.
lesson_type=$(wine reg query 'HKLM\Software\Classes\.rotelia' /ve 2>/dev/null | tr -d '\r')
[[ "$lesson_type" == *Rotelia.Leccion* ]] || fail ".rotelia is not a Rotelia lesson: $lesson_type"
lesson="$work/lección 3.rotelia"
printf 'rotelia=1&d1=30&v1=25&a1=4&d2=90&v2=10&a2=2&t=10&titulo=Tarea%%203%%20de%%20la%%20hoja\r\n' \
  >"$lesson"
wine start /unix "$lesson" &
opener=$!
for _ in $(seq 300); do
  xwininfo -root -tree 2>/dev/null | grep -q '"Rotelia\. Tarea 3 de la hoja"' && break
  sleep 0.1
done
captions=$(xwininfo -root -tree | grep -o '"Rotelia[^"]*"' | sort -u | tr '\n' ' ')
[[ "$captions" == *'"Rotelia. Tarea 3 de la hoja"'* ]] ||
  fail "the lesson opened no window captioned with its title, only: $captions"
wineserver -k
wait "$opener" 2>/dev/null || true

wine "$installed/uninstall.exe" /S || fail "the silent uninstall ended with status $?"
wineserver -w
snapshot "$work/after"
diff -u "$work/before" "$work/after" || fail "the uninstall left files behind"
diff -u "$work/before.keys" "$work/after.keys" || fail "the uninstall left registry keys behind"
echo "PASS: silent install, reinstall and uninstall of Rotelia $version leave nothing behind"

#!/usr/bin/env bash
# Installs, from Debian's archive, whichever of the given packages are not installed yet.
# Usage: tools/install_deps.sh run|test|screenshots|bench|pictures
set -euo pipefail

packages=(g++ make cmake qt6-base-dev qt6-wayland fonts-liberation2)
locales=()
case "${1:-run}" in
  run) ;;
  # clang builds the suite a second time; windres compiles the Windows resource script in a
  # test; dpkg-dev and desktop-file-utils check the package, lintian holds it to Debian's
  # policy and appstream's appstreamcli validates the metainfo it gives software centres;
  # weston and Qt's Wayland platform run the GUI tests on Wayland; Xvfb, openbox, xdotool and
  # Debian's Python with Pillow drive the real program on an X desktop; D-Bus, the
  # accessibility bus and its Python client talk to the program as a screen reader does; Orca
  # speaks it through speech-dispatcher and espeak-ng in a Spanish session (locales).
  test) packages+=(clang binutils-mingw-w64-x86-64 dpkg-dev desktop-file-utils lintian appstream
      weston qt6-wayland xvfb xauth openbox x11-utils xdotool python3 python3-pil dbus
      at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca speech-dispatcher espeak-ng locales)
    locales=(es_ES.UTF-8) ;;
  screenshots) packages+=(xvfb xauth openbox x11-utils) ;;
  # The picture generator draws with Pillow.
  pictures) packages+=(python3 python3-pil) ;;
  # A window manager and xprop, which tells when it lists a window; callgrind counts
  # instructions.
  bench) packages+=(xvfb xauth openbox x11-utils valgrind) ;;
  *) echo "usage: $0 run|test|screenshots|bench|pictures" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The locales a test session runs in, made from the locales package's sources where missing.
for l in "${locales[@]}"; do
  name=${l%%.*} charset=${l#*.}
  locale -a | grep -qix "$name.${charset//-/}" || "${sudo[@]}" localedef -i "$name" -f "$charset" "$l"
done

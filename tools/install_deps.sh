#!/usr/bin/env bash
# Installs, from Debian's archive, whichever of the given packages are not installed yet.
# Usage: tools/install_deps.sh run|test|windows|web|screenshots|bench|pictures
# Exits with status 1, naming the packages and the command to install them, when it is not run
# as root and there is no sudo.
set -euo pipefail

# cmark-gfm builds the printable pages of the guide, the worksheet and its key, and qrencode the
# QR codes of their lessons; Qt Multimedia plays the run's sound; Qt's lrelease and lupdate (with
# their CMake files) compile and check the catalogues of the program's languages, and Debian's
# catalogues of Qt's own texts are carried in it, for every platform.
packages=(g++ make cmake qt6-base-dev qt6-multimedia-dev qt6-wayland fonts-liberation2 cmark-gfm
  qrencode qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
locales=()
case "${1:-run}" in
  run) ;;
  # clang builds the suite a second time and clang-format checks the code's layout; windres
  # compiles the Windows resource script in a test; dpkg-dev and desktop-file-utils check the
  # package, lintian holds it to Debian's policy and appstream's appstreamcli validates the
  # metainfo it gives software centres;
  # weston and Qt's Wayland platform run the GUI tests on Wayland; Xvfb, openbox, xdotool and
  # Debian's Python with Pillow drive the real program on an X desktop, and xclip reads its
  # clipboard back; D-Bus, the accessibility bus and its Python client talk to the program as
  # a screen reader does; Orca speaks it through speech-dispatcher and espeak-ng in a Spanish
  # session (locales); Chromium prints the printable pages to PDF, and poppler's tools read the
  # PDF back; LibreOffice Calc, without its windows, opens the CSV files the program saves;
  # a PulseAudio server of the test's own records what the program plays (parec); xdg-utils,
  # GLib's gio and shared-mime-info open a lesson file as a desktop does, and zbar reads the QR
  # codes of the printed pages back. The lessons in the program's other languages run in a
  # Catalan session too.
  test) packages+=(clang clang-format binutils-mingw-w64-x86-64 dpkg-dev desktop-file-utils
      xdg-utils libglib2.0-bin shared-mime-info zbar-tools
      lintian appstream weston xvfb xauth openbox x11-utils xdotool xclip python3 python3-pil dbus
      at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca speech-dispatcher espeak-ng locales
      chromium poppler-utils libreoffice-calc-nogui pulseaudio pulseaudio-utils)
    locales=(es_ES.UTF-8 ca_ES.UTF-8) ;;
  # The Windows build (tools/windows.sh): mingw-w64's POSIX-thread compilers (C for the test
  # launcher, C++ for the rest) and the build machine's own Qt tools; Wine, a virtual X server
  # and a window manager to run the suite, which runs a Spanish session too; NSIS and zip to
  # package; and what the suite's checks of the code and of the printed pages run, as on Linux
  # (Python, clang-format, Chromium, poppler's tools).
  windows) packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
      binutils-mingw-w64-x86-64 ninja-build dpkg-dev qt6-base-dev-tools fonts-dejavu-core wine
      wine64 xvfb xauth x11-utils openbox xdotool imagemagick nsis zip unzip locales python3
      clang-format chromium poppler-utils)
    locales=(es_ES.UTF-8 ca_ES.UTF-8) ;;
  # The build for the browser (tools/web.sh): Debian's emscripten (with binaryen's optimiser)
  # and the build machine's own Qt tools, brotli and zip for the page's files; Node runs the
  # model's tests, and npm brings the browser driver for Chromium, which runs the page's; Orca
  # reads the page in Chromium on a virtual X server with a window manager, over the
  # accessibility bus, speaking through speech-dispatcher in a Spanish session.
  web) packages+=(emscripten binaryen ninja-build dpkg-dev qt6-base-dev-tools brotli zip nodejs
      chromium python3 python3-pil xvfb xauth openbox x11-utils xdotool dbus at-spi2-core orca
      speech-dispatcher espeak-ng locales)
    locales=(es_ES.UTF-8)
    command -v npm >/dev/null || packages+=(npm) ;;
  screenshots) packages+=(xvfb xauth openbox x11-utils) ;;
  # The picture generator draws with Pillow.
  pictures) packages+=(python3 python3-pil) ;;
  # A window manager and xprop, which tells when it lists a window; callgrind counts
  # instructions; a PulseAudio server plays the run's sound.
  bench) packages+=(xvfb xauth openbox x11-utils valgrind pulseaudio pulseaudio-utils) ;;
  *) echo "usage: $0 run|test|windows|web|screenshots|bench|pictures" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
# The locales a test session runs in, made from the locales package's sources where missing.
have_locale() {
  local wanted=${1,,} known
  wanted=${wanted//-/}
  while read -r known; do
    [ "${known,,}" = "$wanted" ] && return 0
  done < <(locale -a 2>/dev/null)
  return 1
}
missing_locales=()
for l in "${locales[@]}"; do
  have_locale "$l" || missing_locales+=("$l")
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

# Not root: sudo installs them where it is there; where it is not, say what to run as root.
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    {
      [ ${#missing[@]} -eq 0 ] || echo "Missing packages: ${missing[*]}"
      [ ${#missing_locales[@]} -eq 0 ] || echo "Missing locales: ${missing_locales[*]}"
      echo "There is no sudo to install them with. As root, run:"
      [ ${#missing[@]} -eq 0 ] || echo "  apt-get update &&" \
        "apt-get install -y --no-install-recommends ${missing[*]}"
      for l in "${missing_locales[@]}"; do
        echo "  localedef -i ${l%%.*} -f ${l#*.} $l"
      done
      echo "then run this command again."
    } >&2
    exit 1
  fi
  sudo=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
    "${missing[@]}"
fi
for l in "${missing_locales[@]}"; do
  "${sudo[@]}" localedef -i "${l%%.*}" -f "${l#*.}" "$l"
done

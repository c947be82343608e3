#!/usr/bin/env bash
# Builds the Debian package in a build folder and checks its metadata and contents.
# Usage: tools/check_package.sh BUILD_DIR VERSION (the project's version, which CMake passes)
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR VERSION}
version=${2:?usage: $0 BUILD_DIR VERSION}
cd "$build"
rm -f rotelia_*.deb
cpack -G DEB >/dev/null
deb=$(ls rotelia_*.deb)

fail() { echo "package check failed: $*" >&2; exit 1; }
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = rotelia ] || fail "package name"
[ "$(field Version)" = "$version" ] || fail "version is $(field Version), not $version"
depends=$(field Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

doc=./usr/share/doc/rotelia
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/rotelia ./usr/share/applications/rotelia.desktop \
            ./usr/share/icons/hicolor/32x32/apps/rotelia.png $doc/copyright; do
  grep -qx "$path" <<<"$contents" || fail "missing $path"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
grep -qx 'Name=Rotelia' "$work/usr/share/applications/rotelia.desktop" || fail "desktop entry"
grep -qx 'Exec=rotelia' "$work/usr/share/applications/rotelia.desktop" || fail "desktop entry Exec"
desktop-file-validate "$work/usr/share/applications/rotelia.desktop" || fail "desktop entry does not validate"
file_type=$(head -c 8 "$work/usr/share/icons/hicolor/32x32/apps/rotelia.png" | od -An -c | tr -d ' ')
[ "$file_type" = '211PNG\r\n032\n' ] || fail "icon is not a PNG"

# The documents Debian asks for.
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$work/$doc/copyright" || fail "copyright is not in the machine-readable format"
grep -qx 'License: GPL-3.0+' "$work/$doc/copyright" || fail "copyright does not name GPL-3.0+"
echo "$deb: $(field Package) $(field Version), $(wc -l <<<"$contents") entries; Depends: $depends"

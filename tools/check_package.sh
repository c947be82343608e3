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
            ./usr/share/icons/hicolor/32x32/apps/rotelia.png \
            $doc/copyright $doc/changelog.gz ./usr/share/man/man1/rotelia.1.gz; do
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

# The documents Debian asks for. Both gzip files carry no name and no time stamp (gzip -n),
# so that the same sources give the same package.
gzip_without_stamp() {
  gzip -t "$1" || return 1
  local -a b
  read -ra b < <(od -An -tu1 -N8 "$1")
  [ "${b[3]}" -eq 0 ] && [ $(( b[4] | b[5] | b[6] | b[7] )) -eq 0 ]
}
gzip_without_stamp "$work/$doc/changelog.gz" || fail "changelog.gz is not made with gzip -9n"
gzip_without_stamp "$work/usr/share/man/man1/rotelia.1.gz" ||
  fail "rotelia.1.gz is not made with gzip -9n"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$work/$doc/copyright" || fail "copyright is not in the machine-readable format"
grep -qx 'License: GPL-3.0+' "$work/$doc/copyright" || fail "copyright does not name GPL-3.0+"
zcat "$work/$doc/changelog.gz" >"$work/changelog"
changelog() { dpkg-parsechangelog -l "$work/changelog" -S "$1"; }
[ "$(changelog Source)" = rotelia ] || fail "changelog is for $(changelog Source)"
[ "$(changelog Version)" = "$version" ] || fail "changelog's version is $(changelog Version)"
[ "$(changelog Maintainer)" = "$(field Maintainer)" ] ||
  fail "changelog's maintainer $(changelog Maintainer) is not the package's $(field Maintainer)"
man_page=$(zcat "$work/usr/share/man/man1/rotelia.1.gz")
grep -q "^\.TH ROTELIA 1 .*\"Rotelia $version\"" <<<"$man_page" ||
  fail "manual page is not for Rotelia $version"
echo "$deb: $(field Package) $(field Version), $(wc -l <<<"$contents") entries; Depends: $depends"

#!/usr/bin/env bash
# Builds the Debian package in a build folder and checks its metadata and contents, then has
# lintian judge the package and appstreamcli the software centres' metainfo in it.
# Usage: tools/check_package.sh BUILD_DIR VERSION ICON_SIZE...
# (the project's version and the sizes of the desktop's icons, which CMake passes)
set -euo pipefail
usage="usage: $0 BUILD_DIR VERSION ICON_SIZE..."
build=${1:?$usage}
version=${2:?$usage}
shift 2
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
icon_sizes=("$@")
for tool in cpack dpkg-deb dpkg-parsechangelog desktop-file-validate lintian appstreamcli; do
  command -v "$tool" >/dev/null ||
    { echo "$tool is missing: tools/install_deps.sh test installs it" >&2; exit 1; }
done
cd "$build"
rm -f rotelia_*.deb
cpack -G DEB >/dev/null
deb=$(ls rotelia_*.deb)

fail() { echo "package check failed: $*" >&2; exit 1; }
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = rotelia ] || fail "package name"
[ "$(field Version)" = "$version" ] || fail "version is $(field Version), not $version"
depends=$(field Depends)
# Qt Multimedia through the sound plugin, which dpkg-shlibdeps reads as it reads the program.
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 fonts-liberation2; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

doc=./usr/share/doc/rotelia
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
pages=(guia-docente.html hoja-de-trabajo.html hoja-de-trabajo-soluciones.html)
for path in ./usr/bin/rotelia ./usr/lib/rotelia/plugins/rotelia-sound.so ./usr/share/applications/rotelia.desktop \
            ./usr/share/mime/packages/rotelia-lesson.xml \
            $doc/copyright $doc/changelog.gz ./usr/share/man/man1/rotelia.1.gz \
            "${pages[@]/#/$doc/}"; do
  grep -qx "$path" <<<"$contents" || fail "missing $path"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
grep -qx 'Name=Rotelia' "$work/usr/share/applications/rotelia.desktop" || fail "desktop entry"
grep -qx 'Exec=rotelia %f' "$work/usr/share/applications/rotelia.desktop" || fail "desktop entry Exec"
# A double-clicked lesson: its type, known by its name, is one the desktop entry opens.
grep -qx 'MimeType=application/x-rotelia-lesson;' "$work/usr/share/applications/rotelia.desktop" ||
  fail "desktop entry does not open lessons"
grep -q '<glob pattern="\*\.rotelia"/>' "$work/usr/share/mime/packages/rotelia-lesson.xml" ||
  fail "the lesson type has no *.rotelia glob"
grep -q '^Comment=Movimiento circular' "$work/usr/share/applications/rotelia.desktop" ||
  fail "desktop entry lacks its Spanish Comment"
grep -q '^Keywords=física;.*rotación;' "$work/usr/share/applications/rotelia.desktop" ||
  fail "desktop entry lacks its Spanish Keywords"
desktop-file-validate "$work/usr/share/applications/rotelia.desktop" ||
  fail "desktop entry does not validate"

# The printable pages: each a page in Spanish, with every picture it shows beside it.
for page in "${pages[@]}"; do
  grep -q '^<html lang="es">$' "$work/$doc/$page" || fail "$page is not a page in Spanish"
  for picture in $(grep -o '<img src="[^"]*"' "$work/$doc/$page" | cut -d'"' -f2); do
    [ -f "$work/$doc/$picture" ] || fail "$page shows $picture, which is not in $doc"
  done
done

# Every icon size, each a PNG as large as the folder it is in says; and no other sizes.
png_size() {
  local header
  header=$(head -c 16 "$1" | od -An -c | tr -d ' \n')
  [ "$header" = '211PNG\r\n032\n\0\0\0\rIHDR' ] || return 1
  local -a b
  read -ra b < <(od -An -tu1 -j16 -N8 "$1")
  local width=$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))
  local height=$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))
  echo "${width}x${height}"
}
for size in "${icon_sizes[@]}"; do
  icon=usr/share/icons/hicolor/${size}x${size}/apps/rotelia.png
  grep -qx "./$icon" <<<"$contents" || fail "missing the ${size}-pixel icon $icon"
  actual=$(png_size "$work/$icon") || fail "$icon is not a PNG"
  [ "$actual" = "${size}x${size}" ] || fail "$icon is $actual, not ${size}x${size}"
done
icons=$(grep -c '^\./usr/share/icons/.*\.png$' <<<"$contents" || true)
[ "$icons" -eq ${#icon_sizes[@]} ] ||
  fail "$icons icons, not one of each size ${icon_sizes[*]}"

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

# The metainfo: one file, named after its id, for this version and released the day the
# changelog says, launching the package's desktop entry and valid for appstreamcli.
metainfo=$(grep '^\./usr/share/metainfo/' <<<"$contents" | grep -v '/$' || true)
[ -n "$metainfo" ] && [ "$(wc -l <<<"$metainfo")" -eq 1 ] ||
  fail "not one metainfo file: $metainfo"
metainfo=$work/${metainfo#./}
element() { sed -n "s:.*<$1>\(.*\)</${1%% *}>.*:\1:p" "$metainfo"; }
[ "$(basename "$metainfo")" = "$(element id).metainfo.xml" ] ||
  fail "metainfo file $(basename "$metainfo") is not named after its id $(element id)"
launchable=$(element 'launchable type="desktop-id"')
[ -n "$launchable" ] && [ -f "$work/usr/share/applications/$launchable" ] ||
  fail "metainfo launches \"$launchable\", which is not a desktop entry of the package"
[ "$(element binary)" = rotelia ] || fail "metainfo does not provide the binary rotelia"
released=$(date -u -d "@$(changelog Timestamp)" +%F)
grep -q "<release version=\"$version\" date=\"$released\"" "$metainfo" ||
  fail "metainfo has no release $version of $released"
appstreamcli validate --no-net "$metainfo" || fail "metainfo does not validate"

# lintian fails on any error or warning; what it only informs about is shown too.
lintian --fail-on error,warning --display-info "$deb" || fail "lintian"
echo "$deb: $(field Package) $(field Version), $(wc -l <<<"$contents") entries; Depends: $depends"

#!/usr/bin/env bash
# Gathers the Windows program with what it loads and writes the portable zip and the installer.
# Usage: package.sh VERSION PROGRAM QT_PREFIX DIST_DIR ICON PUBLISHER DESCRIPTION SOUND_PLUGIN
#   MULTIMEDIA_PREFIX
# The folder holds the program, the Qt DLLs and plugins it loads (the Windows platform, the
# Windows styles, GIF and ICO pictures), the program's sound plugin beside it with Qt Multimedia,
# and the compiler's runtime DLLs, nothing else: every DLL is found by following the import
# tables of the program and of those plugins.
set -euo pipefail
version=$1 program=$2 qt=$3 dist=$4 icon=$5 publisher=$6 description=$7 sound_plugin=$8
multimedia=$9
here=$(cd "$(dirname "$0")" && pwd)
triplet=x86_64-w64-mingw32
gcc_runtime=$(dirname "$($triplet-g++-posix -print-file-name=libstdc++-6.dll)")
search=("$qt/bin" "$multimedia/bin" "$gcc_runtime" "/usr/$triplet/lib")
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qgif.dll
  imageformats/qico.dll)

name=Rotelia-$version-windows-x64
stage=$dist/stage/Rotelia
rm -rf "$dist/stage"
mkdir -p "$stage"

# Copies a DLL or program stripped, then whatever it imports that is not part of Windows.
declare -A copied=()
gather() {
  local file=$1 target=$2 dll found
  $triplet-strip --strip-unneeded -o "$target" "$file"
  while read -r dll; do
    [ -z "${copied[${dll,,}]:-}" ] || continue
    copied[${dll,,}]=1
    found=
    for dir in "${search[@]}"; do
      [ -f "$dir/$dll" ] && found=$dir/$dll && break
    done
    [ -z "$found" ] || gather "$found" "$stage/$dll"
  done < <($triplet-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
}
gather "$program" "$stage/rotelia.exe"
gather "$sound_plugin" "$stage/$(basename "$sound_plugin")"
for plugin in "${plugins[@]}"; do
  mkdir -p "$stage/$(dirname "$plugin")"
  gather "$qt/plugins/$plugin" "$stage/$plugin"
done

rm -f "$dist/$name.zip" "$dist/$name-setup.exe"
(cd "$dist/stage" && zip -q -9 -X -r "../$name.zip" Rotelia)

# The installer lists each file it installs, so that the uninstaller removes those and no
# others, even from a folder that was not empty.
install_list=$dist/stage/install.nsh
uninstall_list=$dist/stage/uninstall.nsh
: >"$install_list"
: >"$uninstall_list"
win() { printf '%s' "${1//\//\\}"; }
while read -r dir; do
  rel=${dir#"$stage"}
  printf 'SetOutPath "$INSTDIR%s"\n' "$(win "$rel")" >>"$install_list"
  while read -r file; do
    printf 'File "%s"\n' "$file" >>"$install_list"
    printf 'Delete "$INSTDIR%s"\n' "$(win "${file#"$stage"}")" >>"$uninstall_list"
  done < <(find "$dir" -maxdepth 1 -type f | sort)
done < <(find "$stage" -type d | sort)
find "$stage" -mindepth 1 -type d | sort -r | while read -r dir; do
  printf 'RMDir "$INSTDIR%s"\n' "$(win "${dir#"$stage"}")" >>"$uninstall_list"
done

IFS=. read -r major minor <<<"$version"
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" -DVERSION_WORDS="$major.$((10#$minor)).0.0" \
  -DPUBLISHER="$publisher" -DDESCRIPTION="$description" -DICON="$icon" \
  -DSIZE_KB="$(du -sk "$stage" | cut -f1)" \
  -DINSTALL_LIST="$install_list" -DUNINSTALL_LIST="$uninstall_list" \
  -DOUTFILE="$dist/$name-setup.exe" "$here/rotelia.nsi"
rm -rf "$dist/stage"

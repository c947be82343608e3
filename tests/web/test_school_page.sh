#!/usr/bin/env bash
# A school's own title window on the page, built as a school builds it for the browser: a text
# that does not fit its box stops the build, as on the desktop, and a school's page shows the
# school's texts on its title window.
# Usage: test_school_page.sh SOURCE_DIR WORK_DIR BUILD_SETTINGS
set -euo pipefail
source_dir=${1:?usage: $0 SOURCE_DIR WORK_DIR BUILD_SETTINGS}
work=${2:?usage: $0 SOURCE_DIR WORK_DIR BUILD_SETTINGS}
settings=${3:?usage: $0 SOURCE_DIR WORK_DIR BUILD_SETTINGS}
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
says() { tr -s ' \n' '  ' <"$2" | grep -qF "$1"; }
configure() {
  local dir=$1
  shift
  cmake -S "$source_dir" -B "$work/$dir" -G Ninja -C "$settings" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DROTELIA_BUILD_TESTS=OFF "$@" >"$work/$dir.log" 2>&1 || fail "could not configure: $(cat "$work/$dir.log")"
}

long_author='Prof. Dra. María Fernanda Rodríguez Peña'
configure long -DROTELIA_AUTHOR="$long_author"
if cmake --build "$work/long" --target branding_checked >"$work/long-build.log" 2>&1; then
  fail "built with an author's name that does not fit"
fi
says "ROTELIA_AUTHOR: \"$long_author\" does not fit its box on the title window" \
  "$work/long-build.log" || fail "no message naming the author: $(tail -5 "$work/long-build.log")"

institution='Liceo N.º 5 "Gabriela Mistral"\nDepartamento de Ciencias'
author='Prof. Ana Pérez'
configure school -DROTELIA_INSTITUTION="$institution" -DROTELIA_AUTHOR="$author" \
  -DROTELIA_LOGO="$source_dir/tests/branding/escuela.gif"
cmake --build "$work/school" --target web_dist >"$work/school-build.log" 2>&1 \
  || fail "could not build: $(tail -20 "$work/school-build.log")"
node "$source_dir/tests/web/check_school_page.js" "$work/school/dist" "$institution" "$author"
rm -rf "$work"
echo "PASS: a text that does not fit stops a build for the browser; a school's page shows its own"

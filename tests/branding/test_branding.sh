#!/usr/bin/env bash
# A school's own title window, built as a school builds it: a logo that is missing or is no
# picture stops the configure or the build with the file's name, and a build with the three
# branding variables shows the school's texts and logo.
# Usage: test_branding.sh SOURCE_DIR WORK_DIR [CROSS_SETTINGS]
# CROSS_SETTINGS is the initial cache a cross build was configured with (tools/windows.sh): the
# school's build is then made the same way and its test run as the cross build runs its own.
set -euo pipefail
source_dir=${1:?usage: $0 SOURCE_DIR WORK_DIR [CROSS_SETTINGS]}
work=${2:?usage: $0 SOURCE_DIR WORK_DIR [CROSS_SETTINGS]}
cross=()
[ -z "${3:-}" ] || cross=(-C "$3")
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
# Whether a log says the message; CMake wraps long messages over several lines.
says() { tr -s ' \n' '  ' <"$2" | grep -qF "$1"; }

configure() {
  local dir=$1
  shift
  cmake -S "$source_dir" -B "$work/$dir" "${cross[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DROTELIA_BUILD_TESTS=ON -DROTELIA_BRANDING_TEST=OFF "$@" >"$work/$dir.log" 2>&1
}

# A logo that is not there stops the configure, naming the file.
missing=$work/no-such-logo.gif
if configure missing -DROTELIA_LOGO="$missing"; then fail "configured with a missing logo"; fi
says "ROTELIA_LOGO: there is no picture file at $missing" "$work/missing.log" \
  || fail "no message naming $missing: $(cat "$work/missing.log")"

# Nor does a file that is no GIF or PNG at all.
text=$work/logo.gif
echo "no es una imagen" >"$text"
if configure text -DROTELIA_LOGO="$text"; then fail "configured with a text file as the logo"; fi
says "ROTELIA_LOGO: $text is not a GIF or PNG picture" "$work/text.log" \
  || fail "no message naming $text: $(cat "$work/text.log")"

# A file that only starts like a GIF passes the configure and stops the build.
broken=$work/broken.gif
printf 'GIF89a\001\000\001\000garbage' >"$broken"
configure broken -DROTELIA_LOGO="$broken" || fail "could not configure: $(cat "$work/broken.log")"
if cmake --build "$work/broken" --target assets --parallel "$(nproc)" >"$work/broken-build.log" 2>&1; then
  fail "built with a broken logo"
fi
says "ROTELIA_LOGO: $broken is not a readable picture" "$work/broken-build.log" \
  || fail "no message naming $broken: $(tail -20 "$work/broken-build.log")"

# A huge logo is carried at what its box needs on the densest screen, in its own proportions; a
# PNG is taken as a GIF is, and a small one is carried as it is.
/usr/bin/python3 - "$work" <<'PICTURES'
import sys
from PIL import Image, ImageDraw
work = sys.argv[1]
huge = Image.new("P", (4000, 4000), 0)
huge.putpalette([255, 255, 255, 0, 0, 128] + [0] * 762)
ImageDraw.Draw(huge).ellipse((400, 400, 3600, 3600), fill=1)
huge.save(f"{work}/huge.gif", transparency=0)
small = Image.new("RGBA", (150, 120), (0, 0, 0, 0))
ImageDraw.Draw(small).rectangle((20, 20, 130, 100), fill=(200, 0, 0, 255))
small.save(f"{work}/small.png")
PICTURES
# One build folder, configured again for each logo.
carried=$work/logos/assets/carried/logo
describe() {
  /usr/bin/python3 -c 'import sys; from PIL import Image; i = Image.open(sys.argv[1]); print(i.format, *i.size)' "$1"
}
for picture in huge.gif small.png; do
  configure logos -DROTELIA_LOGO="$work/$picture" || fail "could not configure: $(cat "$work/logos.log")"
  cmake --build "$work/logos" --target assets --parallel "$(nproc)" >"$work/$picture.build.log" 2>&1 \
    || fail "could not build with $picture: $(tail -20 "$work/$picture.build.log")"
  if [ "$picture" = huge.gif ]; then
    [ "$(describe "$carried")" = "PNG 408 408" ] || fail "the huge logo is carried as $(describe "$carried")"
    size=$(stat -c %s "$carried")
    [ "$size" -lt 200000 ] || fail "the huge logo is carried in $size bytes"
    says "is 4000 x 4000 pixels; carried at 408 x 408" "$work/$picture.build.log" \
      || fail "the build did not say how it carries the huge logo"
  else
    cmp -s "$work/small.png" "$carried" || fail "the small PNG was changed"
  fi
done

# A text that does not fit its box on the title window stops the build, naming the variable,
# the text and what of it fits: an author's name of 39 letters (a title, two given names and two
# surnames), and a fourth line of the institution.
long_author='Prof. Dra. María Fernanda Rodríguez Peña'
configure texts -DROTELIA_AUTHOR="$long_author" || fail "could not configure: $(cat "$work/texts.log")"
if cmake --build "$work/texts" --target branding_checked --parallel "$(nproc)" \
  >"$work/author-build.log" 2>&1; then
  fail "built with an author's name that does not fit"
fi
says "ROTELIA_AUTHOR: \"$long_author\" does not fit its box on the title window" \
  "$work/author-build.log" || fail "no message naming the author: $(tail -5 "$work/author-build.log")"
says 'What fits: "Prof. Dra. María Fernanda' "$work/author-build.log" \
  || fail "no word of what fits: $(tail -5 "$work/author-build.log")"
four_lines='Liceo N.º 5\nDepartamento de Ciencias\nÁrea de Física\nTurno vespertino'
configure texts -DROTELIA_AUTHOR="Prof. Ana Pérez" -DROTELIA_INSTITUTION="$four_lines" \
  || fail "could not configure: $(cat "$work/texts.log")"
if cmake --build "$work/texts" --target branding_checked --parallel "$(nproc)" \
  >"$work/lines-build.log" 2>&1; then
  fail "built with an institution of four lines"
fi
says "ROTELIA_INSTITUTION: \"$four_lines\" does not fit" "$work/lines-build.log" \
  || fail "no message naming the institution: $(tail -5 "$work/lines-build.log")"

# A school's build shows the school's texts and logo.
institution='Liceo N.º 5 "Gabriela Mistral"\nDepartamento de Ciencias'
author='Prof. Ana Pérez'
logo=$source_dir/tests/branding/escuela.gif
configure school -DROTELIA_INSTITUTION="$institution" -DROTELIA_AUTHOR="$author" \
  -DROTELIA_LOGO="$logo" || fail "could not configure: $(cat "$work/school.log")"
cmake --build "$work/school" --target tst_branding --parallel "$(nproc)" \
  >"$work/school-build.log" 2>&1 || fail "could not build: $(tail -20 "$work/school-build.log")"
# A cross build's test program runs through the emulator it was configured with.
program=$work/school/tests/tst_branding
runner=()
if [ ${#cross[@]} -gt 0 ]; then
  # Qt gathers a Windows build's programs at the top of the build folder.
  program=$work/school/tst_branding.exe
  IFS=';' read -r -a runner < <(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' \
    "$work/school/CMakeCache.txt")
fi
QT_QPA_PLATFORM=offscreen ROTELIA_EXPECTED_INSTITUTION="$institution" \
  ROTELIA_EXPECTED_AUTHOR="$author" ROTELIA_EXPECTED_LOGO="$logo" \
  "${runner[@]}" "$program"
rm -rf "$work"
echo "PASS: a missing, a false and a broken logo and texts that do not fit stop the build; a huge"
echo "logo is carried at what its box needs; a school's build shows its own"

#!/usr/bin/env bash
# CTest never passes on test programs older than the code. In a copy of the sources, built and
# tested once, the model's pi is changed, which tst_projection holds to the last bit:
# - with the folder as it is, the test programs are built again before any test runs, so the
#   change fails them (and nothing is built again where nothing changed);
# - with the folder configured again without the tests, as tools/run.sh builds, CTest runs one
#   failing test that says so, not the test programs the earlier build left there.
# Usage: test_stale_build_folder.sh SOURCE_DIR WORK_DIR [BUILD_DIR]
# BUILD_DIR, the folder the suite runs in, is left out of the copy where it is inside the sources.
set -euo pipefail
source_dir=$(cd "${1:?usage: $0 SOURCE_DIR WORK_DIR [BUILD_DIR]}" && pwd)
work=${2:?usage: $0 SOURCE_DIR WORK_DIR [BUILD_DIR]}
suite_build=${3:-}
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work/source"
log=$work/log

# The sources as a clean clone has them: no build folders, no git.
left_out=(--exclude=./.git --exclude='./build*' --exclude='./cmake-build-*')
case $suite_build in "$source_dir"/*) left_out+=(--exclude="./${suite_build#"$source_dir"/}") ;; esac
tar -C "$source_dir" "${left_out[@]}" -cf - . | tar -C "$work/source" -xf -

source=$work/source
build=$work/build
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
configure() {
  cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DROTELIA_BRANDING_TEST=OFF \
    -DROTELIA_STALE_BUILD_TEST=OFF "$@" >>"$log" 2>&1 || fail "could not configure: $(tail -20 "$log")"
}
build_all() {
  cmake --build "$build" >>"$log" 2>&1 || fail "could not build: $(tail -20 "$log")"
}
# CTest's status and what it printed.
run_tests() {
  status=0
  ctest --test-dir "$build" --output-on-failure "$@" >"$work/ctest.log" 2>&1 || status=$?
  out=$(cat "$work/ctest.log")
}
says() { grep -Eq "$1" <<<"$out"; }
pi=$source/model/pi.h
good_pi=$work/pi.h
cp "$pi" "$good_pi"
break_pi() {
  sed -i 's/pi = 3\.14159;/pi = 3.0;/' "$pi"
  grep -q 'pi = 3\.0;' "$pi" || fail "model/pi.h no longer reads 'pi = 3.14159;': $(cat "$pi")"
}
program=$build/tests/tst_projection

configure -DROTELIA_BUILD_TESTS=ON
build_all
touch -r "$program" "$work/built"
run_tests -R '^tst_projection$'
[ "$status" -eq 0 ] || fail "the sources as they are fail: $out"
says 'Test +#[0-9]+: build \.+ +Passed' || fail "no build ran before the tests: $out"
[ ! "$program" -nt "$work/built" ] || fail "an up-to-date folder was built again"

# A source changed since the build: the programs are built again first, and fail.
break_pi
run_tests -R '^tst_projection$'
[ "$status" -ne 0 ] || fail "CTest passed on a pi of 3.0: $out"
says 'tst_projection \.+\*+Failed' || fail "tst_projection did not fail on a pi of 3.0: $out"
[ "$program" -nt "$pi" ] || fail "tst_projection is older than model/pi.h after CTest"

# Back to the sources as they were, built again by CTest alone; then changed again, and the
# folder configured without the tests and built, as tools/run.sh does.
cp "$good_pi" "$pi"
run_tests -R '^tst_projection$'
[ "$status" -eq 0 ] || fail "CTest did not build the sources again once they were restored: $out"
break_pi
configure -DROTELIA_BUILD_TESTS=OFF
build_all
listed=$(ctest --test-dir "$build" -N | sed -n 's/^Total Tests: //p')
[ "$listed" = 1 ] || fail "CTest lists $listed tests in a folder configured without the tests"
run_tests
[ "$status" -ne 0 ] || fail "CTest passed in a folder configured without the tests: $out"
says 'tests_not_built \.+\*+Failed' || fail "no failing test tests_not_built: $out"
tr -s ' \n' '  ' <<<"$out" | grep -qF "is configured without its tests (ROTELIA_BUILD_TESTS is OFF)" \
  || fail "the failing test does not say why: $out"
! says 'tst_' || fail "CTest ran test programs an earlier build left: $out"
run_tests -L 'unit|gui'
says 'tests_not_built' || fail "ctest -L 'unit|gui' did not find tests_not_built: $out"

rm -rf "$work"
echo "PASS: a changed source is built before the tests that fail on it; a folder configured"
echo "without the tests fails with a test that says so, and runs none an earlier build left"

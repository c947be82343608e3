#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test three times: with g++ in Release,
# with g++ under AddressSanitizer and UndefinedBehaviorSanitizer, and with clang++ in Release.
# Every build treats a compiler warning as an error, and requires every test: a tool a test
# needs that is missing stops the configure, naming the test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh test
jobs=$(nproc)
# The builds the tests make themselves (the build folder brought up to date before the tests,
# a build of their own) take as many jobs.
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

# The compiler is chosen through CXX, which CMake reads only when it first configures a folder:
# naming it again with -DCMAKE_CXX_COMPILER would make CMake drop the folder's cache.
build_and_test() {
  local compiler=$1 dir=$2
  shift 2
  echo "== $dir ($compiler)"
  CXX=$compiler cmake -S . -B "$dir" -DROTELIA_BUILD_TESTS=ON -DROTELIA_BUILD_TOOLS=ON \
    -DROTELIA_WARNINGS_AS_ERRORS=ON -DROTELIA_REQUIRE_ALL_TESTS=ON "$@"
  cmake --build "$dir" --parallel "$jobs"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
}

build_and_test g++ build/release -DCMAKE_BUILD_TYPE=Release
# A school's own build, and a build whose sources change after it, are configured and built
# afresh by two tests, and the printed pages' QR codes are read back by a third; the Release
# build runs them.
build_and_test g++ build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROTELIA_SANITIZE=ON \
  -DROTELIA_BRANDING_TEST=OFF -DROTELIA_STALE_BUILD_TEST=OFF -DROTELIA_LANGUAGE_LESSONS=OFF
# The lessons through Orca, several minutes one at a time, hear what the two builds before have
# heard: the clang build is for its compiler's warnings, its own run of the suite and the fuzzer.
build_and_test clang++ build/clang -DCMAKE_BUILD_TYPE=Release -DROTELIA_BRANDING_TEST=OFF \
  -DROTELIA_STALE_BUILD_TEST=OFF -DROTELIA_LESSON_CODES_TEST=OFF -DROTELIA_ORCA_LESSONS=OFF

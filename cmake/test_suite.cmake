# What keeps the test suite honest: CTest never runs a test program older than its sources, a
# folder configured without the tests says so instead of running what an earlier configuration
# left in it, every test carries a label, and a test that cannot run for want of a tool is named
# when the folder is configured instead of vanishing from the suite.

option(ROTELIA_REQUIRE_ALL_TESTS
  "Stop the configure where a tool a test needs is missing, instead of leaving the test out" OFF)

# What `ctest -L` selects by: unit (logic, no window), gui (real widgets on Qt's offscreen
# platform), wayland (under a headless weston), desktop (the real program on an X server with a
# window manager), orca (a lesson through Orca itself), windows (Qt's Windows platform and the
# Windows packages, under Wine), source (checks of the source files), build (configures and
# builds), package (the Debian package and the install script), pages (the printed pages),
# spreadsheet (the program's files opened by a real spreadsheet), sound (what the program plays,
# recorded from a real sound server), web (the browser build, under Node and in Chromium).
set(ROTELIA_TEST_LABELS unit gui wayland desktop orca windows web source build package pages
  spreadsheet sound)

# Says that the tests named cannot run, and why: a warning that leaves them out, or, with
# ROTELIA_REQUIRE_ALL_TESTS, an error.
function(rotelia_tests_left_out tests why)
  list(JOIN tests ", " names)
  if(ROTELIA_REQUIRE_ALL_TESTS)
    message(FATAL_ERROR "Cannot run ${names}: ${why}. "
      "tools/install_deps.sh test installs what the suite needs.")
  endif()
  message(WARNING "Left out: ${names}, which cannot run: ${why}. "
    "tools/install_deps.sh test installs what the suite needs; "
    "-DROTELIA_REQUIRE_ALL_TESTS=ON makes this an error.")
endfunction()

# Sets FOUND to whether the tests named have what they need: each of the PROGRAMS, found into the
# variable its name makes in capitals (clang-format into CLANG_FORMAT), and each of the FILES.
# Where something is missing, rotelia_tests_left_out() says so.
#   rotelia_tests_need(FOUND TESTS name... [PROGRAMS program...] [FILES path...])
function(rotelia_tests_need found)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "TESTS;PROGRAMS;FILES")
  set(missing)
  foreach(program IN LISTS ARG_PROGRAMS)
    string(TOUPPER ${program} variable)
    string(MAKE_C_IDENTIFIER ${variable} variable)
    find_program(${variable} ${program})
    if(NOT ${variable})
      list(APPEND missing ${program})
    endif()
  endforeach()
  foreach(file IN LISTS ARG_FILES)
    if(NOT EXISTS ${file})
      list(APPEND missing ${file})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " names)
    rotelia_tests_left_out("${ARG_TESTS}" "${names} not found")
    set(${found} FALSE PARENT_SCOPE)
  else()
    set(${found} TRUE PARENT_SCOPE)
  endif()
endfunction()

# Called at the top of every folder that adds tests. Once the folder is read, each of its tests
# requires the fixture `built`, the test `build` that brings the whole build folder up to date
# before any other test runs, and must carry one of the suite's labels.
function(rotelia_test_folder)
  set_property(GLOBAL APPEND PROPERTY ROTELIA_TEST_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
  cmake_language(DEFER CALL rotelia_finish_test_folder)
endfunction()

function(rotelia_finish_test_folder)
  get_property(tests DIRECTORY PROPERTY TESTS)
  list(JOIN ROTELIA_TEST_LABELS ", " known)
  foreach(test IN LISTS tests)
    get_test_property(${test} LABELS labels)
    if(NOT labels)
      message(FATAL_ERROR "The test ${test} has no label; give it one of ${known}")
    endif()
    foreach(label IN LISTS labels)
      if(NOT label IN_LIST ROTELIA_TEST_LABELS)
        message(FATAL_ERROR "The test ${test} has the label ${label}, which is none of "
          "${known} (cmake/test_suite.cmake)")
      endif()
    endforeach()
    if(NOT test STREQUAL "build")
      set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED built)
    endif()
  endforeach()
endfunction()

# Fails the configure where a folder adds tests without rotelia_test_folder(): they could run
# programs older than their sources.
function(rotelia_check_test_folders)
  get_property(registered GLOBAL PROPERTY ROTELIA_TEST_FOLDERS)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(tests DIRECTORY ${folder} PROPERTY TESTS)
    if(tests AND NOT folder IN_LIST registered)
      list(JOIN tests ", " names)
      message(FATAL_ERROR "${folder} adds the tests ${names} without rotelia_test_folder() "
        "(cmake/test_suite.cmake), so they would not build what they run first")
    endif()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
endfunction()

# A folder configured without the tests may still hold the test programs and CTest's lists of an
# earlier configuration, which CTest would run and pass however the code has changed since. In
# their place CTest finds one test, which fails and says why; it carries every label, so that
# `ctest -L` finds it too.
function(rotelia_tests_not_built)
  add_test(NAME tests_not_built COMMAND ${CMAKE_COMMAND} -E echo
    "${PROJECT_BINARY_DIR} is configured without its tests (ROTELIA_BUILD_TESTS is OFF): any \
test program in it was left by an earlier configuration and may be older than the code. \
Configure it with -DROTELIA_BUILD_TESTS=ON, or run tools/test.sh or tools/quick_test.sh, which \
build and test in folders of their own.")
  set_tests_properties(tests_not_built PROPERTIES FAIL_REGULAR_EXPRESSION "."
    LABELS "${ROTELIA_TEST_LABELS}")
endfunction()

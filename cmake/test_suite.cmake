# What keeps the test suite honest: CTest never runs a test program older than its sources, and
# a folder configured without the tests says so instead of running what an earlier
# configuration left in it.

# Called at the top of every folder that adds tests. Once the folder is read, each of its tests
# requires the fixture `built`, the test `build` that brings the whole build folder up to date
# before any other test runs.
function(rotelia_test_folder)
  set_property(GLOBAL APPEND PROPERTY ROTELIA_TEST_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
  cmake_language(DEFER CALL rotelia_finish_test_folder)
endfunction()

function(rotelia_finish_test_folder)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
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
# their place CTest finds one test, which fails and says why.
function(rotelia_tests_not_built)
  add_test(NAME tests_not_built COMMAND ${CMAKE_COMMAND} -E echo
    "${PROJECT_BINARY_DIR} is configured without its tests (ROTELIA_BUILD_TESTS is OFF): any \
test program in it was left by an earlier configuration and may be older than the code. \
Configure it with -DROTELIA_BUILD_TESTS=ON, or run tools/test.sh, which builds and tests in \
folders of its own.")
  set_tests_properties(tests_not_built PROPERTIES FAIL_REGULAR_EXPRESSION ".")
endfunction()

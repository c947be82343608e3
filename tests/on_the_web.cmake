# The suite of a build for the browser. The model's and the number forms' tests are built to
# WebAssembly and run under Node, which runs the browser's WebAssembly engine, and must pass
# there as on Linux, to the bit. The page itself is loaded from a local server into Debian's
# headless Chromium and driven with keys and the mouse, as a student would.
find_program(NODE node REQUIRED)
set(node_runner ${CMAKE_CURRENT_SOURCE_DIR}/web/run_under_node.js)
foreach(test "tst_kinematics;model" "tst_projection;model" "tst_number_forms;display")
  list(GET test 0 name)
  list(GET test 1 room)
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE Qt6::Test ${room})
  # The program's status is its exit code: the runtime ends with main().
  target_link_options(${name} PRIVATE "SHELL:-s EXIT_RUNTIME=1")
  add_test(NAME ${name}_under_node COMMAND ${NODE} ${node_runner} $<TARGET_FILE:${name}>)
  # A program that ends at once with status 0 has run nothing: QtTest's totals must show.
  set_tests_properties(${name}_under_node PROPERTIES LABELS "unit;web"
    PASS_REGULAR_EXPRESSION "Totals: [1-9][0-9]* passed, 0 failed")
endforeach()

rotelia_tests_need(have_browser TESTS page_in_chromium page_heard_in_chromium
  lesson_link_in_chromium PROGRAMS chromium
  FILES ${ROTELIA_NODE_MODULES}/playwright-core/package.json)
if(have_browser)
  add_test(NAME page_in_chromium COMMAND ${NODE} --test
    ${CMAKE_CURRENT_SOURCE_DIR}/web/test_page.js)
  set_tests_properties(page_in_chromium PROPERTIES LABELS web ENVIRONMENT
    "ROTELIA_DIST=${ROTELIA_WEB_DIST};NODE_PATH=${ROTELIA_NODE_MODULES};CHROMIUM=${CHROMIUM};ROTELIA_SOURCE_DIR=${PROJECT_SOURCE_DIR};ROTELIA_SHOTS=${CMAKE_CURRENT_BINARY_DIR}/page_shots")
  # A lesson by keys, heard through the page's live regions as Chromium's accessibility tree
  # hands them to a screen reader. About 40 s, most of it runs that go on by themselves.
  add_test(NAME page_heard_in_chromium COMMAND ${NODE} --test
    ${CMAKE_CURRENT_SOURCE_DIR}/web/test_reader.js)
  set_tests_properties(page_heard_in_chromium PROPERTIES LABELS web ENVIRONMENT
    "ROTELIA_DIST=${ROTELIA_WEB_DIST};NODE_PATH=${ROTELIA_NODE_MODULES};CHROMIUM=${CHROMIUM};ROTELIA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  # A lesson in the page's link: opened, refused with its message, copied and followed.
  add_test(NAME lesson_link_in_chromium COMMAND ${NODE} --test
    ${CMAKE_CURRENT_SOURCE_DIR}/web/test_lesson_link.js)
  set_tests_properties(lesson_link_in_chromium PROPERTIES LABELS web ENVIRONMENT
    "ROTELIA_DIST=${ROTELIA_WEB_DIST};NODE_PATH=${ROTELIA_NODE_MODULES};CHROMIUM=${CHROMIUM}")
endif()

# The page through Orca reading Chromium, on an X server with a window manager and the
# accessibility bus of a session of its own, as the desktop's lessons through Orca run, taking
# its turn with them. About 70 s.
rotelia_tests_need(have_orca_for_the_page TESTS page_heard_through_orca
  PROGRAMS chromium orca speech-dispatcher espeak-ng Xvfb openbox xdotool dbus-run-session
  FILES /usr/libexec/at-spi-bus-launcher /usr/bin/python3)
if(have_orca_for_the_page)
  include(orca_lessons.cmake)
  add_test(NAME page_heard_through_orca COMMAND ${DBUS_RUN_SESSION} --
    ${PROJECT_SOURCE_DIR}/tools/with_xvfb.sh 1280x1024
    ${PROJECT_SOURCE_DIR}/tools/with_window_manager.sh
    ${PROJECT_SOURCE_DIR}/tools/with_accessibility_bus.sh
    /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/web/test_orca_page.py ${ROTELIA_WEB_DIST})
  set_tests_properties(page_heard_through_orca PROPERTIES LABELS "web;orca"
    ENVIRONMENT "CHROMIUM=${CHROMIUM}")
  rotelia_orca_lesson(page_heard_through_orca 300)
endif()

# A school's own title window built for the browser: once per CI run is enough.
option(ROTELIA_BRANDING_TEST "Test a school's own build of the title window" ON)
if(ROTELIA_BRANDING_TEST AND have_browser)
  add_test(NAME school_page COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/web/test_school_page.sh
    ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/school_page ${ROTELIA_CROSS_SETTINGS})
  set_tests_properties(school_page PROPERTIES LABELS "build;web" ENVIRONMENT
    "NODE_PATH=${ROTELIA_NODE_MODULES};CHROMIUM=${CHROMIUM}")
endif()

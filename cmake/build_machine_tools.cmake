# The build runs programs of its own: the logo's preparation (assets/), the check that a
# school's texts fit the title window (title_window/) and the check that every language's texts
# fit both windows (app/). A build for the desktop builds and runs
# them itself, through the emulator of a cross build (Wine). A build for the browser cannot:
# compiled to WebAssembly and started under Node they end at once with status 0, having checked
# nothing. There the same programs are built natively from the same checkout, with the same
# school's texts and logo, and those run instead.
#   rotelia_build_tool(target SOURCES file... LIBS target...)
# defines the tool as a target of this build, or as the native build's program, and sets
# ${target}_COMMAND to the command that runs it and ${target}_DEPENDS to what a command that
# runs it depends on.
if(EMSCRIPTEN)
  include(ExternalProject)
  set(ROTELIA_BUILD_MACHINE_DIR ${PROJECT_BINARY_DIR}/build_machine)
  # The school's texts go over in bracket arguments, which keep quotes and backslashes as they
  # are; the native build's own compilers and Qt are its own: nothing of this build's toolchain
  # is handed on.
  set(school ${PROJECT_BINARY_DIR}/build_machine_school.cmake)
  file(CONFIGURE OUTPUT ${school} CONTENT [==[
set(ROTELIA_INSTITUTION [=[@ROTELIA_INSTITUTION@]=] CACHE STRING "" FORCE)
set(ROTELIA_AUTHOR [=[@ROTELIA_AUTHOR@]=] CACHE STRING "" FORCE)
set(ROTELIA_LOGO [=[@ROTELIA_LOGO_FILE@]=] CACHE FILEPATH "" FORCE)
]==] @ONLY)
  # The digest makes a change of the school's texts configure the native build again.
  file(MD5 ${school} school_digest)
  ExternalProject_Add(build_machine_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${ROTELIA_BUILD_MACHINE_DIR}
    CMAKE_ARGS -C ${school} -DROTELIA_SCHOOL_DIGEST=${school_digest} -DCMAKE_BUILD_TYPE=Release
      -DROTELIA_BUILD_TESTS=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${ROTELIA_BUILD_MACHINE_DIR}
      --target rotelia_prepare_logo rotelia_check_branding rotelia_check_translations
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${ROTELIA_BUILD_MACHINE_DIR}/assets/rotelia_prepare_logo
      ${ROTELIA_BUILD_MACHINE_DIR}/title_window/rotelia_check_branding
      ${ROTELIA_BUILD_MACHINE_DIR}/app/rotelia_check_translations
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD ON)
endif()

function(rotelia_build_tool target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(EMSCRIPTEN)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(program ${ROTELIA_BUILD_MACHINE_DIR}/${folder}/${target})
    set(${target}_COMMAND ${program} PARENT_SCOPE)
    set(${target}_DEPENDS build_machine_tools ${program} PARENT_SCOPE)
  else()
    qt_add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    set(${target}_COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}> PARENT_SCOPE)
    set(${target}_DEPENDS ${target} PARENT_SCOPE)
  endif()
endfunction()

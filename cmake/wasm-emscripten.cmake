# Builds for the browser, as WebAssembly, with Debian's emscripten (tools/web.sh). Qt for
# WebAssembly is found through CMAKE_PREFIX_PATH, outside emscripten's own root, and moc, rcc and
# uic are the build machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
if(DEFINED ENV{EMSCRIPTEN})
  set(emscripten_root $ENV{EMSCRIPTEN})
else()
  set(emscripten_root /usr/share/emscripten)
endif()
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
# Qt's CMake files for WebAssembly call helpers that Qt's own toolchain file would have loaded.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CMAKE_PREFIX_PATH)
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
  if(EXISTS ${prefix}/lib/cmake/Qt6/QtPublicWasmToolchainHelpers.cmake)
    include(${prefix}/lib/cmake/Qt6/QtPublicWasmToolchainHelpers.cmake)
  endif()
endforeach()

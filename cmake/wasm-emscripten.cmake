# Builds for the browser, as WebAssembly, with Debian's emscripten (tools/web.sh, which makes the
# stand-in SDK folder Qt's CMake files look for and names it in EMSDK). Qt for WebAssembly is
# found through CMAKE_PREFIX_PATH, outside emscripten's own root, and moc, rcc and uic are the
# build machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(emscripten_root /usr/share/emscripten)

# The folder is remembered, so that a later configure (CTest's build test) finds it without
# tools/web.sh's environment.
if(DEFINED ENV{EMSDK})
  set(ROTELIA_EMSDK $ENV{EMSDK} CACHE PATH "Stand-in emscripten SDK folder (tools/web/emsdk.sh)")
endif()
set(ENV{EMSDK} ${ROTELIA_EMSDK})
set(ENV{EMSCRIPTEN} ${emscripten_root})
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)

# Debian's emscripten runs its JavaScript tools with node, which finds the modules they load
# (acorn ...) in Debian's folder of Node modules only when told, and runs on Debian's Python.
set(emscripten_environment /usr/bin/env NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3)
set(CMAKE_C_COMPILER_LAUNCHER ${emscripten_environment})
set(CMAKE_CXX_COMPILER_LAUNCHER ${emscripten_environment})
set(CMAKE_C_LINKER_LAUNCHER ${emscripten_environment})
set(CMAKE_CXX_LINKER_LAUNCHER ${emscripten_environment})

# Qt's CMake files for WebAssembly call helpers that Qt's own toolchain file would have loaded.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CMAKE_PREFIX_PATH ROTELIA_EMSDK)
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
  if(EXISTS ${prefix}/lib/cmake/Qt6/QtPublicWasmToolchainHelpers.cmake)
    include(${prefix}/lib/cmake/Qt6/QtPublicWasmToolchainHelpers.cmake)
  endif()
endforeach()

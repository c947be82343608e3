# Each folder of the program is a room: one library, its own CMake target, that exposes only
# its own public headers. The headers named PUBLIC_HEADERS are linked into a folder of the build
# that holds nothing else, and that folder is the only include path the room hands on, so a file
# can include "room/header.h" only from a room it links. A header left out stays private: the
# room's own files include it by its bare name, and nobody else can.
function(rotelia_room target)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_HEADERS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES} ${ARG_PUBLIC_HEADERS})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME room)
  set(exposed ${PROJECT_BINARY_DIR}/exposed/${target})
  file(REMOVE_RECURSE ${exposed})
  file(MAKE_DIRECTORY ${exposed}/${room})
  foreach(header ${ARG_PUBLIC_HEADERS})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${exposed}/${room}/${header}
      COPY_ON_ERROR SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${exposed})
endfunction()

# Writes the folder a school puts on its web site or learning platform as it is: the page, the
# program, Qt's loader, each also compressed with gzip and, where brotli is at hand, brotli, for
# servers that hand out pre-compressed files; and a zip of the folder.
#   cmake -DPROGRAM_DIR=... -DPAGE_DIR=... -DPAGE_CATALOGUES=... -DICON=... -DDIST=... -DVERSION=...
#     -DLINUX_PACKAGE=... -DWINDOWS_INSTALLER=... -P web_dist.cmake
file(REMOVE_RECURSE ${DIST})
file(MAKE_DIRECTORY ${DIST})
file(COPY ${PROGRAM_DIR}/rotelia.js ${PROGRAM_DIR}/rotelia.wasm ${PROGRAM_DIR}/qtloader.js
  ${PAGE_DIR}/page.js ${PAGE_DIR}/page_texts.js ${PAGE_DIR}/page.css ${PAGE_CATALOGUES}
  DESTINATION ${DIST})
file(COPY_FILE ${ICON} ${DIST}/rotelia.png)
# The page knows the program's size, to say how much of it has arrived.
file(SIZE ${PROGRAM_DIR}/rotelia.wasm ROTELIA_WASM_BYTES)
set(ROTELIA_LINUX_PACKAGE ${LINUX_PACKAGE})
set(ROTELIA_WINDOWS_INSTALLER ${WINDOWS_INSTALLER})
configure_file(${PAGE_DIR}/index.html ${DIST}/index.html @ONLY)

find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli)
file(GLOB files RELATIVE ${DIST} ${DIST}/*)
foreach(name ${files})
  execute_process(COMMAND ${GZIP} -9nkf ${name} WORKING_DIRECTORY ${DIST} COMMAND_ERROR_IS_FATAL ANY)
  if(BROTLI)
    execute_process(COMMAND ${BROTLI} -q 11 -kf ${name} WORKING_DIRECTORY ${DIST}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

set(zip ${DIST}/Rotelia-${VERSION}-web.zip)
file(GLOB everything RELATIVE ${DIST} ${DIST}/*)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip -- ${everything}
  WORKING_DIRECTORY ${DIST} COMMAND_ERROR_IS_FATAL ANY)

# The program for a browser page (tools/web.sh): its own main, the face it carries, the
# browser's languages, the hook through which the page's tests read the windows, and the page
# around it (web/).
qt_add_executable(rotelia main_web.cpp carried_font.cpp windows_keep_their_size.cpp
  browser_page.cpp browser_languages.cpp controls_for_page.cpp key_times.cpp)
target_link_libraries(rotelia PRIVATE app controls languages)
find_file(ROTELIA_CARRIED_FONT LiberationSans-BoldItalic.ttf
  PATHS /usr/share/fonts/truetype/liberation2 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set_source_files_properties(${ROTELIA_CARRIED_FONT} PROPERTIES
  QT_RESOURCE_ALIAS LiberationSans-BoldItalic.ttf)
qt_add_resources(rotelia carried_font PREFIX /fonts FILES ${ROTELIA_CARRIED_FONT})

# The links the page gives a screen reader's user to the desktop builds: beside the page unless
# a school serves them elsewhere.
set(ROTELIA_DESKTOP_DOWNLOADS "" CACHE STRING
  "Web address of the folder serving the Linux package and the Windows installer; empty: beside the page")
set(downloads "${ROTELIA_DESKTOP_DOWNLOADS}")
if(downloads AND NOT downloads MATCHES "/$")
  string(APPEND downloads "/")
endif()
set(ROTELIA_WEB_DIST ${PROJECT_BINARY_DIR}/dist CACHE INTERNAL "")
file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
# The page's own sentences in each language, from the program's catalogues.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(page_catalogues ${CMAKE_CURRENT_BINARY_DIR}/page_catalogues.js)
set(catalogues)
foreach(language ${ROTELIA_LANGUAGES})
  list(APPEND catalogues ${PROJECT_SOURCE_DIR}/languages/rotelia_${language}.ts)
endforeach()
add_custom_command(OUTPUT ${page_catalogues}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/page_catalogues.py ${page_catalogues}
    ${catalogues}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/page_catalogues.py ${catalogues}
  COMMENT "Writing the page's sentences in each language")
add_custom_command(OUTPUT ${ROTELIA_WEB_DIST}/index.html
  COMMAND ${CMAKE_COMMAND} -DPROGRAM_DIR=${CMAKE_CURRENT_BINARY_DIR}
    -DPAGE_DIR=${PROJECT_SOURCE_DIR}/web -DPAGE_CATALOGUES=${page_catalogues} -DICON=${PROJECT_SOURCE_DIR}/assets/icons/rotelia-32.png
    -DDIST=${ROTELIA_WEB_DIST} -DVERSION=${PROJECT_VERSION}
    -DLINUX_PACKAGE=${downloads}rotelia_${PROJECT_VERSION}_amd64.deb
    -DWINDOWS_INSTALLER=${downloads}Rotelia-${PROJECT_VERSION}-windows-x64-setup.exe
    -P ${PROJECT_SOURCE_DIR}/cmake/web_dist.cmake
  DEPENDS rotelia ${page_files} ${page_catalogues} ${PROJECT_SOURCE_DIR}/cmake/web_dist.cmake
    ${PROJECT_SOURCE_DIR}/assets/icons/rotelia-32.png
  COMMENT "Writing the page's folder ${ROTELIA_WEB_DIST} and its zip")
add_custom_target(web_dist ALL DEPENDS ${ROTELIA_WEB_DIST}/index.html)

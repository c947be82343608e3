# A Debian package of the program: `cpack -G DEB` in the build folder.
include(GNUInstallDirs)

# Whoever builds and ships the package names themselves here; the default is an address at
# example.org, a domain reserved for examples, so it points at nobody.
set(ROTELIA_MAINTAINER "Rotelia maintainers <rotelia@example.org>" CACHE STRING
  "Maintainer of the Debian package and of its changelog entry, as \"Name <address>\"")
if(NOT ROTELIA_MAINTAINER MATCHES "^[^<>]*[^<> ] <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR
    "ROTELIA_MAINTAINER must read \"Name <address>\", not \"${ROTELIA_MAINTAINER}\"")
endif()

set(CPACK_PACKAGE_NAME rotelia)
set(CPACK_PACKAGE_VENDOR "Rotelia")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Movimiento circular uniformemente acelerado para clases de física")
# Debian shows the description as written, each line indented by one space: no line may be
# longer than 80 characters, and a blank line starts a new paragraph.
set(CPACK_PACKAGE_DESCRIPTION [=[
Rotelia es un programa para clases de física sobre la rotación
uniformemente acelerada. Con barras de desplazamiento se eligen, para dos
cuerpos, el desplazamiento angular inicial, la velocidad angular inicial y
la aceleración angular, y para ambos un tiempo final. Dos pelotas recorren
entonces dos circunferencias, mientras la ventana muestra el tiempo de la
simulación y el ángulo de cada cuerpo, en grados, contado desde el eje de 0°.

Todos los textos del programa están en español. Se maneja también con el
teclado, y los lectores de pantalla nombran cada control.]=])
set(CPACK_PACKAGE_CONTACT "${ROTELIA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ROTELIA_MAINTAINER}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY rotelia)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the program links (Qt and the C and C++ runtimes); the
# fonts the windows are laid out for are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# On a Wayland desktop Qt's Wayland platform draws the windows natively; without it they still
# open, through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# A date written YYYY-MM-DD, in the form a Debian changelog wants: "Tue, 22 Dec 2026 00:00:00
# +0000". The day of the week is found by Sakamoto's method.
function(rotelia_changelog_date iso result)
  if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "a release date must read YYYY-MM-DD, not \"${iso}\"")
  endif()
  set(day ${CMAKE_MATCH_3})
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month_index "${CMAKE_MATCH_2} - 1")
  set(y ${year})
  if(month_index LESS 2)
    math(EXPR y "${year} - 1")
  endif()
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET month_offsets ${month_index} month_offset)
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${month_offset} + ${day}) % 7")
  list(GET weekday_names ${weekday} weekday_name)
  list(GET month_names ${month_index} month_name)
  set(${result} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# The package's own documents: the copyright, the changelog and the manual page. The version
# "1.00" has no Debian revision, so the package is native and its changelog is changelog.gz.
if(UNIX)
  set(ROTELIA_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${ROTELIA_PACKAGE_DOCDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${CPACK_PACKAGE_NAME})

  set(staged ${PROJECT_BINARY_DIR}/packaging)
  rotelia_changelog_date(${ROTELIA_RELEASE_DATE} ROTELIA_CHANGELOG_DATE)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${staged}/changelog @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/docs/rotelia.1.in ${staged}/rotelia.1 @ONLY)

  # Compressed at the highest level and without a name or a time stamp in the gzip header
  # (gzip -9n), as Debian wants, so that the same sources give the same bytes.
  find_program(GZIP gzip REQUIRED)
  add_custom_command(OUTPUT ${staged}/gzipped/changelog.gz ${staged}/gzipped/rotelia.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}/gzipped
    COMMAND ${CMAKE_COMMAND} -E copy ${staged}/changelog ${staged}/rotelia.1 ${staged}/gzipped
    COMMAND ${GZIP} -9nf ${staged}/gzipped/changelog ${staged}/gzipped/rotelia.1
    DEPENDS ${staged}/changelog ${staged}/rotelia.1
    VERBATIM)
  add_custom_target(package_documents ALL
    DEPENDS ${staged}/gzipped/changelog.gz ${staged}/gzipped/rotelia.1.gz)
  install(FILES ${staged}/gzipped/changelog.gz DESTINATION ${ROTELIA_PACKAGE_DOCDIR})
  install(FILES ${staged}/gzipped/rotelia.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

include(CPack)

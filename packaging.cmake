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
simulación y el ángulo que ha girado cada cuerpo, en grados.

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

# The package's own documents, where Debian looks for them.
if(UNIX)
  set(ROTELIA_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${ROTELIA_PACKAGE_DOCDIR})
endif()

include(CPack)

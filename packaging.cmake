# A Debian package of the program: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME rotelia)
set(CPACK_PACKAGE_VENDOR "Rotelia")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Movimiento circular uniformemente acelerado para clases de física")
set(CPACK_PACKAGE_DESCRIPTION
    "Dos pelotas recorren dos circunferencias según el desplazamiento, la velocidad y la aceleración angulares iniciales que se eligen con barras de desplazamiento.")
set(CPACK_PACKAGE_CONTACT "Rotelia <rotelia@localhost>")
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
include(CPack)

# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program's icon, its installation and the Debian package.
include(GNUInstallDirs)

# The window icon is a PNG rendered from assets/tabulix.svg (rsvg-convert -w 256), so that
# showing it needs no SVG plugin at run time.
set_target_properties(tabulix PROPERTIES AUTORCC ON)
target_sources(tabulix PRIVATE ${PROJECT_SOURCE_DIR}/assets/tabulix.qrc)

# Without a display the program says so in one line and exits 2.
if(BUILD_TESTING)
  add_test(NAME tabulix_without_display
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:tabulix>
            -P ${PROJECT_SOURCE_DIR}/cmake/NoDisplayTest.cmake)
endif()

# Only the programs (tabulix-cli-plot is the painting half of tabulix-cli), the spreadsheet
# and formula modules they load and what a desktop and Debian expect with them are installed: tests,
# benchmarks and tools have no install rules.
set(tabulix_docdir ${CMAKE_INSTALL_DATADIR}/doc/tabulix)
install(TARGETS tabulix tabulix-cli tabulix-cli-plot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tabulix_orcus tabulix_formula LIBRARY DESTINATION ${TABULIX_MODULE_INSTALL_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/tabulix.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The project file and the data file as types of their own, which the desktop entry opens;
# Debian's shared-mime-info trigger compiles it into the MIME database.
install(FILES ${PROJECT_SOURCE_DIR}/assets/tabulix-mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME tabulix.xml)
install(FILES ${PROJECT_SOURCE_DIR}/assets/tabulix.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/assets/tabulix.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/assets/copyright
  DESTINATION ${tabulix_docdir})
install(FILES ${PROJECT_SOURCE_DIR}/docs/mainwindow.png DESTINATION ${tabulix_docdir}/docs)

# Manual pages and the changelog, compressed as Debian keeps them (gzip -n: no time stamp,
# the same bytes every build).
set(tabulix_compressed)
foreach(file tabulix.1 tabulix-cli.1 changelog)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/compressed/${file})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${file} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/${file} VERBATIM)
  list(APPEND tabulix_compressed ${copy}.gz)
endforeach()
add_custom_target(tabulix_compressed_docs ALL DEPENDS ${tabulix_compressed})
list(POP_BACK tabulix_compressed tabulix_changelog)
install(FILES ${tabulix_compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${tabulix_changelog} DESTINATION ${tabulix_docdir})

# cpack -G DEB in a build directory gives tabulix_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME tabulix)
set(CPACK_PACKAGE_VENDOR "The Tabulix developers")
set(CPACK_PACKAGE_CONTACT "Tabulix developers <developers@tabulix.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "curve fitting and regression for small tables of measurements")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The long description; CPack puts the summary above it and indents it as dpkg wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Tabulix reads a table of measured numbers typed or pasted into a spreadsheet
grid and fits it against a catalogue of 29 curve functions with a best-fit
ranking, runs multivariate and combined regressions on transformed columns,
and reports descriptive statistics, systematic errors and determinants. It
also solves linear equation systems. The user interface is in Simplified
Chinese, or in English.

The package also contains tabulix-cli, which runs the same analyses on a
data file and prints the results.")
# The Qt libraries come from dpkg-shlibdeps; the platform plugins and the fonts are loaded
# at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Chinese texts (the file dialogs, message-box buttons) are read from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk, qt6-translations-l10n")
# A Wayland session without XWayland needs the Wayland platform plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)

# The Debian package, built by CPack from the install rules:
# lorvane_<version>_<arch>.deb with the programs, their table, the menu entry,
# the icons, the metainfo, any manual pages and the copyright file.
# Dependencies on libraries come from dpkg-shlibdeps; the fonts are named here.
include_guard(GLOBAL)

set(LORVANE_PACKAGE_MAINTAINER "Lorvane developers <lorvane@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

# Debian's changelog and copyright, installed with the programs.
execute_process(COMMAND date -u -R -d "${LORVANE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE LORVANE_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in
               ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nkf changelog
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging
  VERBATIM)
add_custom_target(lorvane_changelog ALL
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION share/doc/lorvane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${LORVANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "put lists of Chinese personal names into stroke order")
# CPack puts the summary first, as the synopsis.
set(CPACK_PACKAGE_DESCRIPTION
    "Lorvane puts lists of Chinese personal names into stroke order, the order
that official lists, award rolls and seating charts use. Paste names into
its window, choose surname order or whole-name order and press one button;
the ordered list appears beside them, one name per line or separated by a
tab, a space or a full-width comma.
.
Each character's place comes from a character order table built from public
stroke data. The command lorvane-sort does the same for scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Joined to what dpkg-shlibdeps finds. The window needs Qt's platform plugins
# (only recommended by Qt's library) and a CJK font for Chinese text; the
# rare characters of some names need the BabelStone font, and the window's
# buttons and menus read Chinese with Qt's own translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wqy-microhei | fonts-noto-cjk, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-babelstone-han, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/compress_man_pages.cmake)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)

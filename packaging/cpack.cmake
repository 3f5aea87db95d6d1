# The Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME cirrovane)
set(CPACK_PACKAGE_VENDOR "Cirrovane developers")
set(CPACK_PACKAGE_CONTACT "${CIRROVANE_MAINTAINER}")
# The summary is the description's first line; the rest follows it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based airship artillery game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Your airship fights an enemy fleet of two to five airships in a side view
of the sky. Each turn is two clicks: where to move, then which way to fire.
The game speaks Japanese.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's Japanese text needs a Japanese font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_comment.cmake)
include(CPack)

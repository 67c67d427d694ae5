# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of everything `cmake --install` puts in place. Included at
# the end of the top-level CMakeLists.txt, so that every target is known.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelbrinatom)
set(CPACK_PACKAGE_VENDOR "The Zelbrin Atom developers")
set(CPACK_PACKAGE_CONTACT "The Zelbrin Atom developers <developers@zelbrinatom.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching picture of the electron as a standing wave on its orbit")
set(CPACK_PACKAGE_DESCRIPTION
    "The Zelbrin Atom draws the electron of a one-electron atom as a standing wave
running round its circular orbit, with exactly n whole wavelengths for the
quantum number n, breathing in place on a timer. zelbrin-render draws the same
picture without a display, as PNG images, handout strips and animated GIFs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# dpkg-shlibdeps turns the linked libraries (Qt, giflib, libacl, the C++ runtime) into Depends.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs a Qt platform plugin, which no linked library names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
include(CPack)

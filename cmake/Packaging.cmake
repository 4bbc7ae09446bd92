# The Debian package: `cpack -G DEB` in a build folder after a build. Its library dependencies
# come from dpkg-shlibdeps, so they name the Qt packages of the system the package was built on.
set(CPACK_PACKAGE_NAME lacewright)
set(CPACK_PACKAGE_VENDOR "Bramblecog Wheelworks")
set(CPACK_PACKAGE_CONTACT "Bramblecog Wheelworks <support@bramblecog.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "Lacewright works out, for each side of a laced bicycle wheel, the \
spoke length to order, the spoke stretch under tension, the spoke's spring rate and the side's \
torsional stiffness from the hub, rim and spoke measurements, and prints a one-page build sheet.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The report is laid out in Arial's metrics, which Liberation Sans matches, and the print
# spooler's library is opened when the program first prints, so dpkg-shlibdeps cannot see it.
# The platform plugins (X11, offscreen) and the printing plugin come with the Qt libraries that
# dpkg-shlibdeps names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libcups2")
# qt6-translations-l10n: Qt's own texts (file and print dialogs) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "shared-mime-info, desktop-file-utils, hicolor-icon-theme, qt6-translations-l10n")
include(CPack)

# The Debian package: `cpack -G DEB` in the build folder (scripts/package-deb.sh
# builds it and checks it). It installs what the install rules lay out, under /usr.
set(CPACK_PACKAGE_NAME kuiretto)
set(CPACK_PACKAGE_VENDOR "The Kuiretto developers")
set(CPACK_PACKAGE_CONTACT "The Kuiretto developers <kuiretto@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lists of sequential numbers for pasting into other programs")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Kuiretto (クイレット) is a small Japanese desktop tool that writes lists\n"
  "of sequential numbers as text, one entry per line, such as PLC address\n"
  "lists (D000 to D099, X0 to X17 in octal, 1F0.00 to 1F0.15 with\n"
  "sub-addresses), and puts the whole list on the clipboard. Radix, start,\n"
  "count, step, prefix, suffix, padding and sub-addresses are set in the\n"
  "window, with a live preview and ten stored settings that can be saved\n"
  "to a file.\n"
  "\n"
  "kuiretto-gen writes the same lists on the command line.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries from the binaries (dpkg-shlibdeps); the window is unreadable without
# the font, and Qt loads its platform plugin at run time, which no binary names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})

# Debian looks for the licence as "copyright" and for a changelog in its own
# format beside it; the full history stays in CHANGELOG.md.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
execute_process(COMMAND date --utc --rfc-email --date ${KUIRETTO_RELEASE_DATE}
  OUTPUT_VARIABLE KUIRETTO_RELEASE_DATE_RFC OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian-changelog.in debian/changelog @ONLY)
kuiretto_gzip(kuiretto_debian_changelog debian/changelog)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack and the install target build nothing themselves, so the package does not
# wait for every test suite and benchmark: scripts/package-deb.sh builds this
# target, all that the install rules take, first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
add_custom_target(kuiretto_install_files)
add_dependencies(kuiretto_install_files kuiretto kuiretto-gen kuiretto_man_pages kuiretto_debian_changelog)

include(CPack)

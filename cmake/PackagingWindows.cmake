# What a Windows user downloads, made by CPack in the Windows build folder
# (scripts/package-windows.sh builds both and checks them):
#   cpack -G ZIP   kuiretto-<version>-windows-x86_64.zip, a portable folder: settings
#                  stay beside the executable, as the program Kuiretto replaces keeps them;
#   cpack -G NSIS  kuiretto-<version>-windows-x86_64.exe, an installer (Debian's nsis)
#                  into Program Files with a Start menu entry and Uninstall.exe, whose
#                  presence tells the installed program to keep its settings in %APPDATA%.
# Both hold one flat folder: the two programs, exactly the DLLs, plugins and
# translations they need (found from their imports), the README, the licence, and
# the licences of Qt and of the compiler's runtime that ship with them.

install(TARGETS kuiretto kuiretto-gen RUNTIME DESTINATION .)
kuiretto_windows_deploy_command(deploy
  PROGRAMS "\${dest}/kuiretto.exe|\${dest}/kuiretto-gen.exe"
  DESTINATION "\${dest}"
  PLUGINS Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
set(code "set(dest \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")\nexecute_process(COMMAND")
foreach(arg IN LISTS deploy)
  string(APPEND code " \"${arg}\"")
endforeach()
string(APPEND code " COMMAND_ERROR_IS_FATAL ANY)\n")
install(CODE "${code}")

install(FILES
  ${PROJECT_SOURCE_DIR}/README.md
  ${PROJECT_SOURCE_DIR}/README.ja.md
  ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION .)
# Qt is under the LGPL (version 3 here, with the GPL it builds on): its DLLs lie beside
# the programs so that a user can replace them. Debian's copyright file of the source
# the DLLs were built from, and how they were built (scripts/build-qt-windows.sh).
install(FILES
  /usr/share/doc/libqt6core6/copyright
  /usr/share/common-licenses/LGPL-3
  /usr/share/common-licenses/GPL-3
  DESTINATION licenses/Qt)
install(FILES $<TARGET_FILE_DIR:Qt6::Core>/../kuiretto-qt-recipe.txt
  DESTINATION licenses/Qt RENAME build-recipe.txt OPTIONAL)
# The compiler's runtime DLLs (GCC's, under its runtime library exception) and
# mingw-w64's winpthreads, whose notice must travel with the binaries.
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licenses/gcc-runtime)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright DESTINATION licenses/mingw-w64)

set(CPACK_PACKAGE_NAME kuiretto)
set(CPACK_PACKAGE_VENDOR "The Kuiretto developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lists of sequential numbers for pasting into other programs")
set(CPACK_PACKAGE_FILE_NAME kuiretto-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# An installer never asks the Windows build to build anything: the script builds first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_INSTALL_DIRECTORY Kuiretto)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Kuiretto)
set(CPACK_PACKAGE_EXECUTABLES kuiretto Kuiretto)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Kuiretto)
set(CPACK_NSIS_DISPLAY_NAME "Kuiretto ${PROJECT_VERSION}")
# The installed program tells itself from a portable one by this file beside it
# (app/startup/SettingsLocation.cpp): CPack's default name, set here so that it stays.
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
set(CPACK_NSIS_MUI_ICON ${KUIRETTO_ICON_ICO})
set(CPACK_NSIS_MUI_UNIICON ${KUIRETTO_ICON_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME kuiretto.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${PROJECT_HOMEPAGE_URL})
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# A 64-bit installer for the 64-bit program: Unicode, and it runs where only 64-bit
# programs can (wine without its 32-bit half, as here).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")

include(CPack)

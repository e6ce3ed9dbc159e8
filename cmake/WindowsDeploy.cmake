# The Windows programs that link Qt (the window and its tests): they link the
# compiler's runtime as DLLs, as Qt's DLLs do, so that a process holds one C++
# runtime, and each is laid out runnable where it is built: Qt's DLLs, the runtime
# DLLs, the plugins it names and Qt's translations beside it (cmake/deploy-windows.cmake,
# from the executables' imports). The packages lay out the same from the installed
# executables (cmake/PackagingWindows.cmake).

# Where the DLLs of the compiler's runtime are (libstdc++-6, libgcc_s_seh-1,
# libwinpthread-1), as the compiler itself finds them.
set(KUIRETTO_WINDOWS_DLL_DIRS)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  get_filename_component(dir "${path}" DIRECTORY)
  get_filename_component(dir "${dir}" REALPATH)
  list(APPEND KUIRETTO_WINDOWS_DLL_DIRS "${dir}")
endforeach()
list(REMOVE_DUPLICATES KUIRETTO_WINDOWS_DLL_DIRS)

# Qt's own texts (Debian's qt6-translations-l10n) serve every platform: those of
# Qt's base module, which the window loads by the locale's language.
find_path(KUIRETTO_QT_TRANSLATIONS_DIR qtbase_ja.qm PATHS /usr/share/qt6/translations
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(GLOB KUIRETTO_QT_TRANSLATIONS ${KUIRETTO_QT_TRANSLATIONS_DIR}/qtbase_*.qm)

# Under wine the names of the system's DLLs can be checked against wine's own.
set(KUIRETTO_SYSTEM_DLLS_DIR /usr/lib/x86_64-linux-gnu/wine/x86_64-windows)
if(NOT IS_DIRECTORY ${KUIRETTO_SYSTEM_DLLS_DIR})
  set(KUIRETTO_SYSTEM_DLLS_DIR "")
endif()

# The command that lays out PROGRAMS (a "|"-separated list, generator expressions
# allowed) with the Qt plugin targets given after PLUGINS into DESTINATION; the
# result in `out_var`.
function(kuiretto_windows_deploy_command out_var)
  cmake_parse_arguments(arg "" "PROGRAMS;DESTINATION;LIST_FILE" "PLUGINS" ${ARGN})
  set(plugins)
  foreach(plugin IN LISTS arg_PLUGINS)
    list(APPEND plugins "$<TARGET_FILE:${plugin}>")
  endforeach()
  list(JOIN plugins "|" plugins)
  list(JOIN KUIRETTO_WINDOWS_DLL_DIRS "|" dll_dirs)
  list(JOIN KUIRETTO_QT_TRANSLATIONS "|" translations)
  set(${out_var} ${CMAKE_COMMAND}
    "-DPROGRAMS=${arg_PROGRAMS}"
    "-DDESTINATION=${arg_DESTINATION}"
    "-DSEARCH_DIRS=$<TARGET_FILE_DIR:Qt6::Core>|${dll_dirs}"
    "-DPLUGINS=${plugins}"
    "-DTRANSLATIONS=${translations}"
    "-DOBJDUMP=${CMAKE_OBJDUMP}"
    "-DSYSTEM_DLLS_DIR=${KUIRETTO_SYSTEM_DLLS_DIR}"
    "-DLIST_FILE=${arg_LIST_FILE}"
    -P ${PROJECT_SOURCE_DIR}/cmake/deploy-windows.cmake
    PARENT_SCOPE)
endfunction()

# kuiretto_qt_windows_programs(name TARGETS t... PLUGINS Qt6::QWindowsIntegrationPlugin ...)
# marks the targets, executables of one folder, as programs that link Qt and lays
# out what they need beside them once they are built, through the target `name`.
# The folder's list of what was laid out, name.txt, tells when to do it again.
function(kuiretto_qt_windows_programs name)
  cmake_parse_arguments(arg "" "" "TARGETS;PLUGINS" ${ARGN})
  set(programs)
  foreach(target IN LISTS arg_TARGETS)
    set_target_properties(${target} PROPERTIES KUIRETTO_QT_PROGRAM ON)
    list(APPEND programs "$<TARGET_FILE:${target}>")
  endforeach()
  list(JOIN programs "|" programs)
  list(GET arg_TARGETS 0 first)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.txt)
  kuiretto_windows_deploy_command(deploy
    PROGRAMS "${programs}"
    DESTINATION "$<TARGET_FILE_DIR:${first}>"
    LIST_FILE ${list_file}
    PLUGINS ${arg_PLUGINS})
  add_custom_command(OUTPUT ${list_file}
    COMMAND ${deploy}
    DEPENDS ${arg_TARGETS} ${PROJECT_SOURCE_DIR}/cmake/deploy-windows.cmake
    COMMENT "Laying out Qt's DLLs, plugins and translations beside ${arg_TARGETS}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${list_file})
endfunction()

# Lays out what Windows programs need at run time beside them, as a deployment tool
# would: the plugins and translations named, then every DLL that the programs and
# those plugins import, and that those DLLs import in turn, found in the given
# folders (Qt's, the compiler's runtime). An import found in none of them is the
# system's; where wine's own DLLs are at hand, each such name must be one of them,
# so that nothing the programs need is left out unnoticed.
#
# cmake -DPROGRAMS=a.exe|b.exe -DDESTINATION=folder -DSEARCH_DIRS=dir|dir
#       [-DPLUGINS=platforms/qwindows.dll-path|...] [-DTRANSLATIONS=file.qm|...]
#       -DOBJDUMP=x86_64-w64-mingw32-objdump [-DSYSTEM_DLLS_DIR=wine's x86_64-windows]
#       [-DLIST_FILE=file] -P deploy-windows.cmake
# Lists are separated by "|". LIST_FILE receives the paths laid out, relative to
# DESTINATION, one a line.
cmake_minimum_required(VERSION 3.25)

foreach(list IN ITEMS PROGRAMS SEARCH_DIRS PLUGINS TRANSLATIONS)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
foreach(required IN ITEMS PROGRAMS DESTINATION SEARCH_DIRS OBJDUMP)
  if(NOT ${required})
    message(FATAL_ERROR "deploy-windows: ${required} is not set")
  endif()
endforeach()

set(laid_out)
function(lay_out source subfolder)
  get_filename_component(name "${source}" NAME)
  if(subfolder)
    set(target "${DESTINATION}/${subfolder}")
    set(relative "${subfolder}/${name}")
  else()
    set(target "${DESTINATION}")
    set(relative "${name}")
  endif()
  file(MAKE_DIRECTORY "${target}")
  file(COPY_FILE "${source}" "${target}/${name}" ONLY_IF_DIFFERENT)
  set(laid_out ${laid_out} "${relative}" PARENT_SCOPE)
endfunction()

# Plugins keep the name of the folder they come from (platforms, styles), as Qt looks
# for them so beside the executable.
set(queue ${PROGRAMS})
foreach(plugin IN LISTS PLUGINS)
  get_filename_component(folder "${plugin}" DIRECTORY)
  get_filename_component(kind "${folder}" NAME)
  lay_out("${plugin}" "${kind}")
  list(APPEND queue "${plugin}")
endforeach()
foreach(translation IN LISTS TRANSLATIONS)
  lay_out("${translation}" translations)
endforeach()

# Imports, by name in lower case, as Windows compares them.
set(seen)
while(queue)
  list(POP_FRONT queue binary)
  execute_process(COMMAND "${OBJDUMP}" -p "${binary}" OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "deploy-windows: ${OBJDUMP} cannot read ${binary}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" dll "${import}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" key)
    if(key IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${key}")
    set(found)
    foreach(dir IN LISTS SEARCH_DIRS)
      file(GLOB candidates "${dir}/*.dll" "${dir}/*.DLL")
      foreach(candidate IN LISTS candidates)
        get_filename_component(candidate_name "${candidate}" NAME)
        string(TOLOWER "${candidate_name}" candidate_key)
        if(candidate_key STREQUAL key)
          set(found "${candidate}")
          break()
        endif()
      endforeach()
      if(found)
        break()
      endif()
    endforeach()
    if(found)
      lay_out("${found}" "")
      list(APPEND queue "${found}")
    # api-ms-... and ext-ms-... are API sets: names that Windows' loader (and wine's)
    # maps onto its own DLLs, which no file has.
    elseif(SYSTEM_DLLS_DIR AND NOT EXISTS "${SYSTEM_DLLS_DIR}/${key}" AND NOT key MATCHES "^(api|ext)-ms-")
      message(FATAL_ERROR "deploy-windows: ${binary} imports ${dll}, which is neither in ${SEARCH_DIRS} "
        "nor a DLL of Windows")
    endif()
  endforeach()
endwhile()

if(LIST_FILE)
  list(SORT laid_out)
  list(REMOVE_DUPLICATES laid_out)
  list(JOIN laid_out "\n" text)
  file(WRITE "${LIST_FILE}" "${text}\n")
endif()

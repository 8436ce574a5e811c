# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install into a fresh prefix puts every file where the program and
# the desktop look for it:
#   cmake -DBUILD=dir -DPREFIX=dir -DSAMPLE=file.ged -DVERSION=x.y -P CheckInstall.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Layout.cmake)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
# help.txt where bin/tovel looks for it: ../share/tovel beside bin/.
foreach(f IN LISTS TOVEL_INSTALLED_FILES)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(READ "${PREFIX}/share/applications/tovel.desktop" entry)
foreach(line "Exec=tovel %f" "Icon=tovel"
             "MimeType=application/x-gedcom;text/vnd.familysearch.gedcom;application/vnd.familysearch.gedcom+zip;")
  string(FIND "${entry}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "tovel.desktop lacks ${line}")
  endif()
endforeach()
# The installed tovel-cli runs from its new place.
execute_process(COMMAND "${PREFIX}/bin/tovel-cli" info "${SAMPLE}" RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "sample.ged")
  message(FATAL_ERROR "installed tovel-cli failed: ${rc} ${out}")
endif()
# --help and --version answer without a display: with none to be had, a
# program that started Qt's windows would fail here instead.
# Its pictures come from the module in the package's library folder, found
# from the installed program's folder.
execute_process(COMMAND "${PREFIX}/bin/tovel-cli" tree "${SAMPLE}" 1 --png "${PREFIX}/tree.png"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS "${PREFIX}/tree.png")
  message(FATAL_ERROR "installed tovel-cli drew no tree picture: ${rc} ${err}")
endif()
file(REMOVE "${PREFIX}/tree.png")
foreach(program tovel tovel-cli)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                          "${PREFIX}/bin/${program}" --version
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  # The name and version first, then the licence, as GNU programs print them.
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^${program} ${VERSION}\nCopyright \\(C\\) [0-9]+ The Tovel developers\nLicense GPL-3\\.0-or-later: "
     OR NOT err STREQUAL "")
    message(FATAL_ERROR "${program} --version: status ${rc}, printed '${out}' '${err}'")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                          "${PREFIX}/bin/${program}" --help
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^usage: ${program} " OR NOT out MATCHES "${program}\\(1\\)" OR NOT err STREQUAL "")
    message(FATAL_ERROR "${program} --help: status ${rc}, printed '${out}' '${err}'")
  endif()
  # The desktop program names both kinds of file a user can open.
  if(program STREQUAL "tovel" AND (NOT out MATCHES "\\.ged" OR NOT out MATCHES "\\.gdz"))
    message(FATAL_ERROR "${program} --help names no .ged and .gdz files: '${out}'")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "installed layout complete")

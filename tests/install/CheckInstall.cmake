# cmake --install into a fresh prefix puts every file where the program and
# the desktop look for it:  cmake -DBUILD=dir -DPREFIX=dir -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/tovel bin/tovel-cli
          # help.txt where bin/tovel looks for it: ../share/tovel beside bin/
          bin/../share/tovel/help.txt
          share/applications/tovel.desktop share/mime/packages/tovel.xml
          share/icons/hicolor/scalable/apps/tovel.svg
          share/icons/hicolor/scalable/mimetypes/application-x-gedcom.svg)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(READ "${PREFIX}/share/applications/tovel.desktop" entry)
foreach(line "Exec=tovel %f" "Icon=tovel" "MimeType=application/x-gedcom;")
  string(FIND "${entry}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "tovel.desktop lacks ${line}")
  endif()
endforeach()
find_program(validate desktop-file-validate)
if(validate)
  execute_process(COMMAND "${validate}" "${PREFIX}/share/applications/tovel.desktop" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tovel.desktop is not a valid desktop entry")
  endif()
endif()
# The installed tovel-cli runs from its new place.
execute_process(COMMAND "${PREFIX}/bin/tovel-cli" info "${SAMPLE}" RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "sample.ged")
  message(FATAL_ERROR "installed tovel-cli failed: ${rc} ${out}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "installed layout complete")

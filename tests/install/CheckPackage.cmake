# cpack makes the Debian package from the build tree; it holds exactly the
# installed files, depends on what its binaries link, and Debian's checkers
# find nothing wrong with it or with what it ships:
#   cmake -DBUILD=dir -DOUT=dir -DVERSION=x.y -P CheckPackage.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Layout.cmake)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

foreach(tool cpack dpkg dpkg-deb lintian desktop-file-validate appstreamcli groff gzip)
  find_program(${tool}_exe ${tool})
  if(NOT ${tool}_exe)
    message(FATAL_ERROR "${tool} not found: scripts/install-deps.sh installs it")
  endif()
endforeach()

file(REMOVE_RECURSE "${OUT}")
run("cpack" ${cpack_exe} -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${OUT}")
run("dpkg --print-architecture" ${dpkg_exe} --print-architecture)
string(STRIP "${out}" arch)
set(deb "${OUT}/tovel_${VERSION}_${arch}.deb")
if(NOT EXISTS "${deb}")
  message(FATAL_ERROR "cpack made no ${deb}")
endif()

# The files, all below /usr, none more and none less than cmake --install
# puts in place (no cache of the desktop's, no stray build output).
run("dpkg-deb --fsys-tarfile" ${dpkg-deb_exe} -c "${deb}")
string(REPLACE "\n" ";" lines "${out}")
set(shipped "")
foreach(line IN LISTS lines)
  if(line MATCHES "^-[^ ]+ root/root +[0-9]+ [^ ]+ [^ ]+ \\./usr/(.*)$")
    list(APPEND shipped "${CMAKE_MATCH_1}")
  elseif(NOT line STREQUAL "" AND NOT line MATCHES "^d[^ ]+ root/root +0 [^ ]+ [^ ]+ \\./(usr/.*)?$")
    message(FATAL_ERROR "unexpected entry in the package: ${line}")
  endif()
endforeach()
set(expected ${TOVEL_INSTALLED_FILES})
list(SORT shipped)
list(SORT expected)
if(NOT shipped STREQUAL expected)
  message(FATAL_ERROR "the package holds\n  ${shipped}\ninstead of\n  ${expected}")
endif()

# Fields: the version set in CMake, dependencies found from the binaries
# (Qt's widgets library only reaches them that way).
run("dpkg-deb --field" ${dpkg-deb_exe} --field "${deb}" Package Version Depends)
if(NOT out MATCHES "Package: tovel\n" OR NOT out MATCHES "Version: ${VERSION}\n"
   OR NOT out MATCHES "Depends: [^\n]*libc6 \\(>= [^\n]*libqt6widgets6 \\(>= ")
  message(FATAL_ERROR "package fields:\n${out}")
endif()

run("lintian" ${lintian_exe} --fail-on error,warning --no-tag-display-limit "${deb}")
if(out MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian:\n${out}")
endif()

# What the package ships, unpacked: the desktop entry, the listing and the
# manual pages, each through its own checker, each naming the one version.
set(root "${OUT}/root")
run("dpkg-deb --extract" ${dpkg-deb_exe} --extract "${deb}" "${root}")
run("desktop-file-validate" ${desktop-file-validate_exe} "${root}/usr/share/applications/tovel.desktop")
if(NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate:\n${out}")
endif()
file(GLOB metainfo "${root}/usr/share/metainfo/*.metainfo.xml")
run("appstreamcli validate" ${appstreamcli_exe} validate --no-net --pedantic ${metainfo})
# The listing finds the desktop entry it names, and that entry's icon.
run("appstreamcli validate-tree" ${appstreamcli_exe} validate-tree --no-net --pedantic "${root}")
file(READ ${metainfo} listing)
if(NOT listing MATCHES "<release version=\"${VERSION}\"")
  message(FATAL_ERROR "the listing's release is not ${VERSION}")
endif()
foreach(page tovel tovel-cli)
  set(gz "${root}/usr/share/man/man1/${page}.1.gz")
  execute_process(COMMAND ${gzip_exe} -dc "${gz}" COMMAND ${groff_exe} -ww -z -man
                  RESULTS_VARIABLE rcs ERROR_VARIABLE err)
  if(NOT rcs STREQUAL "0;0" OR NOT err STREQUAL "")
    message(FATAL_ERROR "groff -ww on ${page}(1): ${rcs}\n${err}")
  endif()
  run("gzip -dc" ${gzip_exe} -dc "${gz}")
  if(NOT out MATCHES "\n\\.TH \"${page}\" \"1\" \"[0-9-]+\" \"Tovel ${VERSION}\"")
    message(FATAL_ERROR "${page}(1) does not name version ${VERSION}")
  endif()
endforeach()
run("gzip -dc changelog" ${gzip_exe} -dc "${root}/usr/share/doc/tovel/changelog.gz")
if(NOT out MATCHES "^tovel \\(${VERSION}\\) ")
  message(FATAL_ERROR "the changelog's newest entry is not ${VERSION}")
endif()
file(REMOVE_RECURSE "${OUT}")
message(STATUS "package ${deb} complete")

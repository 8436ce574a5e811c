# SPDX-License-Identifier: GPL-3.0-or-later
# cpack makes the Debian package from the build tree; it holds exactly the
# installed files, depends on what its binaries link, and Debian's checkers
# find nothing wrong with it or with what it ships:
#   cmake -DBUILD=dir -DOUT=dir -DVERSION=x.y [-DLIBDIR=lib] -P CheckPackage.cmake
# The package that dpkg-buildpackage made from debian/ (scripts/deb.sh) is
# checked the same way, with debhelper's copyright and changelog in place of
# the quick package's (its lintian run is deb.sh's own):
#   cmake -DDEB=file.deb -DOUT=dir -DVERSION=x.y -DLIBDIR=lib/TRIPLET -P CheckPackage.cmake
if(DEFINED DEB)
  set(PACKAGE_DOCS OFF)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Layout.cmake)
if(DEFINED DEB)
  list(APPEND TOVEL_INSTALLED_FILES share/doc/tovel/copyright share/doc/tovel/changelog.Debian.gz
       share/lintian/overrides/tovel)
  set(changelog changelog.Debian.gz)
else()
  set(changelog changelog.gz)
endif()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

foreach(tool cpack dpkg dpkg-deb dpkg-query lintian desktop-file-validate appstreamcli groff gzip ar
             update-mime-database)
  find_program(${tool}_exe ${tool})
  if(NOT ${tool}_exe)
    message(FATAL_ERROR "${tool} not found: scripts/install-deps.sh installs it")
  endif()
endforeach()

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
if(DEFINED DEB)
  set(deb "${DEB}")
else()
  run("cpack" ${cpack_exe} -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${OUT}")
  run("dpkg --print-architecture" ${dpkg_exe} --print-architecture)
  string(STRIP "${out}" arch)
  set(deb "${OUT}/tovel_${VERSION}_${arch}.deb")
endif()
if(NOT EXISTS "${deb}")
  message(FATAL_ERROR "no package ${deb}")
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

# It installs beside every other package (Gramps ships GEDCOM's MIME icon,
# shared-mime-info its type): no file it holds belongs to another package.
set(paths "")
foreach(f IN LISTS shipped)
  list(APPEND paths "/usr/${f}")
endforeach()
execute_process(COMMAND ${dpkg-query_exe} --search ${paths} OUTPUT_VARIABLE owners ERROR_QUIET)
string(REGEX REPLACE "(^|\n)tovel: [^\n]*" "" owners "${owners}")
string(STRIP "${owners}" owners)
if(NOT owners STREQUAL "")
  message(FATAL_ERROR "files that other packages ship:\n${owners}")
endif()

run("ar t" ${ar_exe} t "${deb}")
if(NOT out MATCHES "\ndata\\.tar\\.xz\n")
  message(FATAL_ERROR "the package is not compressed with xz:\n${out}")
endif()

# Fields: the version set in CMake (and the Debian revision of debian/),
# dependencies found from the binaries (Qt's widgets library and libzip only
# reach them that way).
run("dpkg-deb --field" ${dpkg-deb_exe} --field "${deb}" Package Version Depends)
if(NOT out MATCHES "Package: tovel\n" OR NOT out MATCHES "Version: ${VERSION}(-[0-9]+)?\n"
   OR NOT out MATCHES "Depends: [^\n]*qt6-qpa-plugins"
   OR NOT out MATCHES "Depends: [^\n]*libc6 \\(>= [^\n]*libqt6widgets6 \\(>= "
   OR NOT out MATCHES "Depends: [^\n]*libzip[0-9]+ \\(>= ")
  message(FATAL_ERROR "package fields:\n${out}")
endif()

if(NOT DEFINED DEB)
  run("lintian" ${lintian_exe} --fail-on error,warning --no-tag-display-limit "${deb}")
  if(out MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian:\n${out}")
  endif()
endif()

# What the package ships, unpacked: the desktop entry, the listing and the
# manual pages, each through its own checker, each naming the one version.
set(root "${OUT}/root")
run("dpkg-deb --extract" ${dpkg-deb_exe} --extract "${deb}" "${root}")
run("desktop-file-validate" ${desktop-file-validate_exe} "${root}/usr/share/applications/tovel.desktop")
if(NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate:\n${out}")
endif()
# The MIME types, merged with the shared database's as a desktop merges them:
# GEDZIP archives are a zip of their own, and GEDCOM 7's text type is the
# GEDCOM type the database already has.
set(mime "${OUT}/mime")
file(MAKE_DIRECTORY "${mime}/packages")
file(COPY /usr/share/mime/packages/freedesktop.org.xml "${root}/usr/share/mime/packages/tovel.xml"
     DESTINATION "${mime}/packages")
run("update-mime-database" ${update-mime-database_exe} "${mime}")
file(READ "${mime}/globs2" globs)
file(READ "${mime}/aliases" aliases)
file(READ "${mime}/subclasses" subclasses)
if(NOT globs MATCHES "\n[0-9]+:application/vnd\\.familysearch\\.gedcom\\+zip:\\*\\.gdz\n"
   OR NOT globs MATCHES "\n[0-9]+:application/x-gedcom:\\*\\.ged\n"
   OR NOT aliases MATCHES "(^|\n)text/vnd\\.familysearch\\.gedcom application/x-gedcom\n"
   OR NOT subclasses MATCHES "(^|\n)application/vnd\\.familysearch\\.gedcom\\+zip application/zip\n")
  message(FATAL_ERROR "MIME types:\n${globs}\n${aliases}\n${subclasses}")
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
run("gzip -dc changelog" ${gzip_exe} -dc "${root}/usr/share/doc/tovel/${changelog}")
if(NOT out MATCHES "^tovel \\(${VERSION}(-[0-9]+)?\\) ")
  message(FATAL_ERROR "the changelog's newest entry is not ${VERSION}")
endif()
file(REMOVE_RECURSE "${OUT}")
message(STATUS "package ${deb} complete")

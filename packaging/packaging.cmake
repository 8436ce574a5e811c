# SPDX-License-Identifier: GPL-3.0-or-later
# What a Debian system looks for besides the programs: manual pages, the
# software centre's listing, bash completion and the package's own files in
# /usr/share/doc; `cpack -G DEB` in the build tree then makes the package
# from the same install rules as cmake --install.

# Addresses that the listing and the package name. The id is the listing's
# own and must stay as it is once published; the desktop entry keeps its name
# tovel.desktop, which the listing points at.
set(TOVEL_HOMEPAGE "https://github.com/pellandor/tovel" CACHE STRING "The project's home page")
set(TOVEL_SCREENSHOTS "https://raw.githubusercontent.com/pellandor/tovel/main/docs/screens"
    CACHE STRING "Where the README's pictures are published, for the software centre")
set(TOVEL_MAINTAINER "Tovel developers <tovel@pellandor.github.io>" CACHE STRING "The package's maintainer")
set(TOVEL_APPSTREAM_ID io.github.pellandor.tovel)

find_program(TOVEL_SCDOC scdoc)
find_program(TOVEL_GZIP gzip)
find_program(TOVEL_DATE date)
if(NOT TOVEL_SCDOC OR NOT TOVEL_GZIP OR NOT TOVEL_DATE)
  message(FATAL_ERROR "scdoc, gzip or date not found: install the packages of scripts/install-deps.sh")
endif()
# The release date, as the manual pages (SOURCE_DATE_EPOCH) and the Debian
# changelog write it, so that a rebuild gives the same bytes.
execute_process(COMMAND ${TOVEL_DATE} -u -d ${TOVEL_RELEASE_DATE} +%s
                OUTPUT_VARIABLE TOVEL_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${TOVEL_DATE} -u -R -d ${TOVEL_RELEASE_DATE}
                OUTPUT_VARIABLE TOVEL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(TOVEL_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(TOVEL_PACKAGING_FILES "")

# Manual pages: scdoc sources, configured for the version, then gzipped as
# Debian ships them (-n: no name or time stamp in the archive).
# tovel-cli's page lists the reports of the registry, as the built program
# gives them.
set(TOVEL_MAN_CLI_tovel-cli $<TARGET_FILE:tovel-cli>)
set(TOVEL_MAN_DEPENDS_tovel-cli tovel-cli)
foreach(page tovel tovel-cli)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/man/${page}.1.scd.in ${TOVEL_PACKAGING_OUT}/${page}.1.scd @ONLY)
  add_custom_command(
    OUTPUT ${TOVEL_PACKAGING_OUT}/${page}.1 ${TOVEL_PACKAGING_OUT}/${page}.1.gz
    COMMAND ${CMAKE_COMMAND} -DSCDOC=${TOVEL_SCDOC} -DGZIP=${TOVEL_GZIP} -DEPOCH=${TOVEL_RELEASE_EPOCH}
            -DIN=${TOVEL_PACKAGING_OUT}/${page}.1.scd -DOUT=${TOVEL_PACKAGING_OUT}/${page}.1
            -DCLI=${TOVEL_MAN_CLI_${page}} -P ${CMAKE_SOURCE_DIR}/packaging/man/ManPage.cmake
    DEPENDS ${TOVEL_PACKAGING_OUT}/${page}.1.scd ${CMAKE_SOURCE_DIR}/packaging/man/ManPage.cmake
            ${TOVEL_MAN_DEPENDS_${page}}
    COMMENT "Making the manual page ${page}(1)"
    VERBATIM)
  list(APPEND TOVEL_PACKAGING_FILES ${TOVEL_PACKAGING_OUT}/${page}.1.gz)
  install(FILES ${TOVEL_PACKAGING_OUT}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The software centre's listing, under the id's name.
configure_file(${CMAKE_SOURCE_DIR}/packaging/tovel.metainfo.xml.in
               ${TOVEL_PACKAGING_OUT}/${TOVEL_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${TOVEL_PACKAGING_OUT}/${TOVEL_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# bash-completion loads a command's file by the command's name, on first use.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tovel-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tovel-cli)

# The bundled sample, for trying the program and the package's own tests.
install(FILES ${CMAKE_SOURCE_DIR}/data/sample.ged DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# The copyright notice and the changelog every Debian package carries, and
# lintian's overrides: the quick package (cpack) takes them from here, while
# the source package in debian/ has debhelper install its own and turns this
# off.
option(TOVEL_INSTALL_PACKAGE_DOCS "Install the Debian copyright, changelog and lintian overrides" ON)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${TOVEL_PACKAGING_OUT}/changelog @ONLY)
add_custom_command(
  OUTPUT ${TOVEL_PACKAGING_OUT}/changelog.gz
  COMMAND ${TOVEL_GZIP} -9nkf ${TOVEL_PACKAGING_OUT}/changelog
  DEPENDS ${TOVEL_PACKAGING_OUT}/changelog
  VERBATIM)
list(APPEND TOVEL_PACKAGING_FILES ${TOVEL_PACKAGING_OUT}/changelog.gz)
if(TOVEL_INSTALL_PACKAGE_DOCS)
  install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${TOVEL_PACKAGING_OUT}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tovel)
endif()

add_custom_target(tovel_packaging ALL DEPENDS ${TOVEL_PACKAGING_FILES})

# cpack -G DEB: tovel_VERSION_ARCH.deb, its dependencies found by
# dpkg-shlibdeps from the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovel)
set(CPACK_PACKAGE_VENDOR "The Tovel developers")
set(CPACK_PACKAGE_CONTACT "${TOVEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for genealogical data in GEDCOM files")
set(CPACK_PACKAGE_DESCRIPTION
    "Tovel opens a GEDCOM file (.ged, .gedcom, or a GEDZIP archive .gdz), the
format in which family history programs exchange their records, and lets
you browse it: lists of individuals, families, sources, notes, occupations
and events with linked pages for every record and their pictures, a search
and fifteen questions about the records, a family tree along a line of
descent and ancestor, hourglass and fan charts (saved, printed or exported
as SVG or PDF), the relationship between two people, statistics and
integrity reports, and a web page of a person's descendants, in English,
German or French. The file is never written back.

tovel-cli prints what every window shows, for scripts that check files or
make reports in batch.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TOVEL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its window system through plugins that Qt's libraries only
# recommend: without them the program cannot open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The text viewer asks for Liberation Mono, whose letters are as wide as the
# reports' columns expect.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Installing through DESTDIR keeps the install step from refreshing the
# desktop's caches inside the package; dpkg's triggers refresh them on the
# user's machine.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

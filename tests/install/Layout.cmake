# SPDX-License-Identifier: GPL-3.0-or-later
# Every file that cmake --install and the Debian package put in place,
# relative to the prefix (/usr for the package).
set(TOVEL_INSTALLED_FILES
    bin/tovel
    bin/tovel-cli
    share/tovel/help.txt
    share/tovel/help_de.txt
    share/tovel/help_fr.txt
    share/tovel/translations/tovel_de.qm
    share/tovel/translations/tovel_fr.qm
    share/applications/tovel.desktop
    share/mime/packages/tovel.xml
    share/icons/hicolor/scalable/apps/tovel.svg
    share/man/man1/tovel.1.gz
    share/man/man1/tovel-cli.1.gz
    share/metainfo/io.github.pellandor.tovel.metainfo.xml
    share/bash-completion/completions/tovel-cli
    share/doc/tovel/examples/sample.ged)
# Modules loaded with dlopen, below LIBDIR/tovel/modules (the build's
# CMAKE_INSTALL_LIBDIR, lib/<triplet> in the Debian package), are listed as
#   list(APPEND TOVEL_INSTALLED_FILES ${TOVEL_PRIVATE_LIBDIR}/NAME.so)
if(NOT DEFINED LIBDIR)
  set(LIBDIR lib)
endif()
set(TOVEL_PRIVATE_LIBDIR ${LIBDIR}/tovel/modules)
# tovel-cli's pictures (app/cli/PictureModule.h).
list(APPEND TOVEL_INSTALLED_FILES ${TOVEL_PRIVATE_LIBDIR}/tovel-cli-pictures.so)
# The Debian files of the quick package, which the source package's build
# leaves to debhelper (PACKAGE_DOCS=OFF).
if(NOT DEFINED PACKAGE_DOCS OR PACKAGE_DOCS)
  list(APPEND TOVEL_INSTALLED_FILES share/doc/tovel/copyright share/doc/tovel/changelog.gz share/lintian/overrides/tovel)
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# The version is set once, by project(... VERSION) in CMakeLists.txt; the about
# box, both programs' --version, the package and the manual pages take it
# from here.
configure_file(${CMAKE_SOURCE_DIR}/cmake/TovelVersion.h.in ${CMAKE_BINARY_DIR}/generated/TovelVersion.h @ONLY)
# The day this version was released (the package's changelog, the software
# centre's listing, the manual pages' date): change it with the version.
set(TOVEL_RELEASE_DATE 2026-12-19)
